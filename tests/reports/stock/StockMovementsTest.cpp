/*
 * Checks two printed stock reports on both database engines: whole pieces issued and returned for
 * each branch, and issues of one slip type summed by card. Each fixture seeds a firm and sends the
 * exports to the test's folder. A test then writes documents and journal rows, runs the report,
 * takes the printed pages from `printouts` and compares their lines. The last argument of a report
 * decides about the exports: the tests that pass true find a text file and a spreadsheet in that
 * folder.
 */
#include "reports/stock/StockMovements.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "platform/system/Progress.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

// Ends on the 10th, so a document of 11 or 20 March is out of the period though it is in the
// month.
const Period march{{2024, 3, 1}, {2024, 3, 10}};

/// Keeps what the progress windows of the report said, and not those of its pages.
struct RecordedGauges : sys::GaugeMaker {
    struct Recorded : sys::Gauge {
        explicit Recorded(QStringList* captions) : captions(captions) {}
        void setCaption(const QString& caption) override {
            if (captions) *captions << caption;
        }
        void setProgress(qint64, qint64) override {}
        QStringList* captions;
    };
    // A gauge for any other work gets a null list and drops its captions. The recorded ones point
    // into this maker, so it has to outlive them.
    std::unique_ptr<sys::Gauge> make(sys::Work work) override {
        return std::make_unique<Recorded>(work == sys::Work::Report ? &captions : nullptr);
    }
    QStringList captions;
};

// Two customers and a second branch, so that rows can differ by customer and by branch alone. The
// reports find all this in the database, so a test adds only its documents.
struct StockMovements : FirmOnBothEngines {
    StockMovements() {
        station.configuration.personalFolder = folder();
        addItem(database, {.card = "100001", .owned = 100});
        addItem(database, {.card = "200002", .owned = 100});
        addCustomer(database);
        addBranch(database);
        addCustomer(database, {.code = "0000003", .name = "Mostárna"});
    }

    /// Named as the clerk typed the branch's name on it.
    void add(const SampleRentalDocument& sample, const QString& name) {
        // The document has to exist first, as `rename` finds it by its number.
        addRentalDocument(station, sample);
        rename(sample.kind, sample.number, name);
    }

    // Looks the number up among documents of its own kind only, because a contract and a return
    // may bear the same number, as they do in the first test.
    void rename(RentalDocument kind, const QString& number, const QString& name) {
        Pujcky contracts(database);
        ZapVratky returns(database);
        // The cast gives both arms of the conditional a common base; without it two different
        // table types would not make one reference.
        RentalHeader& header = kind == RentalDocument::Contract ? static_cast<RentalHeader&>(contracts) : returns;
        // A failure here leaves only this helper: the test runs on and would show the document
        // under its former name.
        ASSERT_TRUE(header.find(header.DO1, number));
        header.edit();
        header.HLA_NAC = name;
        header.post();
    }

    Printouts printouts;
};

// A branch gets one row, named by its first document: branch 002 stays "Novák Sever" though its
// later return says "Novák Sever vrací". The return numbered as the first contract counts for its
// own branch, so 001 has 0 returned and 002 has 1.
TEST_P(StockMovements, EachBranchInTheOrderOfItsFirstDocumentWithWholePiecesOfTheDocumentsIssuedInThePeriod) {
    using enum RentalDocument;
    // 2,5 counts as 2 and 3,5 as 4.
    add({.number = "0000000001", .date = {2024, 3, 2}, .lines = {{"100001", 2.5}, {"200002", 3.5}}}, "Novák Jih");
    add({.number = "0000000002", .date = {2024, 3, 5}, .branch = "002", .lines = {{"100001", 3}}}, "Novák Sever");
    // Issued before the period: neither its 10 pieces nor its name may reach the row of Novák Jih.
    add({.number = "0000000003", .date = {2024, 2, 20}, .lines = {{"100001", 10}}}, "Novák únor");
    // Inside the period, but under price list X. Counted, its 5 pieces would turn the 6 of the
    // first row into 11.
    add({.number = "0000000004", .date = {2024, 3, 6}, .priceList = "X", .lines = {{"100001", 5}}}, "Bez ceníku");
    // Too early to count, so this customer gets its row, and its place at the end, from the return
    // of 9 March alone.
    add({.number = "0000000005", .date = {2024, 2, 1}, .customer = "0000003", .lines = {{"200002", 2}}}, "Most");
    // A return of the number of the first contract.
    add({.kind = Return, .number = "0000000001", .date = {2024, 3, 8}, .branch = "002", .lines = {{"100001", 1}}},
        "Novák Sever vrací");
    add({.kind = Return, .number = "0000000002", .date = {2024, 3, 9}, .customer = "0000003", .lines = {{"200002", 2}}},
        "Most vrací");
    // One day after the last day of the period, so nothing of it shows.
    add({.kind = Return, .number = "0000000003", .date = {2024, 3, 11}, .lines = {{"100001", 1}}}, "Po období");

    SesPohybuSkl(station, march, true);
    const Printed printed = printouts.take();
    printed.screenshot("stock-movements");
    EXPECT_TRUE(printed.destination.preview);
    EXPECT_THAT(printed.lines(),
                ElementsAre("Výpis pohybů na skladě za období 01.03.2024 do data 10.03.2024",
                            "Kód. | Název odběratele | Vráceno mj. | Půjčeno mj.", "0000002/001 | Novák Jih | 0 | 6",
                            "0000002/002 | Novák Sever | 1 | 3", "0000003/001 | Most vrací | 2 | 0"));
    // The file puts issues before returns, the other way round than the print: "6","0" here is 0 |
    // 6 there.
    EXPECT_TRUE(files::readText(folder() + "/VypisPohybuSkladu.txt")
                    .startsWith(R"("Kód.odběr.","Pob.","Název odběratele","Výdeje","Příjmy","SES_CEN",)"
                                "\r\n"
                                R"("0000002","001","Novák Jih","6","0",,)"));
    // One row more than the three branches.
    EXPECT_EQ(spreadsheetRows(folder() + "/VypisPohybuSkladu.xls").size(), 4);
}

