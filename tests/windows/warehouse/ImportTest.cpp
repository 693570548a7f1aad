#include "windows/warehouse/Storekeeper.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/WarehouseSwitch.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "core/tables/Users.h"
#include "core/tables/WarehouseHeaders.h"
#include "exchange/StockState.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto receiptList = "Přehled příjemek z jiného skladu";
constexpr auto deliveryList = "Přehled příjmů od dodavatelů ";

/// Ten frames in our store and in that of the warehouse "0002", which has a database of its own; a supplier whose
/// company number is "12345678".
struct ListImport : testing::TestWithParam<db::Engine>, Clerk {
    ListImport() : Clerk(GetParam()) {
        addWarehouse("0002");
        addItem(database, {.owned = 10});
        addSupplier(database);
        overwrite(data.ffDodavatele.DOD_ICO, QString("12345678"));
        // Both number series start from 0, so the first imported document gets the number
        // 0000000001.
        for (auto series : {&Ciselnik::CIS_PPU, &Ciselnik::CIS_PPD})
            overwrite(data.ffCiselnik.*series, QString("0"));
    }

    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    /// Three frames issued to us by the other warehouse, in the file that its list exports.
    void exportSlipOfTheOtherWarehouse() {
        const std::unique_ptr<Station> other = secondStation();
        ASSERT_TRUE(switchWarehouse(*other, "0002"));
        addItem(other->database, {.owned = 10});
        VydejkyPujc slip(other->database);
        slip.append();
        slip.HLA_DO1 = "0000000007";
        slip.HLA_DVY = QDate(2024, 3, 15);
        // The slip is addressed to our own warehouse, "0001".
        slip.HLA_ORG = "0001";
        slip.HLA_TYP = "034";
        slip.post();
        // An issue is booked with a negative count: 3 pieces leave the other store at 1 000 each.
        ASSERT_TRUE(ZapisPohybuVarPuj(*other, {frame, "01", slip.HLA_DO1, JournalOperation::issue, 1000, 21, -3}));
        // The answer stays set after the export, so the import that follows opens the same file.
        fileDialogs.answer = path;
        exportIssueSlip(*other, slip);
    }

    QStringList journal() { return rowsOf(DenikPujc(database), {"DEN_DOK", "DEN_OPE", "DEN_IND", "DEN_KUS"}); }

    AnsweredFileDialogs fileDialogs;
    const QString path = folder() + "/Vydejka.xml";
    GridReader grid{keys};
};

TEST_P(ListImport, TheReceiptsF9BooksAnotherWarehousesIssueSlip) {
    exportSlipOfTheOtherWarehouse();
    keys.menu({"Doklady", receipts.menuItem});
    keys.expectWindow(receiptList);
    keys.press(Qt::Key_F9);
    keys.expectWindow(receiptList);
    // The last dialog asked for was that of the import, and it has to start in the import folder.
    EXPECT_EQ(fileDialogs.asked.start, station.configuration.importFolder);
    EXPECT_EQ(fileDialogs.asked.types.at(0).name, "CRM Data exchange (*.xml)");
    // The other warehouse's slip number becomes the second number of our receipt, and its code the
    // partner.
    EXPECT_THAT(grid.column("HLA_DO2"), ElementsAre("0000000007"));
    EXPECT_THAT(grid.column("HLA_ORG"), ElementsAre("0002"));
    EXPECT_THAT(grid.column("HLA_NAC"), ElementsAre("Sklad 0002"));
    EXPECT_THAT(grid.column("HLA_PCA"), ElementsAre("3 000,00"));
    // The receipt has a number of its own, and the sign is turned: 3 pieces issued there are +3
    // here, worth 3 x 1 000 = 3 000.
    EXPECT_THAT(journal(), ElementsAre("0000000001|003|01|3"));
    keys.screenshot("receipt-imported");

    // A cancelled choice imports nothing, and the list goes on.
    fileDialogs.answer.reset();
    keys.press(Qt::Key_F9);
    keys.expectWindow(receiptList);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
    // Still the one row of the first import.
    EXPECT_EQ(journal().size(), 1);
}

TEST_P(ListImport, WithoutTheRightToMakeReceiptsNoneIsImported) {
    exportSlipOfTheOtherWarehouse();
    // The export has asked for a file too; without this reset its request would look like one made
    // by F9.
    fileDialogs.asked = {};
    denyRight(station, Right::Receipts);
    keys.menu({"Doklady", receipts.menuItem});
    EXPECT_FALSE(keys.isEnabled("F9 Import"));
    keys.press(Qt::Key_F9);
    keys.expectWindow(receiptList);
    EXPECT_TRUE(fileDialogs.asked.types.empty()) << "no file was asked for";
    EXPECT_THAT(journal(), IsEmpty());
}

TEST_P(ListImport, TheDeliveriesButtonImportsADeliveryWhoseLaterLinesOmitTheVariant) {
    // Later lines without a variant take 01 from the line before them. The supplier is given by
    // "1234", the beginning of the stored company number. The text is plain ASCII, so its bytes
    // are the same in Windows-1250 as in the declared UTF-8.
    files::replace(path,
                   text::toWindows1250(
                       R"(<?xml version="1.0" encoding="UTF-8"?>)"
                       R"(<DOKLAD TYP="Dod" VERZE="1.00"><HLAVICKA DODAVATEL="1234" FAKTURA="FV-88" FAKTCENA="4500"/>)"
                       R"(<POLOZKY><POLOZKA KARTA="100001" VARIANTA="01" KUSY="2"/><POLOZKA KARTA="100001" KUSY="3"/>)"
                       R"(<POLOZKA KARTA="100001" KUSY="1,5"/></POLOZKY></DOKLAD>)"));
    fileDialogs.answer = path;
    keys.menu({"Doklady", deliveries.menuItem});
    keys.expectWindow(deliveryList);
    keys.press(Qt::Key_F9);
    EXPECT_TRUE(fileDialogs.asked.types.empty()) << "F9 of the list itself does nothing";

    keys.pressButton("F9 Import");
    keys.expectWindow(deliveryList);
    EXPECT_THAT(grid.column("HLA_DO2"), ElementsAre("FV-88"));
    EXPECT_THAT(grid.column("HLA_ODB"), ElementsAre("000003"));
    // The value comes from the booked pieces and not from the invoice price of 4 500 in the file:
    // 2 + 3 + 2 = 7, and 7 x 600 = 4 200.
    EXPECT_THAT(grid.column("HLA_NCA"), ElementsAre("4 200,00"));
    // 1,5 pieces are booked as 2.
    EXPECT_THAT(journal(), ElementsAre("0000000001|001|01|2", "0000000001|001|01|3", "0000000001|001|01|2"));
    keys.screenshot("delivery-imported");
    keys.press(Qt::Key_Escape);

    // Lacking either right is enough to disable the button. The denials of the round before are
    // deleted first, so that each right is tested alone.
    for (const Right right : {Right::NewDelivery, Right::Deliveries}) {
        UziPrava denied(database);
        database.execute(db::Sql("DELETE FROM") << denied);
        denyRight(station, right);
        keys.menu({"Doklady", deliveries.menuItem});
        EXPECT_FALSE(keys.isEnabled("F9 Import"));
        keys.press(Qt::Key_Escape);
    }
}

ON_BOTH_ENGINES(ListImport);

} // namespace
