/*
 * Runs the dialogs that ask how many copies of each document to print, on which printer, and
 * whether to preview. The fixture opens a dialog through keys.start and waits for its window; the
 * test fills it by keys, and the result arrives in chosen once it closes. A confirmed dialog gives
 * counts in the order of its fields, and a cancelled one gives an empty optional.
 */
#include "windows/core/PrintSelection.h"

#include "support/clerk/Clerk.h"

namespace {

// Stands in for the installed printers and prints nothing. A printer is reported by its index in
// names(), so "Sklad" is 1.
struct TwoPrinters : print::Printers {
    QStringList names() const override { return {"Kancelář", "Sklad"}; }
    QSizeF paper(int) const override { return {}; }
    void print(const print::Document&, int, int) override {}
};

} // namespace

struct PrintSelections : ClerkTest {
    template <class Dialog>
    void open() {
        keys.start([this] { chosen = Dialog(nullptr).choose(); });
        keys.expectWindow("Výběr typu dokladu pro tisk");
    }

    TwoPrinters printers;
    std::optional<PrintSelection::Chosen> chosen;
};

TEST_F(PrintSelections, AnInvoiceIsPrintedThriceWithOneDeliveryNoteUnlessTheCountsSayOtherwise) {
    open<TVyberTiskuForm>();
    keys.screenshot("sale-invoice-print");
    keys.pressButton("Tisk");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->copies, (std::vector{3, 1}));
    EXPECT_FALSE(chosen->preview);

    open<TVyberTiskuForm>();
    keys.enter("0");
    keys.enter("2");
    // The preview starts off, as the first run showed, so three presses take it on, off and on
    // again.
    keys.press(Qt::Key_F12);
    keys.press(Qt::Key_F12);
    keys.press(Qt::Key_F12);
    keys.press(Qt::Key_F8);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->copies, (std::vector{0, 2}));
    EXPECT_TRUE(chosen->preview);

    open<TVyberTiskuForm>();
    keys.press(Qt::Key_Escape);
    // The earlier result is still in chosen until this dialog closes; Escape has to replace it
    // with an empty value.
    EXPECT_FALSE(chosen);
}

TEST_F(PrintSelections, BlankCountsAreNoneAndOthersAreRefused) {
    open<TVyberTiskuDobForm>();
    keys.press(Qt::Key_Backspace);
    keys.press(Qt::Key_Tab);
    keys.type("x");
    keys.press(Qt::Key_F8);
    keys.expectMessage("Počet kopií \"x\" není celé číslo.");
    EXPECT_EQ(keys.focused(), "Počet tisků příjemky na sklad");
    // The first count was left blank and now reads as zero, while the refused "x" keeps the focus
    // in its own field.
    EXPECT_EQ(keys.field("Počet tisků dobropisu"), "0");
    keys.press(Qt::Key_Backspace);
    keys.press(Qt::Key_F8);
    ASSERT_TRUE(chosen);
    // Both emptied fields count as 0; the third was not touched and keeps its default of 1.
    EXPECT_EQ(chosen->copies, (std::vector{0, 0, 1}));
}

TEST_F(PrintSelections, TheChosenPrinterHoldsForTheRestOfTheRun) {
    open<TVyberTiskuForm>();
    keys.press(Qt::Key_Tab, 3);
    EXPECT_EQ(keys.focused(), "Vybraná tiskárna");
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_F8);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->printer, 1);
    EXPECT_EQ(station.configuration.mainPrinter, 1);
    open<TVyberTiskuDobForm>();
    // A different dialog class shows the choice, because it was written to the station's
    // configuration and not kept in the first dialog.
    EXPECT_EQ(keys.field("Vybraná tiskárna"), "Sklad");
    keys.press(Qt::Key_Escape);
}