// Both counts run, issues before returns, even when there is nothing to count, and the print ends
// with its captions.
TEST_P(StockMovements, AnEmptyPeriodShowsTheCaptionsAfterTellingWhatIsCounted) {
    // Nobody passes it to the report; it works by being there, so it has to be made before the
    // call.
    RecordedGauges gauges;
    SesPohybuSkl(station, march, false);
    EXPECT_EQ(printouts.take().lines().back(), "Kód. | Název odběratele | Vráceno mj. | Půjčeno mj.");
    EXPECT_FALSE(QFile::exists(folder() + "/VypisPohybuSkladu.xls"));
    EXPECT_THAT(gauges.captions, ElementsAre("Výpočet výdejů na zápůjčkách.", "Výpočet příjmů na vratkách."));
}

// Sixty branches with one contract each are more than a page holds.
TEST_P(StockMovements, ManyBranchesGoOnOverPagesAnnouncingEachBreak) {
    db::Transaction transaction(database);
    // Codes 003 to 062 keep clear of 001 and 002, which the fixture's customer uses in the first
    // test, and make 60 branches.
    for (int branch = 3; branch < 63; ++branch) {
        const QString code = text::zeroPadded(branch, 3);
        addBranch(database, {.code = code, .name = "Stavba " + code});
        addRentalDocument(
            station,
            {.number = text::zeroPadded(branch, 10), .date = {2024, 3, 2}, .branch = code, .lines = {{"100001", 1}}});
    }
    // Ends the writing before the report starts to read.
    transaction.commit();

    SesPohybuSkl(station, march, false);
    const Printed printed = printouts.take();
    printed.screenshot("stock-movements-pages");
    ASSERT_GE(printed.pageCount(), 2);
    EXPECT_EQ(printed.lines(1).back(), "Pokračování na další staně");
    // A row lost or printed twice at a page break would change the 60. Each branch has 0 returned
    // and 1 issued.
    EXPECT_EQ(printed.lines().filter(QRegularExpression("^0000002/0\\d\\d \\| 0 \\| 1$")).size(), 60);
}

// Cases written with TEST_P run only when their suite is instantiated, here once for each engine.
ON_BOTH_ENGINES(StockMovements);

} // namespace

namespace {

// Three cards with different stock prices, so that a value put to the wrong card shows in the
// sums.
struct IssuesByType : FirmOnBothEngines {
    IssuesByType() {
        station.configuration.personalFolder = folder();
        addItem(database, {.card = "100001"});
        addItem(database, {.card = "200002", .name = "Bednění", .stockPrice = 100});
        addItem(database, {.card = "300003", .name = "Cihla", .stockPrice = 50});
    }

    // Takes issue slips and receipts alike, as both have the same header fields. The forwarding
    // reference lets a test pass a temporary table.
    template <class Header>
    void document(Header&& header, const QString& number, const QString& type, int day) {
        header.append();
        header.HLA_DO1 = number;
        header.HLA_DAT = QDate(2024, 3, day);
        header.HLA_TYP = type;
        header.post();
    }

