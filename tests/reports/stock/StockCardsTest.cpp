/*
 * Builds the history of one item and checks the two cards printed from it: SestavaK for the store
 * and SestavaK2 for what is lent. Each card opens with the balance on the day before the period
 * and then carries it through the rows of the period. Deliveries, slips and receipts are a header
 * plus a movement, while rental documents are written by a helper and only get a recognisable
 * partner afterwards. All of them share one number, so a row must find its partner in the header
 * table that belongs to its operation. The clock dates the headers and store postings, so on comes
 * first.
 */
#include "reports/stock/StockCards.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Invoices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/db/Transaction.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

/// Every document of the fixture has this number; each kind counts its own series.
const QString number = "0000000007";

/// On the days of March 2024 that the comments name, in this order of posting: a delivery of 10 (day 1), an issue
/// slip of 2 (3), a receipt of 1 (5), a contract of 4 (6), a return of 1 (8), a sale of 1 out of the rent and out of
/// the store (10), and at last a return to a supplier of 1 posted on day 2. A piece costs 600.
struct StockCards : FirmOnBothEngines {
    StockCards() {
        addItem(database);
        addCustomer(database);
        addSupplier(database);
        on(1);
        header(DodavkyPujc(database), "Ocel Kladno");
        post(JournalOperation::delivery, 10);
        on(3);
        header(VydejkyPujc(database), "Sklad Sever");
        // Negative, as the pieces leave the store.
        post(JournalOperation::issue, -2);
        on(5);
        header(PrijemkyPujc(database), "Sklad Jih");
        post(JournalOperation::receipt, 1);
        on(6);
        addRentalDocument(station, {.number = number, .date = day(6), .lines = {{"100001", 4}}});
        // The helper has already written the header, so only its partner changes.
        rename(Pujcky(database), "Stavba Sever");
        on(8);
        addRentalDocument(station,
                          {.kind = RentalDocument::Return, .number = number, .date = day(8), .lines = {{"100001", 1}}});
        rename(ZapVratky(database), "Stavba Jih");
        on(10);
        addRentalDocument(station,
                          {.kind = RentalDocument::Sale, .number = number, .date = day(10), .lines = {{"100001", 1}}});
        rename(FakOdpro(database), "Stavby Novák a.s.");
        // The rental document lowers only what is lent; this posting takes the same piece out of
        // the store. The sale is therefore on both cards.
        post(JournalOperation::sale, -1);
        // The clock goes back, so the row posted last carries an early date and tells the order of
        // posting from the order of dates. It has no header, and its line therefore shows neither
        // a type nor a partner.
        on(2);
        post(JournalOperation::supplierReturn, -1);
    }

    static QDate day(int day) { return {2024, 3, day}; }
    void on(int day) { clock.time.setDate(StockCards::day(day)); }

    // Takes a temporary table of any type that has these fields, so one method serves deliveries,
    // slips and receipts.
    template <class Header>
    void header(Header&& header, const QString& partner) {
        header.append();
        header.HLA_DO1 = number;
        header.HLA_DAT = clock.time.date();
        header.HLA_NAC = partner;
        header.post();
    }

    /// The header that the posting wrote.
    template <class Header>
    void rename(Header&& header, const QString& partner) {
        // Stops before the edit when the document is missing; otherwise another row could be
        // renamed.
        ASSERT_TRUE(header.find(header.DO1, number));
        header.edit();
        header.HLA_NAC = partner;
        header.post();
    }

    void post(const QString& operation, double count) {
        ASSERT_TRUE(ZapisPohybuVarPuj(station, {"100001", "01", number, operation, 1000, 21, count}));
    }

    /// The lines below the title, the card's number and its name.
    QStringList body(const Printed& printed) { return printed.lines().mid(3); }

    AnsweredPrintDialog printDialog;
    Printouts printouts;
};

