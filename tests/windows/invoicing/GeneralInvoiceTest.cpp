/*
 * Enters, copies, pays and prints invoices that have no tie to the stock, working through the
 * windows as a clerk would. The helpers open the list, start an invoice for the seeded customer
 * and add lines; invoices() and lines() then read the stored tables back as joined strings, so the
 * tests compare the database and not just the screen. Amounts are gathered by tax rate in the
 * header and the total is rounded to whole units, with the difference kept beside it. Every test
 * runs on both database engines, and a test that expects list must first have left the invoice
 * window.
 */
#include "core/RecordLocks.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "support/print/Printed.h"

#include <QComboBox>

using testing::ElementsAre;

namespace {

constexpr auto list = "Přehled obecných faktur  ( Faktury bez vazby na sklad )";
constexpr auto window = "Obecná faktura vydaná odběrateli";
constexpr auto lineDialog = "Editace položky faktury";

struct GeneralInvoiceKeys : ClerkTest, testing::WithParamInterface<db::Engine> {
    GeneralInvoiceKeys() : ClerkTest(GetParam()) { addCustomer(database); }

    void openList() {
        keys.press(Qt::SHIFT | Qt::Key_F11);
        keys.expectWindow(list);
    }
    void startInvoice() {
        keys.press(Qt::Key_F2);
        keys.expectWindow(window);
        keys.enter("0000002");
    }
    /// A counted line, whose total is the count times the price.
    void addCounted(const QString& text, const QString& count, const QString& price, const QString& rate = {}) {
        // Leaves the rate as the dialog offers it when none is given, since entering an empty text
        // is then just Enter. With the fixture's settings that offer is 21.
        keys.press(Qt::Key_F2);
        keys.expectWindow(lineDialog);
        keys.type(text + '\t');
        keys.enter(count);
        keys.enter("ks");
        keys.enter(price);
        keys.enter(rate);
        // The next Enter stores the line only if the focus has reached this button, so a changed
        // field order fails here and not somewhere later.
        EXPECT_EQ(keys.focused(), "Zapiš");
        keys.enter();
        keys.expectWindow(window);
    }
    /// A line of count 0, whose total is typed.
    void addTotal(const QString& text, const QString& total, const QString& rate) {
        keys.press(Qt::Key_F2);
        keys.type(text + '\t');
        keys.enter("0");
        // A count of 0 skips the unit and the unit price and goes straight to the line's total.
        EXPECT_EQ(keys.focused(), "Celkem za pol.");
        keys.enter(total);
        keys.enter(rate);
        keys.enter();
        keys.expectWindow(window);
    }
    // After the number come the bases at 0, 15 and 21 %, the taxes at 15 and 21 %, the closing
    // total and its rounding; the last three are the currency, its rate and the paid mark.
    QStringList invoices() {
        return rowsOf(FakVolHla(database), {"HLA_DO1", "HLA_Z00", "HLA_Z05", "HLA_Z22", "HLA_D05", "HLA_D22", "HLA_CUH",
                                            "HLA_FHV", "HLA_MEN", "HLA_KUR", "HLA_PLA"});
    }
    QStringList lines() { return rowsOf(FakVolPol(database), {"FAP_DO1", "FAP_KUS", "FAP_PC1", "FAP_PCC", "FAP_DPH"}); }

    Printouts printouts;
    GridReader grid{keys};
};
INSTANTIATE_TEST_SUITE_P(, GeneralInvoiceKeys, testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),
                         [](const auto& engine) {
                             return engine.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
                         });

