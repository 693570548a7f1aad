/*
 * Checks how a printer is chosen for one document and how the default printers are set for good.
 * The print dialog is opened through the current DestinationChooser, and its result arrives in
 * chosen when it closes. A choice made there lasts for the run, while the settings window writes
 * to the owner record and the configuration file.
 */
#include "windows/core/PrintDialog.h"

#include "support/clerk/Clerk.h"

namespace {

struct ThreePrinters : print::Printers {
    QStringList names() const override { return {"Kancelář", "Sklad", "Účtenky"}; }
    QSizeF paper(int) const override { return {}; }
    void print(const print::Document&, int, int) override {}
};

} // namespace

struct PrinterChoice : ClerkTest {
    void openPrintDialog(int copies = 1) {
        // The count is captured by value because the dialog is still open when openPrintDialog
        // returns and its parameter is gone.
        keys.start([=, this] { chosen = print::DestinationChooser::current()->choose(copies); });
        keys.expectWindow("Nastavení tisku dokladu");
    }

    ThreePrinters printers;
    std::optional<print::Destination> chosen;
};

TEST_F(PrinterChoice, ThePrintDialogKeepsItsPrinterForThisRunOnly) {
    openPrintDialog(2);
    EXPECT_EQ(keys.field("Počet kopii tisku dokladu"), "2");
    // The typed digit replaces the 2 shown, so the result is 3 and not 23.
    keys.type("3");
    keys.press(Qt::Key_F12);
    keys.type("\n\n");
    keys.press(Qt::Key_Down);
    keys.screenshot("print-dialog");
    keys.press(Qt::Key_F8);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::tuple(chosen->copies, chosen->preview, chosen->printer), std::tuple(3, true, 2));
    // The file still names printer 1 although 2 was just chosen; the next dialog below
    // nevertheless starts with "Účtenky", which is index 2.
    EXPECT_EQ(IniPrepare(folder()).mainPrinter, 1);

    openPrintDialog();
    EXPECT_EQ(keys.field("Vybraná tiskárna"), "Účtenky");
    keys.press(Qt::Key_Escape);
    EXPECT_FALSE(chosen);
}

TEST_F(PrinterChoice, NoCopiesAreZeroAndAnUnknownPrinterIsTheDefaultOne) {
    station.configuration.mainPrinter = 7;
    openPrintDialog();
    keys.press(Qt::Key_Backspace);
    keys.press(Qt::Key_F8);
    ASSERT_TRUE(chosen);
    // With three printers the valid indexes are 0 to 2, so the configured 7 matches none and is
    // given back as -1. The emptied count becomes 0 rather than an error.
    EXPECT_EQ(std::tuple(chosen->copies, chosen->preview, chosen->printer), std::tuple(0, false, -1));
}

TEST_F(PrinterChoice, TheSettingsAreSavedInTheOwnerRecordAndTheFile) {
    keys.menu({"Nastavení", "Servis", "Nastavení zařízení"});
    keys.tabTo("Základní tiskárna");
    keys.press(Qt::Key_Up);
    keys.enter();
    keys.press(Qt::Key_Down);
    keys.screenshot("printer-settings");
    keys.pressButton("Ulož");
    expectMainWindow();

    const Vlastnik owner(database);
    EXPECT_EQ(owner.VLA_PR1.get(), 0);
    EXPECT_EQ(owner.VLA_PR2.get(), 2);
    // The running configuration and a fresh reading of the file must agree, so the change holds
    // both now and after a restart.
    for (const Configuration& saved : {station.configuration, IniPrepare(folder())})
        EXPECT_EQ(std::pair(saved.mainPrinter, saved.receiptPrinter), std::pair(0, 2));
}
