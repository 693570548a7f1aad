/*
 * Drives the credit note window by keystrokes and compares what the journal, the note's header and
 * the printout hold afterwards. The fixture seeds a customer, a stock card and a fee that is no
 * stock item. Its helpers expect the right window in front, so openList() comes before
 * startCreditNote(), and that before addLine() or correct(). A corrected line reaches the journal
 * as a row with the difference, and the header can be totalled again from those rows. Every test
 * runs on SQLite and on PostgreSQL and ends with an audit of the database.
 */
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/Shop.h"
#include "platform/text/Numbers.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "support/print/Printed.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr auto creditNoteList = "Přehled vydaných dobropisů";
// The two spaces before the last word belong to the title; CustomerReads expects the same text.
constexpr auto creditNoteWindow = "Dobropis vydaný  odběrateli";
constexpr auto lineDialog = "Editace položky dobropisu";
const QString card = "100001", fee = "100002";

/// A customer priced from list "A", and a card that sells at 1000 without VAT.
struct CreditNoteKeys : ClerkTest, testing::WithParamInterface<db::Engine> {
    CreditNoteKeys() : ClerkTest(GetParam()) {
        addCustomer(database);
        addItem(database, {.card = card});
        addItem(database, {.card = fee, .name = "Doprava", .isStockItem = false});
    }
    // Runs after every test, so a test that writes to tables directly must still leave a database
    // in which audit() finds nothing.
    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    void openList() {
        keys.menu({"Doklady", "Dobropisy"});
        keys.expectWindow(creditNoteList);
    }
    void startCreditNote() {
        keys.press(Qt::Key_F2);
        keys.expectWindow(creditNoteWindow);
        keys.enter("0000002");
        keys.enter();
    }
    /// The percent, the unit price and the rate as the dialog offers them, then "Zapiš".
    void addLine(const QString& count, const QString& price = {}, const QString& item = card) {
        keys.press(Qt::Key_F2);
        keys.expectWindow(lineDialog);
        keys.enter(item);
        keys.enter("01");
        keys.enter(count);
        keys.screenshot("credit-note-line");
        keys.enter();
        // A bare Enter keeps the unit price the dialog proposes. For the fee, entered with count
        // 0, the typed price is the whole amount of the line.
        if (price.isEmpty())
            keys.enter();
        else
            keys.enter(price);
        keys.enter();
        keys.enter();
        keys.expectWindow(creditNoteWindow);
    }
    // Home or End picks the first or the last line. F4 then starts in the field that carries the
    // line's amount, the quantity for goods and the price for a line of count 0, so the same
    // keystrokes turn 3 pieces into 1 and a fee of 100 into 80.
    void correct(QKeyCombination row, const QString& typed) {
        keys.press(row);
        keys.press(Qt::Key_F4);
        keys.expectWindow(lineDialog);
        keys.enter(typed);
        keys.enter();
        keys.expectWindow(creditNoteWindow);
    }

    QStringList journal() { return rowsOf(Denik(database), {"DEN_OPE", "DEN_KUS", "DEN_HPC"}); }
    /// With the rounding difference to the cent.
    QStringList totals() {
        Dobropisy note(database);
        QStringList rows;
        for (const Dobropisy& row : db::each(note))
            rows << text::general(row.HLA_CUH) + '|' + text::fixed(row.HLA_FHV, 2) + '|' + text::general(row.HLA_Z22) +
                        '|' + text::general(row.HLA_D22);
        return rows;
    }
    QString number() {
        Dobropisy note(database);
        // last() is false while no note is stored; the empty string then shows a test that no
        // number was taken.
        return note.last() ? note.HLA_DO1.get() : QString();
    }

    Printouts printouts;
    GridReader grid{keys};
};

// The function returns the suffix of the test name, such as /SQLite. GoogleTest wants these
// suffixes unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CreditNoteKeys, testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),
                         [](const auto& engine) {
                             return engine.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
                         });

TEST_P(CreditNoteKeys, GoodsAndMoneyAreCreditedChangedPrintedAndTotalledAgain) {
    openList();
    startCreditNote();
    keys.screenshot("credit-note-new");
    addLine("3");
    addLine("0", "100", fee);
    correct(Qt::Key_Home, "1");
    correct(Qt::Key_End, "80");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("1", "0"));
    keys.screenshot("credit-note");

    keys.press(Qt::Key_F8);
    keys.expectWindow("Výběr typu dokladu pro tisk");
    keys.pressButton("Tisk");
    keys.expectWindow(creditNoteList);
    const Printed printed = printouts.take();
    printed.screenshot("credit-note-print");
    EXPECT_THAT(printed.lines().join('\n').toStdString(), HasSubstr("Rám lešení"));
    // A correction leaves the posted row alone and adds the difference: from 3 pieces to 1 is -2
    // and -2000, from 100 to 80 is -20.
    EXPECT_THAT(journal(), ElementsAre("008|3|3000", "208|0|100", "008|-2|-2000", "208|0|-20"));
    // The base is 1000 + 80 = 1080 and 21 % of it 226.80. Together that is 1306.80, so the note
    // closes at 1307 with 0.20 of rounding.
    EXPECT_THAT(totals(), ElementsAre("1307|0,20|1080|226,8"));
    keys.screenshot("credit-notes");

    // Lines posted behind the window's back are counted in.
    ASSERT_TRUE(ZapisSleva(station, {fee, "01", number(), JournalOperation::creditNoteDiscount, 10, 0, 21}));
    // Totals the header again from the journal: 1080 and the 10 just posted are 1090, with 228.90
    // of tax 1318.90, which closes at 1319 with 0.10 of rounding.
    keys.press(Qt::CTRL | Qt::Key_F12);
    keys.expectMessage("Hlavička dokladu rekonstruována");
    EXPECT_THAT(totals(), ElementsAre("1319|0,10|1090|228,9"));

    keys.press(Qt::Key_F4);
    keys.expectWindow(creditNoteWindow);
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("1", "0"));
    // A reopened note sums its journal rows by line: 3000 - 2000 for the goods, 100 - 20 + 10 for
    // the fee.
    EXPECT_THAT(grid.column("PC Celkem"), ElementsAre("1 000,00", "90,00"));
    keys.press(Qt::Key_Escape);
    keys.expectWindow(creditNoteList);
    // Opening the note and leaving it by Escape must not change its totals.
    EXPECT_THAT(totals(), ElementsAre("1319|0,10|1090|228,9"));
}