TEST_P(GeneralInvoiceKeys, AnInvoiceIsWrittenChangedCopiedAndPaidByKeys) {
    openList();
    startInvoice();
    addCounted("Doprava na stavbu", "2,5", "100");
    addTotal("Montáž lešení", "1000", "15");
    addCounted("Pronájem jeřábu", "1", "300", "0");
    // The window shows the sum before rounding: 300 without tax, 1000 + 150 and 250 + 52.50.
    EXPECT_EQ(keys.field("Celkem v PC s DPH"), "1 752,50");
    keys.screenshot("general-invoice");
    // A rate that is none of the current ones is refused where it is typed.
    keys.press(Qt::Key_F2);
    keys.screenshot("general-invoice-line");
    keys.type("Chyba\t");
    keys.enter("1");
    keys.enter("ks");
    keys.enter("10");
    keys.enter("7");
    keys.expectMessage("Daň může nabývat pouze hodnot 0,15,21%");
    // The refused line is dropped with its dialog; the stored totals below contain nothing of its
    // 10.
    keys.press(Qt::Key_Escape);
    keys.expectWindow(window);
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    const QString first = "0013000001";
    // 1752.50 closes at 1752, hence the rounding of -0.5. After the change below, 1737.50 closes
    // at 1738 with +0.5: both halves go to the even number.
    EXPECT_THAT(invoices(), ElementsAre(first + "|300|1000|250|150|52,5|1752|-0,5|CZK|1|"));

    // A change moves the line's amounts into the class of its new rate; reopening takes no terms of the branch.
    const QStringList terms{"HLA_CEN", "HLA_DSP", "HLA_FUH", "HLA_DZP"};
    EXPECT_THAT(rowsOf(FakVolHla(database), terms), ElementsAre("A|29.03.2024|2|15.03.2024"));
    // The branch gets other terms while the invoice is closed, so a reopening that read them again
    // would show in the second comparison of terms.
    overwrite(OdbPob(database).POS_SPL, 30.0);
    overwrite(OdbPob(database).POS_FUH, QString("1"));
    keys.press(Qt::Key_F4);
    keys.expectWindow(window);
    // No row is picked first, so F4 opens the first line, the 250 at 21 %.
    keys.press(Qt::Key_F4);
    keys.expectWindow(lineDialog);
    keys.fill("Sazba DPH %", "15");
    keys.pressButton("Zapiš");
    keys.press(Qt::Key_Escape);
    // The 250 has moved from the 21 % class to the 15 % one: 1000 + 250 = 1250 with 187.50 of tax,
    // and nothing is left at 21 %.
    EXPECT_THAT(invoices(), ElementsAre(first + "|300|1250|0|187,5|0|1738|0,5|CZK|1|"));
    EXPECT_THAT(rowsOf(FakVolHla(database), terms), ElementsAre("A|29.03.2024|2|15.03.2024"));

    // The copy takes the next number, all lines and the same class totals.
    keys.press(Qt::SHIFT | Qt::Key_F2);
    keys.expectWindow(window);
    keys.screenshot("general-invoice-copy");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    const QString second = "0013000002";
    EXPECT_THAT(invoices(), ElementsAre(first + "|300|1250|0|187,5|0|1738|0,5|CZK|1|",
                                        second + "|300|1250|0|187,5|0|1738|0,5|CZK|1|"));
    // A line row starts with the number of its invoice, so the filter finds the three copied
    // lines.
    EXPECT_EQ(lines().filter(second).size(), 3);
    // F2 makes an empty one again, and so does the button after it.
    keys.press(Qt::Key_F2);
    EXPECT_EQ(keys.field("Číslo odběratele"), "");
    keys.press(Qt::Key_Escape);
    keys.click("F2 Nový");
    EXPECT_EQ(keys.field("Číslo odběratele"), "");
    keys.press(Qt::Key_Escape);
    // Both empty invoices were left without a customer and are not stored.
    EXPECT_EQ(invoices().size(), 2);

    keys.press(Qt::Key_F10);
    keys.expectWindow("Nastavení měny");
    keys.type("E\t");
    keys.enter("25,5");
    keys.enter();
    keys.expectWindow(list);
    // The currency and its rate are set on the selected invoice, the copy; its amounts stay as
    // they were and are not converted.
    EXPECT_EQ(invoices().at(1), second + "|300|1250|0|187,5|0|1738|0,5|EUR|25,5|");

    keys.press(Qt::Key_F9);
    keys.press(Qt::Key_F2);
    keys.enter();
    keys.expectWindow("Přehled typu plateb");
    keys.enter();
    keys.enter("BV 17");
    keys.enter("14.3.2024");
    // Pays the whole rounded total in the invoice's currency, which is what turns the paid mark to
    // "Ano".
    keys.enter("1738");
    keys.enter();
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    EXPECT_EQ(grid.selected("HLA_PLA"), "Ano");

    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    // The second F8 confirms the print settings; it is pressed in their dialog, not in the list.
    keys.press(Qt::Key_F8);
    keys.expectWindow(list);
    EXPECT_EQ(printouts.take().lineWith("Celková částka zboží k úhradě"),
              "Celková částka zboží k úhradě | 1738,00 | EUR");
    keys.screenshot("general-invoice-list");
}