const QString stockCaptions = "Datum | Var | Ope | Doklad | Typ | Obchodní partner | Kusy | Stav | Zatížení";
const QString rentalCaptions = "Datum | Var | Ope | Doklad | Typ | Obchodní partner | Kusy | Stav";

TEST_P(StockCards, TheStockCardGoesByPostingOrderFromItsOpeningBalance) {
    // The sale of day 10 is skipped but does not end the card: the row posted after it is still
    // printed. The balance runs 8 + 1 = 9, then 9 - 1 = 8, each times 600.
    SestavaK(station, "100001", {day(4), day(9)});
    const Printed printed = printouts.take();
    printed.screenshot("stock-card");
    EXPECT_THAT(printed.lines().mid(0, 3), ElementsAre("Sestava skladové karty od 04.03.2024 do 09.03.2024",
                                                       "Karta | 100001", "Název | Rám lešení"));
    // 10 - 2 before the period; the row of day 2, posted after one of the period, counts in the period; the sale of
    // day 10 lies after it.
    EXPECT_THAT(body(printed),
                ElementsAre("Zásoba na skladě k 03.03.2024 je 8", "Zatížení na skladě k 03.03.2024 je 4800",
                            stockCaptions,
                            "05.03.2024 | 01 | 003 | 0000000007 | Prijemka | Sklad Jih | 1 | 9 | 5400,00",
                            "02.03.2024 | 01 | 009 | 0000000007 | -1 | 8 | 4800,00"));

    // No row falls into this period, so all five count as earlier: 10 - 2 + 1 - 1 - 1 = 7 pieces,
    // worth 4200.
    SestavaK(station, "100001", {day(11), day(15)});
    EXPECT_THAT(body(printouts.take()), ElementsAre("Zásoba na skladě k 10.03.2024 je 7",
                                                    "Zatížení na skladě k 10.03.2024 je 4200", stockCaptions));

    // The whole month in the order of posting, with balances of 10, 8, 9, 8 and 7. The row of day
    // 2 comes last, below that of day 10.
    SestavaK(station, "100001", {day(1), day(31)});
    EXPECT_THAT(body(printouts.take()).mid(2),
                ElementsAre(stockCaptions,
                            "01.03.2024 | 01 | 001 | 0000000007 | Dodavka | Ocel Kladno | 10 | 10 | 6000,00",
                            "03.03.2024 | 01 | 002 | 0000000007 | Výdejka | Sklad Sever | -2 | 8 | 4800,00",
                            "05.03.2024 | 01 | 003 | 0000000007 | Prijemka | Sklad Jih | 1 | 9 | 5400,00",
                            "10.03.2024 | 01 | 004 | 0000000007 | Faktura | Stavby Novák a.s. | -1 | 8 | 4800,00",
                            "02.03.2024 | 01 | 009 | 0000000007 | -1 | 7 | 4200,00"));
}

TEST_P(StockCards, TheRentalCardTakesOnlyTheMovementsOfThePeriod) {
    // Store movements do not appear here. Nothing was lent before day 4, then the contract brings
    // 4 and the return leaves 3.
    SestavaK2(station, "100001", {day(4), day(9)});
    Printed printed = printouts.take();
    printed.screenshot("rental-card");
    EXPECT_EQ(printed.lines().front(), "Sestava přehledu zápůjček karty od 04.03.2024 do 09.03.2024");
    EXPECT_THAT(body(printed), ElementsAre("Půjčeno k 03.03.2024 je 0", rentalCaptions,
                                           "06.03.2024 | 001 | 0000000007 | Zápůjčka | Stavba Sever | 4 | 4",
                                           "08.03.2024 | 002 | 0000000007 | Vratka | Stavba Jih | -1 | 3"));

    // The contract now lies before the period and becomes the opening 4; the return and the sale
    // bring it down to 3 and 2.
    SestavaK2(station, "100001", {day(7), day(15)});
    EXPECT_THAT(body(printouts.take()),
                ElementsAre("Půjčeno k 06.03.2024 je 4", rentalCaptions,
                            "08.03.2024 | 002 | 0000000007 | Vratka | Stavba Jih | -1 | 3",
                            "10.03.2024 | 003 | 0000000007 | Odprodej | Stavby Novák a.s. | -1 | 2"));

    // Without rows in the period the card still prints, with its balance of 4 - 1 - 1 = 2 and the
    // captions.
    SestavaK2(station, "100001", {day(11), day(15)});
    EXPECT_THAT(body(printouts.take()), ElementsAre("Půjčeno k 10.03.2024 je 2", rentalCaptions));
}

