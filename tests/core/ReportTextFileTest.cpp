/*
 * Writes an in-memory table to a delimited text file and compares the result character by
 * character. WorkTable has one field of each kind that the tests need, some with a title and some
 * without. The written() helper runs the writer with the given form and returns the file's text.
 */
#include "core/ReportTextFile.h"

#include "platform/db/Table.h"
#include "platform/files/Files.h"
#include "platform/text/Numbers.h"
#include "support/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct WorkTable : db::Table {
    WorkTable() : Table(db::InMemory) {}

    db::Date DAT{this, "DAT", "Den"};
    db::Text NAC{this, "NAC", 30};
    db::Number KUS{this, "KUS", "Počet", "#,##0.00"};
    db::Flag PLA{this, "PLA"};
    // Twice the count; an empty count counts as zero, so this column has a value even in an empty
    // record.
    db::Calculated DVA{this, "DVA", [this] { return KUS * 2; }};

    db::Index byCount{this, "KUS", {KUS}};
};

struct ReportTextFile : testing::Test {
    QString written(ReportTextForm form = {}) {
        writeReportTextFile(rows, folder.filePath("report.txt"), form);
        return files::readText(folder.filePath("report.txt"));
    }

    QTemporaryDir folder;
    WorkTable rows;
};

TEST_F(ReportTextFile, QuotesValuesCodesLineBreaksAndLeavesEmptyOnesOut) {
    rows.append();
    rows.DAT = QDate(2013, 3, 5);
    rows.NAC = "Žebřík \"5%\"\r\n";
    rows.KUS = -1234.5;
    // Assigned on purpose: a flag set to false is written as "False", one never touched is left
    // empty.
    rows.PLA = false;
    rows.post();
    rows.append();
    rows.post();

    // A quote and a percent sign are doubled, a carriage return becomes %c and a line feed %n.
    // Doubling the percent sign keeps a typed "%n" apart from a line break. Each line also ends
    // with a delimiter.
    EXPECT_EQ(written(), QString(R"("Den","NAC","Počet","PLA","DVA",)"
                                 "\r\n"
                                 R"("05/03/2013","Žebřík ""5%%""%c%n","-1234.5","False","-2469",)"
                                 "\r\n"
                                 R"(,,,,"0",)"
                                 "\r\n"));
}

TEST_F(ReportTextFile, WritesALongTableInTheCursorsOrderAndLeavesTheCursorAlone) {
    constexpr int count = 2500;
    // Filled from 2500 down to 1, so that the order of the index differs from the order of entry.
    for (int pieces = count; pieces > 0; --pieces) {
        rows.append();
        rows.KUS = pieces;
        rows.post();
    }
    ASSERT_TRUE(rows.find(rows.byCount, 7));

    const QStringList lines = written({.delimiter = ';', .showsTitles = false}).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), count + 1);
    EXPECT_EQ(lines.first(), R"("DAT";"NAC";"KUS";"PLA";"DVA";)");
    EXPECT_EQ(lines.last(), R"(;;"2500";;"5000";)");
    // The writer has passed over all the records, yet the cursor is back on the one found before.
    EXPECT_EQ(rows.KUS, 7);
}

TEST_F(ReportTextFile, WritesNumbersInTheirGeneralFormWithAPoint) {
    // Includes negative zero and both sides of 1e15, where a general form may change its notation.
    const double numbers[] = {0, -0.0, 1, -1, 7, -7, 2500, -1234.5, 0.1, 1e15 - 1, -(1e15 - 1), 1e15, 1e20, 1.25e-7};
    QStringList expected;
    for (const double number : numbers) {
        rows.append();
        rows.KUS = number;
        rows.post();
        expected << '"' + text::general(number, text::Mark::Point) + '"';
    }
    QStringList lines = written({.showsTitles = false}).split("\r\n", Qt::SkipEmptyParts);
    // Without titles the first line is still a heading, made of the field names.
    lines.removeFirst();
    QStringList counts;
    // The third column is the count. Cutting at commas works because the two fields before it are
    // empty and the decimal mark is a point.
    for (const QString& line : lines)
        counts << line.section(',', 2, 2);
    EXPECT_EQ(counts, expected);
}

} // namespace
