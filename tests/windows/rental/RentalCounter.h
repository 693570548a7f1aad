#pragma once

#include "platform/ui/Desk.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "support/print/Printed.h"

/// A clerk at the counter of a firm that owns ten frames and ten props and has one customer, with one branch.
/// Every test ends with the audit.
struct RentalCounter : ClerkTest {
    static inline const QString frame = "100001", prop = "100002", customer = "0000002";
    static inline const QString contractList = "Přehled dokladů o zápůjčce", contractWindow = "Doklad o zápůjčce";
    static inline const QString returnList = "Přehled dokladů  o vrácení zápůjček";
    static inline const QString returnWindow = "Doklad o vrácení zápůjčky", lineDialog = "Položka editace";

    explicit RentalCounter(db::Engine engine = db::Engine::SQLite) : ClerkTest(engine) {
        addItem(database, {.card = frame, .owned = 10});
        addItem(database, {.card = prop, .name = "Stojka", .owned = 10, .rentPrice = 3.5});
        addCustomer(database);
    }

    void TearDown() override { EXPECT_THAT(audit(database), testing::IsEmpty()); }

    void openContracts() { keys.menu({"Doklady", "Doklady o zápůjčce"}); }
    void openReturns() { keys.press(Qt::SHIFT | Qt::Key_F5); }

    /// From a list, as far as the first field after the branch.
    void startDocument() {
        keys.press(Qt::Key_F2);
        keys.type(customer + "\n\n");
    }

    /// By Enter alone.
    void lend(const QString& card, const QString& count) {
        keys.press(Qt::Key_F2);
        keys.type(card + '\n' + count + "\n\n");
        expectLineDialogClosed();
    }

    /// By Enter alone, past the check box to "Zapiš".
    void takeBack(const QString& card, const QString& count, bool blocks = false) {
        keys.press(Qt::Key_F2);
        keys.type(card + '\n' + count + '\n' + (blocks ? " " : "") + "\n\n");
        expectLineDialogClosed();
    }

    /// By the line's "Zapiš", or by its message.
    void expectLineDialogClosed(Keyboard::Where where = Keyboard::Where::current()) {
        if (ui::Desk::instance().front()->windowTitle() == lineDialog)
            keys.fail("Enter alone left the line open", where);
    }

    void printFromTheDialog() {
        keys.press(Qt::Key_F8);
        keys.expectWindow("Nastavení tisku dokladu");
        keys.press(Qt::Key_F8);
    }

    QStringList movements() { return rowsOf(ZapujDen(database), {"ZAP_OPE", "ZAP_KAV", "ZAP_KUS"}); }

    GridReader grid{keys};
    Printouts printouts;
};