TEST_P(StockCards, ACardWithoutRowsIsToldAndAnUnknownNumberPrintsNothing) {
    addItem(database, {.card = "200002"});
    SestavaK(station, "200002", {day(1), day(31)});
    SestavaK2(station, "200002", {day(1), day(31)});
    SestavaK(station, "999999", {day(1), day(31)});
    SestavaK2(station, "999999", {day(1), day(31)});
    // One message from each report for the card that exists but never moved; the unknown number
    // gives no message at all.
    EXPECT_EQ(messages.shown, QStringList({"Na skladě není pohyb na kartě !", "Na skladě není pohyb na kartě !"}));
    EXPECT_TRUE(printouts.jobs.empty());

    // A cancelled print dialog prints nothing.
    printDialog.answer.reset();
    SestavaK(station, "100001", {day(1), day(31)});
    EXPECT_TRUE(printouts.jobs.empty());
}

} // namespace

namespace {

TEST_P(StockCards, ALongCardGoesOnOverPagesWithoutCaptions) {
    // The constructor leaves the clock on day 2; without this the new rows would be dated before
    // the period.
    on(12);
    db::Transaction transaction(database);
    for (int row = 0; row < 100; ++row)
        post(JournalOperation::delivery, 1);
    transaction.commit();

    // The opening balance is 7, and a hundred single pieces bring it to 107, worth 107 × 600 =
    // 64200.
    SestavaK(station, "100001", {day(11), day(15)});
    const Printed printed = printouts.take();
    printed.screenshot("stock-card-pages");
    ASSERT_EQ(printed.pageCount(), 3);
    // The second page starts straight with a row, without title or captions.
    EXPECT_TRUE(printed.lines(2).front().startsWith("12.03.2024 | 01 | 001 |")) << printed.lines(2).front();
    // The postings carry the fixture's number and so find the header of its delivery, which gives
    // every row this partner. The delivery of day 1 itself lies before the period.
    EXPECT_EQ(printed.lines().filter("Ocel Kladno").size(), 100);
    EXPECT_EQ(printed.lines(3).back(),
              "12.03.2024 | 01 | 001 | 0000000007 | Dodavka | Ocel Kladno | 1 | 107 | 64200,00");
}

TEST_P(StockCards, ALongRentalCardGoesOnOverPages) {
    on(12);
    // The round brackets make a hundred equal lines of one piece, all on one contract. Its number
    // differs from the fixture's, so the count below takes in only these rows.
    addRentalDocument(station,
                      {.number = "0000000099", .date = day(12), .lines = std::vector<SampleLine>(100, {"100001", 1})});

    SestavaK2(station, "100001", {day(11), day(15)});
    const Printed printed = printouts.take();
    printed.screenshot("rental-card-pages");
    ASSERT_GE(printed.pageCount(), 2);
    EXPECT_EQ(printed.lines().filter("0000000099").size(), 100);
    // The 2 pieces still lent and the hundred new ones make 102. This contract's partner is not
    // renamed, and no name stands between type and count.
    EXPECT_EQ(printed.lines().back(), "12.03.2024 | 001 | 0000000099 | Zápůjčka | 1 | 102");
}

// Both unnamed blocks of this source are one namespace, so this covers the tests of either block.
ON_BOTH_ENGINES(StockCards);

} // namespace