TEST_P(CreditNoteKeys, AMarkUpCustomerIsCreditedTheStockPriceWithItsMarkUp) {
    overwrite(Odberatele(database).EXT_KAL, QString("B"));
    openList();
    startCreditNote();
    EXPECT_TRUE(keys.shows("Přirážka v % k nákupní ceně") && keys.shows("Ceník prodejních cen bez DPH"));
    keys.fill("HLA_SLE", "25");
    addLine("2");
    addLine("0", "100", fee);
    keys.screenshot("credit-note-markup");
    correct(Qt::Key_Home, "1");
    correct(Qt::Key_End, "80");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(creditNoteList);
    // The price of 750 is 600 with the 25 % added, so 2 pieces make 1500 and the correction to 1
    // takes back 750. The fee's typed price gets no mark-up.
    EXPECT_THAT(journal(), ElementsAre("008|2|1500", "208|0|100", "008|-1|-750", "208|0|-20"));
    // 750 + 80 = 830 is taxed 174.30; the sum of 1004.30 closes at 1004, so the rounding is
    // negative here.
    EXPECT_THAT(totals(), ElementsAre("1004|-0,30|830|174,3"));
}

TEST_P(CreditNoteKeys, ACustomerWithoutASalePriceListIsGivenOneByTheNote) {
    overwrite(Odberatele(database).EXT_CEN, QString());
    openList();
    startCreditNote();
    keys.press(Qt::Key_F2); // without a list it takes no number
    keys.expectWindow(creditNoteWindow);
    EXPECT_TRUE(number().isEmpty());
    keys.fill("Ceník prodejních cen", "A");
    // The Tab leaves the field; the label of the price list is expected only after that.
    keys.type("\t");
    EXPECT_TRUE(keys.shows("Ceník prodejních cen bez DPH"));
    addLine("1");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(creditNoteList);
    // The list typed into the note is stored in its header and prices the card: 1000 and 21 % of
    // tax.
    EXPECT_THAT(rowsOf(Dobropisy(database), {"HLA_CEN", "HLA_CUH"}), ElementsAre("A|1210"));
}

/// Only the mark-up dialog looks the variant up on a double click.
TEST_P(CreditNoteKeys, ADoubleClickOnTheVariantLooksItUpOnlyByMarkUp) {
    openList();
    for (const QString calculation : {"A", "B"}) {
        overwrite(Odberatele(database).EXT_KAL, calculation);
        startCreditNote();
        keys.press(Qt::Key_F2);
        keys.expectWindow(lineDialog);
        keys.enter(card);
        keys.doubleClick(keys.control("DOK_IND"), {5, 5});
        // With "A" no lookup may open, so the line dialog must still be in front; with "B" the
        // overview of purchase prices has to be closed first.
        if (calculation == "B") {
            keys.expectWindow("Přehl. nák. cen");
            keys.press(Qt::Key_Escape);
        }
        keys.expectWindow(lineDialog);
        keys.press(Qt::Key_Escape);
        keys.press(Qt::Key_Escape);
        keys.expectWindow(creditNoteList);
    }
}

/// Up and Down in the quantity step it as its spin buttons do: no further up than the shop holds, and not below 0.
TEST_P(CreditNoteKeys, UpAndDownStepTheQuantityWithinTheShopsStock) {
    const QString held = "100003";
    addItem(database, {.card = held, .name = "Podlaha", .shopStock = 2});
    openList();
    startCreditNote();
    keys.press(Qt::Key_F2);
    keys.expectWindow(lineDialog);
    keys.enter(held);
    keys.enter("01");
    // Three presses are more than the stock of 2, so the last ones run against the limit: Up stops
    // at 2, and Down from there stops at 0.
    keys.press(Qt::Key_Up, 3);
    EXPECT_EQ(keys.field("Počet kusů"), "2");
    keys.press(Qt::Key_Down, 3);
    EXPECT_EQ(keys.field("Počet kusů"), "0");
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    keys.expectWindow(creditNoteList);
}

} // namespace
