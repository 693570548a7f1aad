/*
 * Posts movements on chosen days and checks what SestavaS lists for a given day, on each database
 * engine the suite is set up for. The property listing adds the movements up to that day to the
 * opening stock, while the free listing shows the present quantity whatever day is asked for.
 * Postings take their date from the test clock, so on must be called before post. run prints one
 * listing up to a day and returns its lines.
 */
#include "reports/stock/StockAtDate.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Firm.h"
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

const QString captions = "Karta | Název skladové položky | Druh | Skup. | PSkp. | Skl.cena | Zásoba | Zatížení";

/// Rám lešení at 600 a piece: 10 in on day 1, 2 out on day 3, 1 in on day 5. Bednění at 100: 5 since the opening of
/// the year, never moved. Cihla at 50: 2 in on day 1 and out again on day 3.
struct StockAtDate : FirmOnBothEngines {
    StockAtDate() {
        station.configuration.personalFolder = folder();
        data.ffVlastnik.edit();
        // The titles are expected without the blanks around the name.
        data.ffVlastnik.VLA_NAC = " Plzeň ";
        // The same day as the start of the period that run passes to the report.
        data.ffVlastnik.VLA_POC = QDate(2024, 1, 1);
        data.ffVlastnik.post();
        addItem(database, {.card = "100001"});
        addItem(database, {.card = "200002", .name = "Bednění", .owned = 5, .stockPrice = 100});
        addItem(database, {.card = "300003", .name = "Cihla", .stockPrice = 50});
        on(1);
        post("100001", JournalOperation::delivery, 10);
        post("300003", JournalOperation::delivery, 2);
        on(3);
        post("100001", JournalOperation::issue, -2);
        post("300003", JournalOperation::issue, -2);
        // The clock stays on this day after the constructor, so it is today for the tests and
        // gives the spreadsheet its date.
        on(5);
        post("100001", JournalOperation::receipt, 1);
    }

    static QDate day(int day) { return {2024, 3, day}; }
    // The parameter hides the method of the same name, hence the qualified call. Only the date of
    // the clock changes; the time of day stays.
    void on(int day) { clock.time.setDate(StockAtDate::day(day)); }
    // Pieces that leave the store are given as a negative count. The price of 1000 and the 21 %
    // are the same for all movements; the lists value stock by the cost of a piece instead.
    void post(const QString& card, const QString& operation, double count) {
        ASSERT_TRUE(ZapisPohybuVarPuj(station, {card, "01", "0000000001", operation, 1000, 21, count}));
    }

    // Takes exactly one job from printouts, so a listing that printed nothing must not be run
    // through here.
    QStringList run(StockListing listing, StockOrder order, int day, bool toSpreadsheet = false,
                    const QString& screenshot = {}) {
        SestavaS(station, listing, order, {QDate(2024, 1, 1), StockAtDate::day(day)}, toSpreadsheet);
        const Printed printed = printouts.take();
        if (!screenshot.isEmpty()) printed.screenshot(screenshot);
        return printed.lines();
    }

    AnsweredPrintDialog printDialog;
    Printouts printouts;
};

