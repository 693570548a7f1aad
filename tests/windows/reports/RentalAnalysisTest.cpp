/*
 * Checks the analysis of what a customer's branch has on hire: the pieces of each card times its
 * figure, summed by group and over the report. The fixture stores the figures, lends four cards on
 * one document and then deletes one of them. report() fills in the dialog, after which a test
 * reads the printout or the message. The exported files are named after the customer and the
 * branch typed, so their names are checked along with the lines.
 */
#include "core/tables/Stock.h"
#include "platform/files/Paths.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rentals.h"

#include <QFile>

using testing::ElementsAre;

namespace {

const QString customer = "0000002";

/// Group 000: 10 frames of the figure 2.5 and 4 props of 0.5; group 001: 3 ladders of 1.0. A deleted card is out
/// too.
struct RentalAnalysis : Clerk {
    explicit RentalAnalysis(db::Engine engine = db::Engine::SQLite) : Clerk(engine) {
        station.configuration.personalFolder = folder();
        item("100001", "Rám lešení", "000", 2.5);
        item("100002", "Stojka", "000", 0.5);
        item("100003", "Žebřík", "001", 1.0);
        item("100004", "Trám", "001", 0);
        addCustomer(database);
        addRentalDocument(station, {.lines = {{"100001", 10}, {"100002", 4}, {"100003", 3}, {"100004", 2}}});
        // Deleted after the lending and not before, so the rental document refers to a card that
        // has no stock row.
        Sortiment gone(database);
        if (gone.find(gone.KAV, "100004")) gone.remove();
    }

    void item(const QString& card, const QString& name, const QString& group, double figure) {
        addItem(database, {.card = card, .name = name, .owned = 20, .group = group});
        // addItem() is not given the figure, so the row is found again and edited.
        Sortiment row(database);
        row.find(row.KAV, card);
        row.edit();
        row.SOR_OTV = figure;
        row.post();
    }

    void report(const QString& branch, bool exports) {
        keys.menu({"Sestava zakázky - analytická"});
        keys.expectWindow("Sestava analýzy zápůjčky");
        // A space ticks the export box before the Enter that leaves it; without one the box is
        // passed unticked.
        keys.type(customer + '\n' + branch + '\n' + (exports ? " " : "") + "\n\n");
    }

    Printouts printouts;
};

struct RentalAnalysisByKeys : testing::TestWithParam<db::Engine>, RentalAnalysis {
    RentalAnalysisByKeys() : RentalAnalysis(GetParam()) {}
};
ON_BOTH_ENGINES(RentalAnalysisByKeys);

// Group 000 has 10 x 2.5 = 25 and 4 x 0.5 = 2, together 27; group 001 has 3 x 1 = 3, which makes
// 30. The deleted card has 2 pieces out and still gets no line.
TEST_P(RentalAnalysisByKeys, EachGroupSumsTheFiguresOfItsCards) {
    report("001", true);
    const Printed analysis = printouts.take();
    EXPECT_THAT(analysis.lines(),
                ElementsAre("Analýza zápůjčky Stavby Novák k datu 15.03.2024",
                            "Karta | Název položky | Zapůjčeno | Skup. | PLO | PLO Cel",
                            "100001 | Rám lešení | 10 | 000 | 2,5 | 25", "100002 | Stojka | 4 | 000 | 0,5 | 2",
                            "Celkem za skupinu | 27", "100003 | Žebřík | 3 | 001 | 1 | 3", "Celkem za skupinu | 3",
                            "Celkem za sestavu | 30"));
    analysis.screenshot("rental-analysis");
    // Four rows are the captions and the three cards.
    EXPECT_EQ(spreadsheetRows(folder() + "/AnalyzaZapujcky0000002_001.xls").size(), 4);
    EXPECT_TRUE(QFile::exists(folder() + "/AnalyzaZapujcky0000002_001.txt"));

    addBranch(database);
    // The new branch has nothing out, so a message takes the place of the print, yet the text file
    // is written.
    report("002", false);
    keys.expectMessage("Zadání nesplňuje žádný záznam");
    EXPECT_TRUE(QFile::exists(folder() + "/AnalyzaZapujcky0000002_002.txt"));
}

TEST_P(RentalAnalysisByKeys, AnUncheckedCodeCannotLeadItsFilesOutOfTheirFolder) {
    keys.menu({"Sestava zakázky - analytická"});
    // No customer has this code. In the file names each slash or backslash becomes an underscore
    // while the dots stay, so /../a\b turns into _.._a_b; the branch is empty, and the underscore
    // before it ends the name.
    keys.type("/../a\\b");
    keys.click("Export do MS Excel");
    keys.click("Zapiš");
    keys.expectMessage("Zadání nesplňuje žádný záznam");
    EXPECT_TRUE(QFile::exists(folder() + "/AnalyzaZapujcky_.._a_b_.xls"));
    EXPECT_TRUE(QFile::exists(folder() + "/AnalyzaZapujcky_.._a_b_.txt"));
}

TEST(RentalAnalysisPages, GoesOnOnTheNextPage) {
    RentalAnalysis clerk;
    SampleRentalDocument contract{.number = "0000000002"};
    // 70 cards with one piece and the figure 1 add 70 to the fixture's 30, hence the total of 100.
    for (int card = 200'001; card <= 200'070; ++card) {
        clerk.item(QString::number(card), "Trubka", "002", 1);
        contract.lines.push_back({QString::number(card), 1});
    }
    addRentalDocument(clerk.station, contract);
    clerk.report("001", false);
    const Printed analysis = clerk.printouts.take();
    ASSERT_EQ(analysis.pageCount(), 2);
    EXPECT_EQ(analysis.lines().last(), "Celkem za sestavu | 100");
    analysis.screenshot("rental-analysis-pages");
}

} // namespace
