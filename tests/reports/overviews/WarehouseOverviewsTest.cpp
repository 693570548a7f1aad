/*
 * Posts issue slips, receipts and deliveries of one item and checks the overviews that SesPrehVyd,
 * SesPrehPri and SesPrehPRD make of them. Every document is a header and one movement, which
 * addDocument ties together by a common number. The three header tables count separately, so a
 * slip, a receipt and a delivery can share a number and differ only by the operation of their
 * movement. Printed jobs wait in printouts and are taken in the order in which the reports ran.
 */
#include "reports/overviews/WarehouseOverviews.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

const Period march{{2024, 3, 1}, {2024, 3, 31}};

struct WarehouseOverviews : FirmTest {
    WarehouseOverviews() {
        station.configuration.personalFolder = folder();
        // No test issues more than 45 of these 500 pieces.
        addItem(database, {.owned = 500});
    }

    /// One line of pieces that cost 600 and sell for 1000, with 21 % VAT.
    void addDocument(WarehouseHeader& header, db::Text& partner, const QString& code, const QString& operation,
                     double count, QDate day) {
        // Taken before the append, so the first document of each table is 0000000001.
        const QString number = text::zeroPadded(header.count() + 1, 10);
        header.append();
        header.HLA_DO1 = number;
        header.HLA_DO2 = "X-42";
        header.HLA_DAT = day;
        header.HLA_NAC = "Partner " + code;
        partner = code;
        header.post();
        // A failed assertion leaves only this method; the calling test runs on and is reported as
        // failed.
        ASSERT_TRUE(ZapisPohybuVarPuj(station, {"100001", "01", number, operation, 1000, 21, count}));
    }
    void issue(const QString& unit, double count, QDate day = march.from) {
        // Issued pieces are posted as a negative count, yet the overview shows them as positive
        // values: 2 pieces print a cost of 1200,00.
        addDocument(slip, slip.HLA_ORG, unit, JournalOperation::issue, -count, day);
    }
    void receive(const QString& unit, double count, QDate day = march.from) {
        addDocument(receipt, receipt.HLA_ORG, unit, JournalOperation::receipt, count, day);
    }
    void deliver(const QString& supplier, double count) {
        addDocument(delivery, delivery.HLA_ODB, supplier, JournalOperation::delivery, count, march.from);
    }

    QByteArray textFile(const QString& name) { return files::read(folder() + "/" + name); }

    VydejkyPujc slip{database};
    PrijemkyPujc receipt{database};
    DodavkyPujc delivery{database};
    Printouts printouts;
};

TEST_F(WarehouseOverviews, IssueSlipsAreGroupedByUnitAndTotalledFromTheRentalStore) {
    issue("0003", 1);
    issue("0002", 2, march.to);
    issue("0003", 3);
    issue("0002", 9, march.to.addDays(1));
    // Read by number alone, these 7 pieces would be added to the slip of unit 0003.
    receive("0002", 7); // of the same number as the first slip

    SesPrehVyd(station, march, true);
    const Printed printed = printouts.take();
    printed.screenshot("issue-slip-overview");
    EXPECT_TRUE(printed.lines().front().startsWith("Přehled výdejek od 01.03.2024 do 31.03.2024 na skladu"));
    // Unit 0002 has 2 pieces: cost 1200, base 2000, tax 420. Unit 0003 has 1 + 3 = 4, so twice as
    // much. The slip for 9 pieces is dated 1 April and is in no sum.
    EXPECT_THAT(printed.lines().filter("Celkem"),
                ElementsAre("Celkem za 0002 | 1200,00 | 2420,00 | 2000,00 | 0,00 | 0,00 | 420,00 | 0,00 | 0,00",
                            "Celkem za 0003 | 2400,00 | 4840,00 | 4000,00 | 0,00 | 0,00 | 840,00 | 0,00 | 0,00",
                            "Celkem sestava | 3600,00 | 7260,00 | 6000,00 | 0,00 | 0,00 | 1260,00 | 0,00 | 0,00"));
    // The rows of the file are grouped as well: slip 2 of unit 0002 comes before slip 1 of unit
    // 0003.
    EXPECT_TRUE(textFile("PrehledVydejek.txt")
                    .startsWith(R"("Vystaveno","Vydejka","KodOdb","Nazev","Objednavka","CelkemNC","CelkemPC",)"
                                R"("Zaklad22","Zaklad05","Zaklad00","Dan22","Dan05","HalVyr",)"
                                "\r\n"
                                R"("31/03/2024","0000000002","0002","Partner 0002","X-42","1200","2420",)"));
    // Captions and three slips, without the totals.
    EXPECT_EQ(spreadsheetRows(folder() + "/Přehled výdejek k 15.03.2024.xls").size(), 4);
}

