/*
 * Drives the delivery window by keystrokes through the import of lines by number from a dBase
 * table. The fixture writes that table into the import folder before a test starts and keeps its
 * bytes, so that a test can put a damaged copy in its place. The tests open a delivery, ask for
 * the number dialog with F9 and then compare the window, the list and the journal, which catches a
 * line that is shown but not booked as well as one that is booked but not shown.
 */
#include "exchange/DeliveryBasis.h"
#include "platform/files/Files.h"
#include "support/XBaseWriter.h"
#include "windows/warehouse/Storekeeper.h"

#include <QDir>
#include <QPushButton>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

const QString deliveryTitle = "Doklad příjemky od dodavate - příjem do majetku firmy";
const QString numberDialog = "Import dat z modulu \"Divozivov oda\"";

/// The price-calculation module has left the lines of two deliveries in the import folder.
struct BasisImport : Storekeeper {
    BasisImport() {
        station.configuration.importFolder = folder();
        // The P-8 row stands between the two P-7 rows, so an import that stops at the first
        // foreign number, or takes a block of neighbouring rows, gives a wrong result.
        basis = xBaseTable(basisColumns(), {basisRow(frame, "01", "4", "P-7"), basisRow(frame, "01", "9", "P-8"),
                                            basisRow(frame, "01", "2", "P-7")});
        files::replace(path(), basis);
    }

    QString path() const { return QDir(folder()).filePath(basisFileName); }

    /// F9 in the delivery window, up to the import.
    void importNumber(const QString& number) {
        keys.press(Qt::Key_F9);
        keys.expectWindow(numberDialog);
        keys.type(number);
        keys.pressButton("Import");
    }

    QByteArray basis;
};

} // namespace

TEST_F(BasisImport, F9TakesTheLinesOfTheTypedNumberIntoTheDelivery) {
    startDocument(deliveries);
    // F9 is a key of the window, with no button on its bar.
    QStringList captions;
    for (const QPushButton* button : keys.front().findChildren<QPushButton*>())
        captions << button->text();
    EXPECT_THAT(captions, Not(Contains("F9 Import")));
    keys.press(Qt::Key_F9);
    keys.expectWindow(numberDialog);
    // Typed in lower case although the table holds "P-7"; the lines must be found all the same.
    keys.type("p-7\n");
    // The dialog starts an import, so Enter from the number reaches "Storno" first.
    EXPECT_EQ(keys.focused(), "Storno");
    keys.screenshot("basis-number");
    keys.pressButton("Import");

    keys.expectWindow(deliveryTitle);
    // The pieces keep the order of the table, and the 9 of P-8 stays out. The totals below follow
    // from 4 + 2 = 6 pieces: 6 x 600 = 3 600 in stock prices and 6 x 900 = 5 400 in sale prices.
    EXPECT_THAT(grid.column("DOK_KUS"), ElementsAre("4", "2"));
    EXPECT_THAT(grid.column("DOK_PC1"), ElementsAre("900,00", "900,00"));
    EXPECT_EQ(keys.field("Příjemka číslo"), firstNumber);
    EXPECT_EQ(keys.field("Celkem v NC"), "3 600,00");
    keys.screenshot("basis-imported");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(grid.selected("HLA_PCA"), "5 400,00");
    EXPECT_THAT(journal(), ElementsAre("001|4", "001|2"));

    // In the list F9 does nothing; only its button imports.
    keys.press(Qt::Key_F9);
    keys.expectWindow("Přehled příjmů od dodavatelů");
}

TEST_F(BasisImport, ACancelledNumberImportsNothing) {
    startDocument(deliveries);
    // Key_Enter merely selects the branch that presses "Storno"; it is not sent as a key.
    for (const auto cancel : {Qt::Key_Escape, Qt::Key_Enter}) {
        keys.press(Qt::Key_F9);
        keys.expectWindow(numberDialog);
        keys.type("P-7");
        if (cancel == Qt::Key_Escape)
            keys.press(Qt::Key_Escape);
        else
            keys.pressButton("Storno");
        keys.expectWindow(deliveryTitle);
    }
    keys.closeWindow();
    EXPECT_THAT(grid.rows(), IsEmpty());
    EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(BasisImport, ADamagedFileIsNamedAndNothingIsImported) {
    // A dBase header takes 32 bytes, 32 more for each column and one end mark. The record length
    // must agree with basisColumns(), or the cut below falls in another place.
    const int headerLength = 32 + 32 * int(basisColumns().size()) + 1, recordLength = 50;
    const auto changed = [this](int at, char byte) {
        QByteArray copy = basis;
        copy[at] = byte;
        return copy;
    };
    // Header numbers are little-endian: the record count starts at byte 4, the header length at 8
    // and the record length at 10. The cut copy ends 20 bytes into the third record, and the last
    // copy claims four records where three exist.
    const std::pair<const char*, QByteArray> damaged[] = {
        {"cut short", basis.first(headerLength + 2 * recordLength + 20)},
        {"a wrong record length", changed(10, char(recordLength + 1))},
        {"a wrong header length", changed(8, char(headerLength + 1))},
        {"a count past the end", changed(4, '\x04')},
    };
    // One delivery stays open for all the damaged files, so after each refusal the window must
    // still answer the next F9.
    startDocument(deliveries);
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        files::replace(path(), bytes);
        importNumber("P-7");
        EXPECT_THAT(keys.takeMessage().toStdString(), HasSubstr(("Soubor " + path() + " je poškozen").toStdString()));
        EXPECT_THAT(grid.rows(), IsEmpty());
    }
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(grid.rows(), IsEmpty());
    EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(BasisImport, WhileAnImportRunsTheWindowNeitherClosesNorPrints) {
    startDocument(deliveries);
    addLine(1);
    // The flag alone stands for a running import; no import is started here.
    data.importRunning = true;
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F8);
    keys.closeWindow();
    keys.expectWindow(deliveryTitle);
    keys.press(Qt::Key_F9);
    keys.expectMessage("Úloha importu spuštěna");

    // With the flag cleared, the same Esc closes the window. The empty print list at the end shows
    // that the F8 pressed meanwhile was dropped, not postponed.
    data.importRunning = false;
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Přehled příjmů od dodavatelů");
    EXPECT_TRUE(printouts.jobs.empty());
}