    // Writes a journal row, tied to its slip only by the document number and the operation. Issues
    // have a negative count. The price of 1000 does not reach the report: 4 pieces of card 100001
    // come out as 2400, which is 4 × 600 of stock price.
    void post(const QString& card, const QString& number, const QString& operation, double count) {
        ASSERT_TRUE(ZapisPohybuVarPuj(station, {card, "01", number, operation, 1000, 21, count}));
    }

    Printouts printouts;
};

TEST_P(IssuesByType, SumsEachCardOfTheSlipsOfTheTypeAndThePeriodByItsClassification) {
    document(VydejkyPujc(database), "0000000001", "1", 2);
    post("100001", "0000000001", JournalOperation::issue, -3);
    post("200002", "0000000001", JournalOperation::issue, -1);
    post("100001", "0000000001", JournalOperation::issue, 1); // a correction
    document(VydejkyPujc(database), "0000000002", "1", 4);
    post("100001", "0000000002", JournalOperation::issue, -2);
    post("300003", "0000000002", JournalOperation::issue, -1);
    // Types are compared as text: "01" is not "1", or card 100001 would have 9 pieces and not 4.
    document(VydejkyPujc(database), "0000000003", "01", 4);
    post("100001", "0000000003", JournalOperation::issue, -5);
    // Of the right type but ten days past the period, so its 6 pieces stay out.
    document(VydejkyPujc(database), "0000000004", "1", 20);
    post("100001", "0000000004", JournalOperation::issue, -6);
    // Of another series, with the number of the first slip.
    document(PrijemkyPujc(database), "0000000001", "1", 2);
    // Seven pieces received under a number that also belongs to a counted slip: the number alone
    // must not bring them in.
    post("100001", "0000000001", JournalOperation::receipt, 7);
    Sortiment cards(database);
    ASSERT_TRUE(cards.find(cards.KAV, "300003"));
    // Removed only after its movement is posted. The journal row remains, and the report has to
    // print it under a substitute name, still with its value of 50.
    cards.remove();

    SesPohybuVyd(station, march, "1", true);
    const Printed printed = printouts.take();
    printed.screenshot("issues-by-type");
    // 3 - 1 + 2 pieces of 600; a card that is gone has no classification, and so comes first.
    EXPECT_THAT(printed.lines(),
                ElementsAre("Výpis výdejů typu 1 za období 01.03.2024 do data 10.03.2024",
                            "Karta | Název položky | Počet kusů | Hodnota v Kč",
                            "300003 | Sortiment 300003 | 1 | 50,00", "100001 | Rám lešení | 4 | 2400,00",
                            "200002 | Bednění | 1 | 100,00", "Celkem součet | 2550,00"));
    EXPECT_TRUE(files::readText(folder() + "/PrehledVydejuDleTypu.txt")
                    .startsWith(R"("Karta","Název","Druh","Skupina","Podskup.","Kusy","Hodnota",)"
                                "\r\n"
                                R"("300003","Sortiment 300003",,,,"1","50",)"));
    EXPECT_EQ(spreadsheetRows(folder() + "/PrehledVydejuDleTypu.xls").size(), 4);

    // No slip has type 2. The total is printed all the same, as zero; `mid(1)` skips the title.
    SesPohybuVyd(station, march, "2", false);
    EXPECT_THAT(printouts.take().lines().mid(1),
                ElementsAre("Karta | Název položky | Počet kusů | Hodnota v Kč", "Celkem součet | 0,00"));
}

// One slip holds all 60 cards with a piece each, so the total is 60 × 600 = 36000. It has to cover
// both sides of the page break and stand last.
TEST_P(IssuesByType, ManyCardsGoOnOverPagesToTheirTotal) {
    document(VydejkyPujc(database), "0000000001", "1", 2);
    db::Transaction transaction(database);
    for (int card = 400001; card <= 400060; ++card) {
        addItem(database, {.card = QString::number(card), .name = "Žebřík"});
        post(QString::number(card), "0000000001", JournalOperation::issue, -1);
    }
    transaction.commit();

    SesPohybuVyd(station, march, "1", false);
    const Printed printed = printouts.take();
    printed.screenshot("issues-by-type-pages");
    ASSERT_GE(printed.pageCount(), 2);
    EXPECT_EQ(printed.lines(1).back(), "Pokračování na další staně");
    EXPECT_EQ(printed.lines().filter("Žebřík").size(), 60);
    EXPECT_EQ(printed.lines().back(), "Celkem součet | 36000,00");
}

ON_BOTH_ENGINES(IssuesByType);

} // namespace