// The type chooses the revenue account, so the invoice does not go on without one.
TEST_P(GeneralInvoiceKeys, TheTypeIsChosenFromItsList) {
    openList();
    startInvoice();
    keys.tabTo("Typ");
    // The cast to a reference throws std::bad_cast if the control is no combo box, so the test
    // fails here instead of reading through a null pointer.
    const auto& types = dynamic_cast<QComboBox&>(keys.control("Typ"));
    EXPECT_THAT(QStringList({types.itemText(0), types.itemText(1), types.itemText(2)}), ElementsAre("1", "2", "3"));
    EXPECT_EQ(types.count(), 3);
    // Nothing is chosen yet, so Tab must not leave the field.
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(keys.focused(), "Typ");
    // The first Down chooses "1" and the second "2", the value stored at the end.
    keys.press(Qt::Key_Down, 2);
    keys.press(Qt::Key_Tab);
    EXPECT_NE(keys.focused(), "Typ");
    addCounted("Doprava", "1", "100");
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(rowsOf(FakVolHla(database), {"HLA_TYP"}), ElementsAre("2"));
}

TEST_P(GeneralInvoiceKeys, OnlyTheCalendarOfTheDueDateHasATitle) {
    openList();
    startInvoice();
    // The same lookup is opened from both date fields, and the title may appear for the due date
    // alone.
    for (const auto& [label, titled] : {std::pair{"Datum výdeje", false}, std::pair{"Datum splatn.", true}}) {
        keys.lookUp(label);
        EXPECT_EQ(keys.shows("Vyber datum"), titled) << label;
        keys.press(Qt::Key_Escape);
    }
    keys.expectWindow(window);
}

TEST_P(GeneralInvoiceKeys, InHouseInstallationsProposeTheZeroRateAndPrintAnInHouseInvoice) {
    // With 2 here the window shows the account code for rentals, a new line proposes 0 instead of
    // the 21 % of the other tests, and the printout has its own heading.
    station.configuration.userRequestType = 2;
    openList();
    startInvoice();
    EXPECT_TRUE(keys.shows("Kód účtu pro pronájem"));
    keys.press(Qt::Key_F2);
    keys.expectWindow(lineDialog);
    EXPECT_EQ(keys.field("Sazba DPH %"), "0");
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_F8);
    keys.expectWindow(list);
    // The invoice has no line, yet printing it gives it the first number.
    EXPECT_EQ(printouts.take().lineWith("VNITROPODNIKOVÁ"), "VNITROPODNIKOVÁ FAKTURA Č: 0013000001");
}

