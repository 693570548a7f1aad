/*
 * Runs summary reports from an in-memory table through `runSummary` and `TDataSestavy`, with
 * files, a dialog and a printout as possible outcomes. The layout counts its own runs, which shows
 * whether a report was laid out at all and whether copies cause it to run again. Files come before
 * the printout, so a failed export can stop the report while nothing has been laid out yet.
 */
#include "reports/Summary.h"

#include "platform/text/Error.h"
#include "reports/ColumnList.h"
#include "reports/DataSestavy.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

#include <QGuiApplication>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The captions given here also become the first row of an exported spreadsheet.
struct Sales : db::Table {
    Sales() : Table(db::InMemory) {}

    db::Text unit{this, "unit", 4, "Sklad"};
    db::Number pieces{this, "pieces", "Kusy"};
    db::Number value{this, "value", "Hodnota"};
};

struct Summaries : FirmTest {
    Summaries() { station.configuration.personalFolder = folder(); }

    void addSale(const QString& unit, double pieces, double value) {
        sales.append();
        sales.unit = unit;
        sales.pieces = pieces;
        sales.value = value;
        sales.post();
    }

    // Called through `overview` whenever a report is laid out, so `runs` counts layouts and not
    // copies. The price per piece is worked out for each row and has no sum, which is why the
    // total lines have one number less.
    void draw(Sheet& sheet) {
        ++runs;
        beginReport(sheet, 9);
        ColumnList list(sheet, {{left(5.0), "Sklad", sales.unit},
                                {right(2.0), "Kusy", summed(sales.pieces, generalForm)},
                                {right(2.0), "Za kus", amount([this] { return sales.value / sales.pieces; }, 3)},
                                {right(2.0), "Hodnota", summed(sales.value)}});
        // The grouping has to be set before the rows are printed, as a group's total comes out
        // when the unit changes.
        list.groupBy(sales.unit, [](const QString& unit) { return "Celkem za " + unit; });
        list.rows(sales);
        list.total("Celkem sestava ");
    }

    bool hasFile(const QString& name) const { return QFile::exists(folder() + "/" + name); }

    Sales sales;
    int runs = 0;
    Printout overview{Report::IssueSlipOverview, [this](Sheet& sheet) { draw(sheet); }};
    Printouts printouts;
    // Answers the print dialog in the user's place. An empty `answer` stands for a dialog that was
    // dismissed.
    AnsweredPrintDialog dialog;
};

TEST_F(Summaries, AColumnListSumsItsGroupsAndTheWhole) {
    // Per piece that makes 10 / 2 = 5, 1 / 0.5 = 2 and 100 / 3 = 33.333. The first group sums to
    // 2.5 pieces and 11, the whole to 5.5 and 111.
    addSale("0001", 2, 10);
    addSale("0001", 0.5, 1);
    addSale("0002", 3, 100);

    runSummary(station, {.rows = sales}, overview);
    const Printed printed = printouts.take();
    EXPECT_TRUE(printed.document.isLandscape());
    EXPECT_THAT(printed.lines(),
                ElementsAre("Sklad | Kusy | Za kus | Hodnota", "0001 | 2 | 5,000 | 10,00", "0001 | 0,5 | 2,000 | 1,00",
                            "Celkem za 0001 | 2,5 | 11,00", "0002 | 3 | 33,333 | 100,00", "Celkem za 0002 | 3 | 100,00",
                            "Celkem sestava | 5,5 | 111,00"));
}

TEST_F(Summaries, TheLayoutRunsOnceForAllCopiesAndNotAtAllForNone) {
    dialog.answer = {.preview = false, .printer = 1, .copies = 3};
    TDataSestavy(station).print(overview);
    // With 0 copies the layout is skipped and no job is sent; `take` below removes the job of the
    // first print, so the list is empty after it.
    dialog.answer->copies = 0;
    TDataSestavy(station).print(overview);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(printouts.take().destination.copies, 3);
    EXPECT_THAT(printouts.jobs, IsEmpty());
}

TEST_F(Summaries, FilesAreWrittenEvenWhenNothingIsPrinted) {
    // With no rows the message replaces the printout, but the spreadsheet is still written, with
    // its captions alone.
    runSummary(station, {.rows = sales, .spreadsheet = {true, "a.xls"}, .whenEmpty = noRowsMessage}, overview);
    EXPECT_THAT(messages.take(), ElementsAre(noRowsMessage));
    EXPECT_THAT(spreadsheetRows(folder() + "/a.xls"), ElementsAre("'Sklad'|'Kusy'|'Hodnota'"));

    // The dismissed dialog stops the printout. The text file is written all the same, while the
    // spreadsheet marked dispensable by its third value is not.
    dialog.answer.reset();
    runSummary(station,
               {.rows = sales, .textFile = "b.txt", .spreadsheet = {true, "b.xls", true}, .asksDestination = true},
               overview);
    EXPECT_TRUE(hasFile("b.txt"));
    EXPECT_FALSE(hasFile("b.xls"));
    EXPECT_EQ(runs, 0);
}

TEST_F(Summaries, AFailedExportStopsTheReportUnlessTheFileIsDispensable) {
    addSale("0001", 1, 1);

    // The folder "missing" does not exist, so the export throws before the layout runs. The null
    // cursor shows that no override cursor stays set after the exception.
    EXPECT_THROW(runSummary(station, {.rows = sales, .spreadsheet = {true, "missing/a.xls"}}, overview), Error);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The same failure with the file marked dispensable becomes a message, and the report goes on.
    runSummary(station, {.rows = sales, .spreadsheet = {true, "missing/a.xls", true}}, overview);
    EXPECT_TRUE(messages.take().value(0).startsWith("Nejze komunikovat s MS Excel"));
    EXPECT_EQ(runs, 1);
}

} // namespace
