/*
 * Opens the credit note overview, chooses order and print setup, and checks that both reach the
 * printout, or that none is made. The path runs through two dialogs: the first sets the order, and
 * its Start leads to the second, which sets preview, copies and printer.
 */
#include "support/clerk/Clerk.h"
#include "support/print/Printed.h"
#include "windows/reports/InvoiceOverviews.h"

namespace {

struct CreditNoteOverviewCommand : ClerkTest {
    CreditNoteOverviewCommand() {
        station.configuration.personalFolder = folder();
        addCustomer(database);
        addCustomer(database, {.code = "0000003", .name = "Stavby Dvořák"});
        addItem(database);
        const QDate today(2024, 3, 15);
        // Number and customer run in opposite directions, so the two orders cannot give the same
        // list: by customer, note 2 comes first.
        for (const auto& [number, customer] : {std::pair("0000000001", "0000003"), {"0000000002", "0000002"}}) {
            addCreditNote(database, {.number = number, .customer = customer, .issued = today});
            addCreditRow(database, {.note = number, .posted = today});
        }
    }

    void openOverview() {
        keys.start([this] { showCreditNoteOverview(&mainWindow); });
        keys.expectWindow("Sestava přehledu dokladů");
    }

    Printouts printouts;
};

TEST_F(CreditNoteOverviewCommand, TheOrderAndTheSetupReachTheReport) {
    openOverview();
    EXPECT_EQ(keys.field("Setřízeno dle císla dokladu"), "Ano");
    keys.click("Setřízeno dle odběratele");
    keys.screenshot("credit-note-overview-dialog");
    keys.pressButton("Start");
    keys.expectWindow("Nastavení tisku sestavy");
    EXPECT_EQ(keys.field("Náhled před tiskem"), "Ano");
    EXPECT_EQ(keys.field("Počet kopií"), "1");
    keys.screenshot("report-setup");
    keys.press(Qt::Key_F8);
    const Printed previewed = printouts.take();
    EXPECT_TRUE(previewed.destination.preview);
    // Ordered by customer, the report adds a total for each of the two.
    EXPECT_EQ(previewed.lines().filter("Celkem odběratel").size(), 2);
    const QStringList lines = previewed.lines();
    EXPECT_LT(lines.indexOf(previewed.lineWith("0000000002")), lines.indexOf(previewed.lineWith("0000000001")));

    openOverview();
    // The order is not chosen again here, and the customer totals are gone: the earlier choice was
    // not carried over.
    keys.pressButton("Start");
    keys.expectWindow("Nastavení tisku sestavy");
    keys.type("2");
    keys.click("Tisk na tiskárnu");
    keys.pressButton("Tisk");
    const Printed printed = printouts.take();
    EXPECT_FALSE(printed.destination.preview);
    EXPECT_EQ(printed.destination.copies, 2);
    EXPECT_EQ(printed.lines().filter("Celkem odběratel").size(), 0);
    expectMainWindow();
}

TEST_F(CreditNoteOverviewCommand, EnterLeadsToTiskAndEscPrintsNothing) {
    openOverview();
    keys.pressButton("Start");
    keys.expectWindow("Nastavení tisku sestavy");
    keys.press(Qt::Key_Return, 3);
    // Enter alone gets as far as the button without pressing it, so Escape can still leave with
    // nothing printed.
    EXPECT_EQ(keys.focused(), "Tisk");
    keys.press(Qt::Key_Escape);
    EXPECT_TRUE(printouts.jobs.empty());
    expectMainWindow();
}

} // namespace
