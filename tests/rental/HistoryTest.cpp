/*
 * Checks how rental movements are turned into histories of a branch or a card, into the lines of a
 * document and into quantities at a date. The fixture posts a small set of documents that share a
 * number, and the tests compare three results of a history call: the returned rows, the table it
 * fills and the text file it writes to the documents folder. Histories take their dates and price
 * lists from the document headers, while quantities at a date go by the day of posting. The last
 * test compares histories read in bulk with those read one at a time.
 */
#include "rental/History.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/CodeLists.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/RentalHistory.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "rental/QuantitiesAtDate.h"
#include "rental/RentalFirm.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString customer = "0000002", branch = "001", number = "0000000001";
const QString firstLine = R"("HIS_DAT","HIS_KAV","HIS_DOK","HIS_OPE","HIS_KUS","HIS_ODB","HIS_POB","HIS_NAC",)"
                          R"("HIS_CEN","HIS_SSK","HIS_HMO","HIS_CMN","HIS_MAN",)";

QDate march(int day) {
    return {2024, 3, day};
}

/// A contract, a corrected return and a sale that all carry one number, and a contract of another branch.
struct Rentals : RentalOnBothEngines {
    Rentals() {
        overwrite(SortiSkup(database).SSK_CMN, 0.5);
        // The frame is on two lines, 6 and 4, which histories and loaded documents must merge into
        // one row of 10.
        addRentalDocument(station, {.date = march(1), .lines = {{plank, 20}, {frame, 6}, {frame, 4}}});
        addRentalDocument(station, {.kind = RentalDocument::Return,
                                    .date = march(5),
                                    .priceList = "A",
                                    .chargesHandling = false,
                                    .lines = {{frame, 3}}});
        // Joins the return of three frames under the same number, so the history shows -4 for that
        // document.
        move(number, RentalOperation::returnCorrection, -1);
        addRentalDocument(station, {.kind = RentalDocument::Sale, .date = march(8), .lines = {{frame, 2}}});
        addRentalDocument(station, {.number = "0000000002", .date = march(3), .branch = "002", .lines = {{frame, 1}}});
        // No header has this number, so the movement must not appear in the histories.
        move("bez hlavy", RentalOperation::contract, 1);
    }

    // The folder lies outside the test database, so files left in it would be seen by the next
    // test.
    ~Rentals() override { documents.removeRecursively(); }

    // Posts a movement without making a header. Its date, 31 March, is later than those of the
    // documents, so a history that took the date from the movement would show it.
    void move(const QString& document, const QString& operation, double count) {
        EXPECT_TRUE(ZapisPohybuZap(station, {customer, branch, "", frame, document, operation, count, march(31)}));
    }

    // Rows end with CRLF; skipping empty parts drops the empty string after the last one.
    QStringList linesOf(const QString& file) {
        return files::readText(documents.filePath(file)).split("\r\n", Qt::SkipEmptyParts);
    }

    QDir documents{sys::GetPersonalFolder()};
    RentalHistory table;
};
ON_BOTH_ENGINES(Rentals);

TEST_P(Rentals, TheHistoryOfABranchHasARowForEachCardAndDocument) {
    // Fills the table with another branch first, to prove that the next call replaces the rows and
    // does not add to them.
    ASSERT_TRUE(GetHist(database, table, customer, "002"));
    ASSERT_TRUE(GetHist(database, table, customer, branch));

    EXPECT_THAT(
        linesOf("Historie0000002_001.txt"),
        ElementsAre(firstLine,
                    R"("01/03/2024","100001","0000000001","001","10","0000002","001",,,"000","12.5","0.5","True",)",
                    R"("05/03/2024","100001","0000000001","002","-4","0000002","001",,,"000","12.5","0.5","False",)",
                    R"("08/03/2024","100001","0000000001","003","-2","0000002","001",,,"000","12.5","0.5","False",)",
                    R"("01/03/2024","100002","0000000001","001","20","0000002","001",,,"000","10","0.5","True",)"));
    EXPECT_EQ(table.currentIndex(), &table.DOK);
}