TEST_F(WarehouseOverviews, ReceiptsComeByDateAndAnEmptyPeriodWritesNoSpreadsheet) {
    receive("0002", 1, march.to);
    receive("0003", 2);
    const QString spreadsheet = folder() + "/Přehled příjemek k 15.03.2024.xls";

    // With its ends swapped the period holds no day, although both receipts are dated on one of
    // the ends.
    SesPrehPri(station, {march.to, march.from}, true);
    EXPECT_EQ(printouts.take().lines().back(), "Celkem sestava" + QString(" | 0,00").repeated(8));
    EXPECT_FALSE(QFile::exists(spreadsheet));

    SesPrehPri(station, march, true);
    const Printed printed = printouts.take();
    printed.screenshot("receipt-overview");
    // Receipt 2 is dated 1 March and so stands above receipt 1 of 31 March.
    EXPECT_EQ(printed.lines().at(2), "01.03.2024 | 0000000002 | Partner 0003 | X-42 | 1200,00 | 2420,00 | 2000,00 | "
                                     "0,00 | 0,00 | 420,00 | 0,00 | 0,00");
    EXPECT_EQ(textFile("PrehledPrijemek.txt").count('\n'), 3);
    EXPECT_TRUE(QFile::exists(spreadsheet));
}

TEST_F(WarehouseOverviews, DeliveriesAreComparedWithTheirInvoicesAndGroupedOnlyBySupplier) {
    db::Transaction transaction(database);
    // The count starts at 0 and the numbers at 1, so odd numbers go to supplier 000004 and even
    // ones to 000003, 25 deliveries each.
    for (int count = 0; count < 50; ++count)
        deliver(count % 2 ? "000003" : "000004", 1);
    // The table still stands on the delivery appended last, so only number 0000000050 gets an
    // invoiced amount.
    delivery.edit();
    delivery.HLA_FAC = 650;
    delivery.post();
    transaction.commit();

    SesPrehPRD(station, OverviewOrder::ByNumber, march, false);
    const Printed byNumber = printouts.take();
    EXPECT_EQ(byNumber.lines().filter("Celkem").size(), 1);
    // The last column is the invoiced amount less the cost: 0 - 600 here and 650 - 600 = 50 below.
    EXPECT_TRUE(byNumber.lineWith("0000000001").endsWith("| 0,00 | -600,00"));
    // The base and the tax of a delivery come from its cost, 21 % of 600 being 126, while the
    // 1210,00 comes from the sale price of 1000.
    EXPECT_EQ(byNumber.lineWith("0000000050"), "01.03.2024 | 0000000050 | Partner 000003 | X-42 | 600,00 | 1210,00 | "
                                               "600,00 | 0,00 | 0,00 | 126,00 | 0,00 | 650,00 | 50,00");
    EXPECT_EQ(byNumber.lines(2).front(), byNumber.lines(1).at(1));

    SesPrehPRD(station, OverviewOrder::ByPartner, march, true);
    const Printed bySupplier = printouts.take();
    bySupplier.screenshot("delivery-overview");
    // Supplier 000003 comes first, and its lowest number is 2. Each supplier totals 25 × 600 =
    // 15000.
    EXPECT_TRUE(bySupplier.lines().at(2).contains("0000000002"));
    EXPECT_EQ(bySupplier.lines().filter("Celkem dodavatel | 15000,00").size(), 2);
    EXPECT_EQ(textFile("PrehledDodavek.txt").count('\n'), 51);
    EXPECT_TRUE(QFile::exists(folder() + "/Přehled faktur k 15.03.2024.xls"));
}

TEST_F(WarehouseOverviews, PagesBreakAboveTheMarginAndOnlyDeliveriesRepeatTheirCaptions) {
    constexpr double bottomMargin = 2.0;
    // Each round adds one document of each kind and prints again, so the end of the list moves
    // down the page step by step and across the break. A new partner every fourth round adds a
    // total line too, which shifts the break differently.
    for (int count = 1; count <= 45; ++count) {
        SCOPED_TRACE(count);
        const QString partner = text::zeroPadded(count / 4, 4);
        issue(partner, 1);
        receive(partner, 1);
        deliver(partner, 1);
        SesPrehVyd(station, march, false);
        SesPrehPri(station, march, false);
        SesPrehPRD(station, OverviewOrder::ByPartner, march, false);
        // The order matches the calls above: slips, receipts, deliveries.
        for (const bool repeatsCaptions : {false, false, true}) {
            const Printed printed = printouts.take();
            // Each document prints its X-42 once, so this counts the documents and shows that none
            // is lost or doubled at a break.
            EXPECT_EQ(printed.lines().filter("X-42").size(), count);
            EXPECT_EQ(printed.lines().filter("Cel. Nc").size(), repeatsCaptions ? printed.pageCount() : 1);
            EXPECT_TRUE(printed.lines().back().startsWith("Celkem sestava"));
            // Only the last round must reach a second page; it proves that the loop did cross a
            // break.
            EXPECT_TRUE(count < 45 || printed.pageCount() == 2);
            // The text placed last stands for the lowest one on its page.
            for (const print::Page& page : printed.document.pages)
                EXPECT_LE(page.texts.back().area.bottom(), printed.document.paper.height() - bottomMargin);
        }
    }
}

} // namespace