TEST_P(StockAtDate, ThePropertyAtADayAddsTheMovementsUpToItToTheOpeningStock) {
    // By day 4 the item has 10 - 2 = 8 pieces, worth 8 × 600 = 4800. Bednění keeps its 5 pieces
    // but adds nothing to the value, as it has never moved. Cihla is back at 2 - 2 = 0 and is not
    // printed.
    EXPECT_THAT(run(StockListing::Property, StockOrder::ByCard, 4, false, "stock-at-date"),
                ElementsAre("Sestava skladu Plzeň k 04.03.2024", captions,
                            "100001/01 | Rám lešení | 000 | 000 | 000 | 600,00 | 8,000 | 4800,00",
                            "200002/01 | Bednění | 000 | 000 | 000 | 100,00 | 5,000 | 0,00",
                            "Celková skladová zásoba na skladě je      4800,00"));
    // By day 15 the receipt of day 5 counts too: 9 pieces and 5400.
    EXPECT_THAT(run(StockListing::Property, StockOrder::ByName, 15, true),
                ElementsAre("Sestava skladu Plzeň k 15.03.2024", captions,
                            "200002/01 | Bednění | 000 | 000 | 000 | 100,00 | 5,000 | 0,00",
                            "100001/01 | Rám lešení | 000 | 000 | 000 | 600,00 | 9,000 | 5400,00",
                            "Celková skladová zásoba na skladě je      5400,00"));

    // The files hold every row, Cihla's of no stock too, by card; the spreadsheet is named for today.
    const QStringList text = files::readText(folder() + "/SestavaSkladu.txt").split("\r\n");
    // Captions, three cards and the empty piece after the last line end.
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text[0], R"("POH_KAV","POH_IND","POH_KUS","POH_SNC","SOR_NAC","Plocha","SOR_PC1","SKL_STA","SKL_BLO",)"
                       R"("POH_POC","SOR_DRU","SOR_PSK","SOR_SKU","SOR_PUJ","POH_ZNC","POH_ZPC",)");
    EXPECT_TRUE(text[3].startsWith(R"("300003","01","0","50","Cihla",)")) << text[3];
    const QStringList spreadsheet = spreadsheetRows(folder() + "/Sestava skladu k 05.03.2024.xls");
    ASSERT_EQ(spreadsheet.size(), 4);
    EXPECT_TRUE(spreadsheet[1].startsWith("'100001'|'01'|9.0|600.0|")) << spreadsheet[1];
}

TEST_P(StockAtDate, TheFreeStockIsTodaysWhateverTheDay) {
    // On day 2 there were 10 pieces, but the list shows the 9 of now. It has no variant after the
    // slash, no price, no value and no closing sum.
    EXPECT_THAT(run(StockListing::Free, StockOrder::ByName, 2, false, "free-stock"),
                ElementsAre("Sestava skladu Plzeň k 02.03.2024", captions,
                            "200002/ | Bednění | 000 | 000 | 000 | 0,00 | 5,000 | 0,00",
                            "100001/ | Rám lešení | 000 | 000 | 000 | 0,00 | 9,000 | 0,00"));
}

TEST_P(StockAtDate, InstallationVariant4ListsWhatHasNoStockWhenByCard) {
    // With this setting a card at zero is listed, but only in the order by number; by name it is
    // left out as before. Both listings follow the same rule.
    station.configuration.userRequestType = 4;
    const QString bricks = "300003/01 | Cihla | 000 | 000 | 000 | 50,00 | 0,000 | 0,00";
    EXPECT_EQ(run(StockListing::Property, StockOrder::ByCard, 4, false, "stock-at-date-variant-4").filter("Cihla"),
              QStringList{bricks});
    EXPECT_TRUE(run(StockListing::Property, StockOrder::ByName, 4).filter("Cihla").isEmpty());
    EXPECT_EQ(run(StockListing::Free, StockOrder::ByCard, 4).filter("Cihla"),
              QStringList{"300003/ | Cihla | 000 | 000 | 000 | 0,00 | 0,000 | 0,00"});
    EXPECT_TRUE(run(StockListing::Free, StockOrder::ByName, 4).filter("Cihla").isEmpty());
}

TEST_P(StockAtDate, ALongListGoesOnOverPagesUnderItsCaptions) {
    db::Transaction transaction(database);
    // Each new card has an opening stock of 1, without which it would not be printed. The numbers
    // from 400001 up put them after the three cards of the fixture.
    for (int card = 1; card <= 120; ++card)
        addItem(database, {.card = text::zeroPadded(400000 + card, 6), .name = "Žebřík", .owned = 1});
    transaction.commit();

    SestavaS(station, StockListing::Property, StockOrder::ByCard, {QDate(2024, 1, 1), day(15)}, false);
    const Printed printed = printouts.take();
    printed.screenshot("stock-at-date-pages");
    ASSERT_GE(printed.pageCount(), 2);
    EXPECT_EQ(printed.lines(2).front(), captions);
    EXPECT_EQ(printed.lines().filter("Žebřík").size(), 120);
}

// A TEST_P case runs only for the parameters its suite is instantiated with, so without this line
// none of the tests above would run.
ON_BOTH_ENGINES(StockAtDate);

} // namespace
