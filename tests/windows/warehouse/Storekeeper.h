#pragma once

#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"

/// How a storekeeper reaches one of the four documents.
struct Paper {
    QString menuItem;
    QString partner;
};

inline const Paper deliveries{"Příjem od dodavatele", "000003"};
inline const Paper supplierReturns{"Vratky dodavateli", "000003"};
inline const Paper issueSlips{"Výdejky meziskladové", "0002"};
inline const Paper receipts{"Příjemky meziskladové", "0002"};

inline const QString frame = "100001";
inline const QString firstNumber = "0000000001";

/// A store with ten frames (bought at 600; price A is 900 and E 1210), one supplier and one other unit.
/// All four series start at the same number. Every test ends with the audit.
struct Storekeeper : ClerkTest {
    Storekeeper() {
        addItem(database, {.owned = 10, .salePrice = 1210});
        overwrite(data.ffSortiment.SOR_PC1, 900.0);
        addSupplier(database);
        addUnit(database);
        for (auto series : {&Ciselnik::CIS_PPD, &Ciselnik::CIS_VRP, &Ciselnik::CIS_VPU, &Ciselnik::CIS_PPU})
            overwrite(data.ffCiselnik.*series, QString("0"));
    }

    void TearDown() override { EXPECT_THAT(audit(database), testing::IsEmpty()); }

    void openList(const Paper& paper) { keys.menu({"Doklady", paper.menuItem}); }

    void startDocument(const Paper& paper) {
        openList(paper);
        keys.press(Qt::Key_F2);
        keys.enter(paper.partner);
    }

    /// Up to the quantity field.
    void startLine(const QString& card = frame) {
        keys.press(Qt::Key_F2);
        keys.enter(card);
        keys.enter("01");
    }

    void confirmCount(int count) {
        keys.enter(QString::number(count));
        keys.enter();
    }

    void addLine(int count, const QString& card = frame) {
        startLine(card);
        confirmCount(count);
    }

    void correctLine(int count) {
        keys.press(Qt::Key_F4);
        confirmCount(count);
    }

    /// From the main window and back to it.
    void writeDocument(const Paper& paper, int count) {
        startDocument(paper);
        addLine(count);
        keys.press(Qt::Key_Escape, 2);
    }

    /// `way` counts the options of the search dialog from 0.
    void search(int way, const QString& text) {
        keys.press(Qt::Key_F5);
        keys.press(Qt::Key_Down, way);
        keys.enter();
        keys.type(text);
        keys.pressButton("Hledej");
    }

    QStringList journal() { return rowsOf(DenikPujc(database), {"DEN_OPE", "DEN_KUS"}); }

    Printouts printouts;
    GridReader grid{keys};
};
