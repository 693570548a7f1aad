/*
 * Prints a sale invoice and a credit note through their selection dialogs and checks which
 * documents come out and in how many copies. The fixture stores one document of each kind, leaves
 * its table objects on them and passes them with the lines to the print functions. Each call also
 * gets a callback that stands for loading the lines: it counts its calls and fails when mode is
 * empty.
 */
#include "windows/invoicing/TradePrints.h"

#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "support/clerk/Clerk.h"
#include "support/print/Printed.h"

namespace {

constexpr auto selection = "Výběr typu dokladu pro tisk";

struct TradePrints : ClerkTest {
    TradePrints() {
        addCustomer(database);
        addItem(database);
        addSaleInvoice(database, {.base22 = 2000, .tax22 = 420});
        addCreditNote(database, {.base22 = -2000, .tax22 = -420});
        invoice.find(invoice.DO1, "0000000007");
        note.find(note.DO1, "0000000007");
        lines.append();
        lines.DOK_KAV = "100001";
        lines.DOK_IND = "01";
        lines.DOK_NAZ = "Rám lešení";
        lines.DOK_KUS = 2;
        lines.DOK_PCC = 2000;
        lines.DOK_DAN = 21;
        lines.post();
    }

    void printInvoice() {
        // The call goes through keys.start because the dialog has to be driven before the function
        // can return its result, which is why that result is kept in a member. The comma counts
        // the load, then returns the mode.
        keys.start(
            [this] { printed = printSaleInvoice(&mainWindow, invoice, lines, [this] { return ++loads, mode; }); });
        keys.expectWindow(selection);
    }
    void printCreditNote() {
        // The leading :: is needed, as this method hides the free function of the same name.
        keys.start([this] { printed = ::printCreditNote(&mainWindow, note, lines, [this] { return ++loads, mode; }); });
        keys.expectWindow(selection);
    }

    /// The title of each printout taken, with its copies.
    std::vector<std::pair<QString, int>> taken() {
        std::vector<std::pair<QString, int>> jobs;
        // Taking empties the queue, so the next call sees just the later prints.
        while (!printouts.jobs.empty()) {
            const Printed job = printouts.take();
            jobs.emplace_back(job.lines().front(), job.destination.copies);
        }
        return jobs;
    }

    FakOdpro invoice{database};
    Dobropisy note{database};
    DocumentLines lines;
    Printouts printouts;
    std::optional<PriceMode> mode = PriceMode::WithoutVat;
    int loads = 0;
    std::optional<bool> printed;
};

using Jobs = std::vector<std::pair<QString, int>>;

TEST_F(TradePrints, TheSaleInvoiceAndItsDeliveryNoteComeInTheirCopies) {
    printInvoice();
    EXPECT_EQ(keys.field("Počet tisků faktury"), "3");
    EXPECT_EQ(keys.field("Počet tisků dodacího listu"), "1");
    keys.screenshot("sale-print-selection");
    keys.press(Qt::Key_F8);
    EXPECT_EQ(printed, true);
    EXPECT_EQ(taken(), (Jobs{{"Daňový doklad - Faktura", 3}, {"Dodací list - odprodej z pronájmu", 1}}));

    printInvoice();
    // Enter moves on to the delivery note's count. A document with 0 copies is left out.
    keys.enter("0");
    keys.type("2");
    keys.press(Qt::Key_F8);
    EXPECT_EQ(taken(), (Jobs{{"Dodací list - odprodej z pronájmu", 2}}));

    printInvoice();
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(printed, false);
    // Two loads for three dialogs: the cancelled one asks for none, and an invoice shares its load
    // with its delivery note.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(taken().empty());
}

TEST_F(TradePrints, WithoutItsLinesNothingIsPrinted) {
    // The load is still tried once, after F8, and its empty answer ends the printing with false.
    mode.reset();
    printInvoice();
    keys.press(Qt::Key_F8);
    EXPECT_EQ(printed, false);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(taken().empty());
}

TEST_F(TradePrints, TheCreditNoteAndItsConfirmationComeInTheirCopies) {
    printCreditNote();
    EXPECT_EQ(keys.field("Počet tisků dobropisu"), "3");
    EXPECT_EQ(keys.field("Počet tisků příjemky na sklad"), "0");
    EXPECT_EQ(keys.field("Počet tisků potvrzení příjmu"), "1");
    keys.press(Qt::Key_F8);
    EXPECT_EQ(taken(), (Jobs{{"Daňový doklad - Dobropis", 3}, {"Potvrzení přijetí dobropisu", 1}}));

    printCreditNote();
    // F12 turns the same selection into previews. The receipt stays out with its 0 copies, hence
    // two jobs.
    keys.press(Qt::Key_F12);
    keys.press(Qt::Key_F8);
    ASSERT_EQ(printouts.jobs.size(), 2);
    for (const Printed& job : printouts.jobs)
        EXPECT_TRUE(job.destination.preview);
}

} // namespace