TEST_P(GeneralInvoiceKeys, TheOverviewOfAnotherPeriodLeavesTheListAsItWas) {
    openList();
    startInvoice();
    addCounted("Doprava", "1", "100");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    keys.menu({"Sestavy", "Přehled faktur"});
    // The invoice is dated 15 March 2024, so a period of two days in January leaves it out.
    keys.fill("Přehled dokl. vyst. od data", "01.01.2024");
    keys.fill("do data", "02.01.2024");
    keys.pressButton("Start");
    EXPECT_EQ(printouts.take().lineWith("0013000001"), "");
    keys.expectWindow(list);
    // The period restricts the overview and must not stay on the list, which still has to show the
    // invoice and open it.
    EXPECT_EQ(grid.rows().size(), 1);
    keys.press(Qt::Key_F4);
    keys.expectWindow(window);
    EXPECT_EQ(keys.field("Faktura číslo"), "0013000001");
    keys.press(Qt::Key_Escape);
}

// 5,850.50 at 21 % is taxed 1,228.605 and closes at 7,079: the rounding that adds up as printed is -0.11.
TEST_P(GeneralInvoiceKeys, TheListAndTheOverviewShowTheRoundingAsPrinted) {
    openList();
    startInvoice();
    // 2 × 2500 and 850.50 make the base of 5850.50.
    addCounted("Doprava", "2", "2500");
    addCounted("Montáž", "1", "850,50");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    EXPECT_EQ(grid.selected("Celkem PC"), "7 079,00");
    EXPECT_EQ(grid.selected("Hal.vyr."), "-0,11");
    keys.screenshot("general-invoice-list-rounding");

    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_F8);
    // On paper 5850.50 + 1228.61 - 0.11 is exactly 7079.00; a rounding of -0.10 would leave the
    // printed sums a hundredth apart.
    EXPECT_EQ(printouts.take().lineWith("Haléřové vyrovnání"), "Haléřové vyrovnání | -0,11 | CZK");
    keys.menu({"Sestavy", "Přehled faktur"});
    keys.fill("Přehled dokl. vyst. od data", "01.03.2024");
    keys.fill("do data", "31.03.2024");
    keys.pressButton("Start");
    EXPECT_TRUE(printouts.take()
                    .lineWith("0013000001")
                    .endsWith("| 7079,00 | 0,00 | 5850,50 | 0,00 | 0,00 | 1228,61 | 0,00 | -0,11"));
    keys.expectWindow(list);
}

// Its lines take nothing from the price list, so an invoice whose price list is gone still opens and prints.
TEST_P(GeneralInvoiceKeys, AnInvoiceWithoutItsPriceListOpensAndPrints) {
    openList();
    startInvoice();
    addCounted("Doprava", "1", "100");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    // Changed after the invoice is stored, so that it is the opening and the printing that meet
    // the unknown list.
    overwrite(FakVolHla(database).HLA_CEN, QString("Z"));
    keys.press(Qt::Key_F4);
    keys.expectWindow(window);
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_F8);
    keys.expectWindow(list);
    EXPECT_NE(printouts.take().lineWith("Celková částka zboží k úhradě"), "");
}

TEST_P(GeneralInvoiceKeys, AnotherStationsInvoiceIsNeitherOpenedNorPrinted) {
    openList();
    startInvoice();
    addCounted("Doprava", "1", "100");
    // Printing works while nobody holds the invoice, so the refusals below come from the lock
    // alone.
    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_F8);
    keys.expectWindow(list);
    printouts.take();

    const auto other = secondStation();
    // The lock is held under the table's code and the invoice number, and the unlocking below must
    // name the same pair. Without the lock the loop would prove nothing, hence the assertion.
    ASSERT_TRUE(LockRecord(*other, "FAL", "0013000001"));
    for (const auto command : {Qt::Key_F4, Qt::Key_F8}) {
        keys.press(command);
        // The message ends with the name of the user who holds the lock, so only its beginning is
        // compared.
        EXPECT_THAT(keys.takeMessage().toStdString(), testing::StartsWith("Položka blokována uživatelem "));
        keys.expectWindow(list);
    }
    UnlockRecord(*other, "FAL", "0013000001");
    keys.press(Qt::Key_F4);
    keys.expectWindow(window);
    keys.press(Qt::Key_Escape);
}

} // namespace