TEST_P(Rentals, TheHistoryOfACardSpansTheBranchesAndComesInTheOrderOfRent) {
    const std::optional<History> history = GetHistZap(database, table, frame);

    // The table lists branch 001 before branch 002, so the contract of 3 March comes last here.
    // The returned history goes by date instead, and has that contract second.
    EXPECT_THAT(rowsOf(table, {"HIS_DAT", "HIS_OPE", "HIS_KUS", "HIS_POB", "HIS_CEN", "HIS_CMN", "HIS_MAN"}),
                ElementsAre("01.03.2024|001|10|001|C|0,5|", "05.03.2024|002|-4|001|A|0,5|",
                            "08.03.2024|003|-2|001|C|0,5|", "03.03.2024|001|1|002|C|0,5|"));
    // The line of column names and four rows.
    EXPECT_EQ(linesOf("Rentabilita_100001.txt").size(), 5);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->at(1).date, march(3));
}

TEST_P(Rentals, ADeletedCardStaysInTheBranchsHistoryAndOnItsDocuments) {
    item(plank).remove();
    // Twenty planks are still lent on a card that no longer exists, so the books cannot agree at
    // the end of this test.
    booksBalance = false;

    ASSERT_TRUE(GetHist(database, table, customer, branch));
    // What comes from the card, its group, price and handling charge, is left blank, but the
    // movement itself stays.
    EXPECT_EQ(rowsOf(table, {"HIS_KAV", "HIS_KUS", "HIS_SSK", "HIS_HMO", "HIS_CMN"}).last(), "100002|20|||");
    ASSERT_TRUE(GetHistZap(database, table, plank));
    // The history of a removed card succeeds with no rows, and its file holds just the column
    // names.
    EXPECT_THAT(linesOf("Rentabilita_100002.txt"), ElementsAre(firstLine));

    DocumentLines lines;
    GetDokladZap(lines, Pujcky(database));
    // The name is made up from the card number, and without a price the total is 0.
    EXPECT_EQ(rowsOf(lines, {"DOK_NAZ", "DOK_KUS", "DOK_PCC"}).first(), "Sortiment 100002|20|0");
}

TEST_P(Rentals, AFailedReadLeavesTheTableAndWritesNoFile) {
    // Leaves one row in the table, by which the test can tell that the failed call below did not
    // clear it.
    ASSERT_TRUE(GetHistZap(database, table, plank));
    const Fault fault(database, [](const QString& sql) { return sql.contains("fao0001"); });

    EXPECT_FALSE(GetHist(database, table, customer, branch));
    EXPECT_EQ(table.count(), 1);
    EXPECT_THAT(documents.entryList({"Historie*"}), IsEmpty());
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(Rentals, TheFileStaysInTheDocumentsFolderAndIsSkippedOnlyWhenThereIsNone) {
    // Slashes, the backslash and the line break each become an underscore, while dots stay. Of the
    // three underscores before the extension, the first is the usual separator between customer
    // and branch.
    ASSERT_TRUE(GetHist(database, table, "/../..", "\\\n"));
    EXPECT_THAT(documents.entryList(QDir::Files), ElementsAre("Historie_.._..___.txt"));

    // A folder with the file's name makes the write fail. As the documents folder itself exists,
    // this must be reported and not passed over.
    ASSERT_TRUE(documents.mkdir("Rentabilita_100001.txt"));
    EXPECT_THROW(GetHistZap(database, table, frame), Error);

    documents.removeRecursively();
    // A plain file in place of the folder means there is nowhere to write, and the history must
    // still succeed without its file.
    files::replace(documents.path(), "no folder can be made here");
    EXPECT_TRUE(GetHistZap(database, table, frame));
    // The fixture's removeRecursively works on folders only and would leave this file behind.
    QFile::remove(documents.path());
}

TEST_P(Rentals, ADocumentLoadsOnlyItsOwnMovementsAtThePricesOfItsList) {
    const QStringList fields{"DOK_NAZ", "DOK_KUS", "DOK_PC1", "DOK_PCC", "DOK_CIS", "DOK_BLO"};
    DocumentLines lines;
    GetDokladZap(lines, Pujcky(database));
    EXPECT_THAT(rowsOf(lines, fields), ElementsAre("Podlážka|20|2|40|0000000001|Ne", "Rám|10|2,5|25|0000000001|Ne"));

    // Loading adds to lines that are already open, so they are closed to start the return afresh.
    lines.close();
    GetDokladZap(lines, ZapVratky(database));
    // Returned pieces are shown as a positive count, although the journal holds them as negative.
    // The price comes from list A, named in the return's header.
    EXPECT_THAT(rowsOf(lines, fields), ElementsAre("Rám|4|1000|4000|0000000001|Ne"));

    // The lines are not closed this time: the contract's ten frames join the four returned ones in
    // a row that keeps its price of 1000. The plank is new, and as list X has no price for it, its
    // total is 0.
    GetDokladZap(database, lines, number, RentalDocument::Contract, "X");
    EXPECT_THAT(rowsOf(lines, fields), ElementsAre("Rám|14|1000|14000|0000000001|Ne", "Podlážka|20||0|0000000001|Ne"));
}

TEST_P(Rentals, QuantitiesAtADateGoByTheDayOfPosting) {
    // The fixture posted its documents on 15 March. Moving the clock makes the 16th the day of
    // posting for what follows, even for a return dated the 2nd.
    clock.time.setDate(march(16));
    addRentalDocument(station,
                      {.kind = RentalDocument::Return, .number = "2", .date = march(2), .lines = {{plank, 5}}});
    ASSERT_TRUE(ZapisPohybuVarPuj(station, {plank, "01", number, JournalOperation::delivery, 100, 21, 7}));

    // The contract is dated 1 March but was posted on the 15th, so nothing is lent on the 14th.
    EXPECT_EQ(GetPujcenoKartaKDatu(database, plank, march(14)), 0);
    EXPECT_EQ(GetPujcenoKartaKDatu(database, plank, march(15)), 20);
    EXPECT_EQ(GetPujcenoKartaKDatu(database, plank, march(16)), 15);
    EXPECT_EQ(GetStavKartaPujcVarKDatu(database, plank, "01", march(15)), 100);

    // Puts a wrong owned count on the card; 100 planks plus the 7 delivered make 107. Asking for
    // another day computes that without touching the card, while asking for the current day, the
    // 16th, also writes it back.
    overwrite(item(plank).SOR_MAJ, 10);
    EXPECT_EQ(GetStavKartaPujcKDatu(database, plank, march(17)), 107);
    EXPECT_EQ(item(plank).SOR_MAJ, 10);
    EXPECT_EQ(GetStavKartaPujcKDatu(database, plank, march(16)), 107);
    EXPECT_EQ(item(plank).SOR_MAJ, 107);
}

} // namespace

