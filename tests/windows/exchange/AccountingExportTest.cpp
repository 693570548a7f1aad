/*
 * Exports issued invoices of a period to a file for the accounting and checks the dialog that asks
 * for the dates and the batch number. The fixture stores one customer with one invoice and leaves
 * the dialog open, so each test begins inside it. The file name comes from the prepared answer of
 * the file dialog, and the written file is read back from the same path.
 */
#include "core/tables/Invoices.h"
#include "platform/files/Files.h"
#include "support/clerk/Clerk.h"

namespace {

struct AccountingExport : ClerkTest {
    AccountingExport() {
        addCustomer(database);
        FakNajemInt invoice(database);
        invoice.append();
        invoice.HLA_DO1 = "0000000005";
        invoice.HLA_ODB = "0000002";
        invoice.HLA_ODP = "001";
        // The date lies inside the period of 1 to 31 March that the export test enters, so this
        // invoice is in the batch.
        invoice.HLA_DAT = QDate(2024, 3, 14);
        invoice.HLA_DVS = QDate(2024, 3, 14);
        invoice.HLA_CUH = 1210;
        invoice.post();

        fileDialogs.answer = folder() + "/UNIX.DAV";
        keys.menu({"Export do účetnictví"});
        keys.expectWindow("Export do účetnictví");
    }

    AnsweredFileDialogs fileDialogs;
};

TEST_F(AccountingExport, WritesTheBatchOfThePeriodUnderTheNumberGiven) {
    EXPECT_EQ(keys.field("Číslo dávky "), "1");
    keys.screenshot("accounting-export");
    keys.fill("Export faktur vystavených od data", "01.03.2024");
    keys.fill("Export faktur vystavených do data", "31.03.2024");
    // An empty number is refused on leaving the field, even backwards, and the focus stays there.
    keys.fill("Číslo dávky ", "");
    keys.press(Qt::ShiftModifier | Qt::Key_Tab);
    keys.expectMessage(" Chybný formát dat ");
    EXPECT_EQ(keys.focused(), "Číslo dávky");

    keys.fill("Číslo dávky ", "12345");
    keys.press(Qt::Key_Return);
    EXPECT_EQ(keys.focused(), "Storno"); // it replaces a file: Enter reaches the cancelling button first
    EXPECT_LT(keys.control("Generuj").x(), keys.control("Storno").x()); // though it stands on the right

    // Five digits pass when the field is left; the limit of four is checked here, and the dialog
    // stays open for a correction.
    keys.pressButton("Generuj");
    keys.expectMessage("Číslo dávky může mít nejvýše 4 znaky.");
    keys.expectWindow("Export do účetnictví");
    EXPECT_EQ(keys.focused(), "Číslo dávky");

    keys.fill("Číslo dávky ", "77");
    keys.pressButton("Generuj");
    keys.expectMessage("Export dat ukončen.");
    expectMainWindow();
    // Latin-1 gives one character for each byte, so the size and the columns below are those of
    // the file itself.
    const QString line = QString::fromLatin1(files::read(*fileDialogs.answer));
    EXPECT_EQ(line.size(), 458);
    EXPECT_EQ(line.mid(0, 48), "14.03.2024  .  .    204     1  77     0000000005");
}

TEST_F(AccountingExport, EscDoesNotCloseAndStornoExportsNothing) {
    // The window must still be there after Escape; only the button closes it.
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Export do účetnictví");
    keys.pressButton("Storno");
    expectMainWindow();
    EXPECT_FALSE(QFile::exists(*fileDialogs.answer));
}

} // namespace
