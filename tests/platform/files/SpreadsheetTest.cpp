/*
 * Writes spreadsheets to a temporary file and reads them back as one line of text a row, to check
 * cell types and the row limit.
 */
#include "platform/files/Spreadsheet.h"

#include "platform/files/Files.h"
#include "platform/text/Error.h"
#include "support/print/Printed.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// In the result, bars part the cells and texts stand in quotes, so '000123' is told from a number.
QStringList readBack(const files::Spreadsheet& spreadsheet) {
    const QTemporaryDir folder;
    files::replace(folder.filePath("a.xls"), spreadsheet.bytes());
    return spreadsheetRows(folder.filePath("a.xls"));
}

TEST(Spreadsheet, KeepsTheTypesOfCells) {
    files::Spreadsheet spreadsheet({"Kód", "Částka", "Dne"});
    spreadsheet.addRow({"000123", -12.25, QDate(2013, 3, 5)});
    // Text that looks like a formula stays text, and a whole number comes back as 0.0.
    spreadsheet.addRow({"=1+1", qint64(0), QDateTime(QDate(2024, 2, 29), QTime(12, 30))});
    // Empty text and a null both give a blank cell; true is stored as text.
    spreadsheet.addRow({"", QVariant(), true});

    EXPECT_THAT(readBack(spreadsheet),
                testing::ElementsAre("'Kód'|'Částka'|'Dne'", "'000123'|-12.25|2013-03-05 00:00:00",
                                     "'=1+1'|0.0|2024-02-29 12:30:00", "||'True'"));
}

TEST(Spreadsheet, FillsTheFormatToItsLastRowAndRefusesOneMore) {
    // Long enough for the texts to span many records and for the container to need its master table.
    const QString padding(50, u'ř');
    files::Spreadsheet spreadsheet({"Text"});
    // The headings take the first row, so 65535 more fill the sheet's 65536.
    for (int row = 1; row < 65536; ++row)
        spreadsheet.addRow({padding + QString::number(row)});
    EXPECT_THROW(spreadsheet.addRow({"one more"}), Error);

    // The refused row must leave the sheet as it was, still readable and full.
    const QStringList rows = readBack(spreadsheet);
    EXPECT_EQ(rows.size(), 65536);
    EXPECT_EQ(rows.back(), "'" + padding + "65535'");
}

} // namespace