namespace {

// Turns rows into text, so that two histories can be compared field by field and a difference can
// be read in the test output.
QStringList shown(const History& history) {
    QStringList rows;
    for (const HistoryRow& row : history)
        rows << QStringList{row.card,
                            row.date.toString(Qt::ISODate),
                            row.operation,
                            row.document,
                            QString::number(row.count),
                            row.customer,
                            row.branch,
                            row.priceList,
                            QString::number(row.chargesHandling),
                            row.group}
                    .join('|');
    return rows;
}

TEST_P(Rentals, ManyHistoriesReadAtOnceAreEachAsReadAloneAndWriteTheSameFiles) {
    const std::map<BranchCodes, History> branches = branchHistories(database);
    ASSERT_EQ(branches.size(), 2);
    for (const auto& [codes, history] : branches) {
        EXPECT_EQ(shown(history), shown(branchHistory(database, codes.first, codes.second)));
        ASSERT_TRUE(GetHist(database, table, codes.first, codes.second));
        const QString file = "Historie" + codes.first + '_' + codes.second + ".txt";
        // Must be read before the next call, which writes to the same file name.
        const QStringList alone = linesOf(file);
        GetHist(table, history, codes.first, codes.second);
        EXPECT_EQ(linesOf(file), alone);
    }

    const std::map<QString, History> cards = cardHistories(database);
    ASSERT_EQ(cards.size(), 2);
    for (const auto& [card, history] : cards) {
        EXPECT_EQ(shown(history), shown(cardHistory(database, card)));
        ASSERT_TRUE(GetHistZap(database, table, card));
        const QStringList alone = linesOf("Rentabilita_" + card + ".txt");
        GetHistZap(table, history, card);
        EXPECT_EQ(linesOf("Rentabilita_" + card + ".txt"), alone);
    }
    // The second argument limits the cards to one group. Both cards are in group 000, so 001 gives
    // nothing.
    EXPECT_THAT(cardHistories(database, "001"), IsEmpty());
    EXPECT_EQ(cardHistories(database, "000").size(), 2);
}

} // namespace
