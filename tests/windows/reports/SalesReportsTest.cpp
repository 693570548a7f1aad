/*
 * Checks two reports on shop sales, the margin check per customer and the sales of one customer's
 * branch by card. Both combine invoice headers, which name the customer, with journal rows, which
 * hold pieces and values; header() and journalRow() write the two sides, joined by the document
 * number. The fixture's rows are chosen so that a wrong range, period or kind of document would
 * change a printed sum. Each run goes from the menu through the dialog to a printout, which is
 * taken before the next run starts.
 */
#include "core/tables/Shop.h"
#include "core/tables/Stock.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"

#include <QFile>

using testing::ElementsAre;

namespace {

const QString novak = "0000002", dvorak = "0000003";

/// Shop invoices F1 (Novák) and F2 (Dvořák), Novák's credit note D1, and the journal rows of March that they hold:
/// 2 frames at stock 100 sold for 120 (margin 20), a prop at 50 for 75 (50), Dvořák's sale at 200 for 180 (-10),
/// Novák's prop taken back, and a row at 200 % of a document that is no invoice.
struct ShopSales : Clerk {
    explicit ShopSales(db::Engine engine = db::Engine::SQLite) : Clerk(engine) {
        station.configuration.personalFolder = folder();
        addItem(database, {.card = "100001"});
        addItem(database, {.card = "100002", .name = "Stojka"});
        addCustomer(database);
        addCustomer(database, {.code = dvorak, .name = "Stavby Dvořák"});
        header(Faktury(database), "F1", novak);
        header(Faktury(database), "F2", dvorak);
        header(Dobropisy(database), "D1", novak);
        journalRow("F1", "004", "100001", -2, -100, -120);
        journalRow("F1", "004", "100002", -1, -50, -75);
        journalRow("F2", "104", "100001", -1, -200, -180);
        journalRow("D1", "008", "100002", 1, 50, 75);
        journalRow("X9", "004", "100001", -1, -10, -30);
        // Dated in April, this row must stay out of the reports for March, where it would add 500
        // to Novák's sales.
        journalRow("F1", "004", "100001", -5, -100, -500, {2024, 4, 1});
    }

    // A forwarding reference lets the constructor pass temporary tables. The invoice and credit
    // note tables both have the fields set here.
    template <class Header>
    void header(Header&& invoice, const QString& number, const QString& customer) {
        invoice.append();
        invoice.HLA_DO1 = number;
        invoice.HLA_ODB = customer;
        invoice.HLA_ODP = QString("001");
        invoice.post();
    }

    // The values are those of the whole row, not of one piece, and the sign follows the stock:
    // goods sold are negative, goods taken back positive. The reports print sales as positive, so
    // -2, -100 and -120 show as 2, 100,00 and 120,00.
    void journalRow(const QString& document, const QString& operation, const QString& card, double count,
                    double stockValue, double saleValue, QDate date = {2024, 3, 10}) {
        Denik row(database);
        row.append();
        row.DEN_DAT = date;
        row.DEN_DOK = document;
        row.DEN_OPE = operation;
        row.DEN_KAV = card;
        row.DEN_IND = QString("01");
        row.DEN_KUS = count;
        row.DEN_HNC = stockValue;
        row.DEN_HPC = saleValue;
        row.post();
    }

    void period() { keys.type("1.3.2024\n31.3.2024\n"); }

    /// The choice is the n-th range, its bounds typed over the defaults.
    void marginCheck(int range, const QStringList& bounds) {
        keys.menu({"Sestava kontroly marží"});
        keys.expectWindow("Sestava kontroly marží");
        period();
        // Moves from the first choice to the wanted one: 0 asks for margins above a bound, 1 for
        // those between two bounds, 2 for those below one.
        keys.press(Qt::Key_Down, range);
        keys.enter();
        for (const QString& bound : bounds) {
            // Selects the value offered, so that typing replaces it and does not add to it.
            keys.press(Qt::CTRL | Qt::Key_A);
            keys.enter(bound);
        }
    }

    // Leaves out the title; the captions remain as the first row.
    QStringList marginRows() { return printouts.take().lines().mid(1); }

    Printouts printouts;
};

struct SalesReports : testing::TestWithParam<db::Engine>, ShopSales {
    SalesReports() : ShopSales(GetParam()) {}
};
ON_BOTH_ENGINES(SalesReports);

// Above 0 Novák has the rows of 20 % and 50 %. Their sums are 150 and 195, and (195 - 150) / 150 =
// 30 %, so the margin comes from the sums and is not the mean of 35. The credit note is not
// deducted, which would leave 100 and 120. Row X9 belongs to no invoice, and Dvořák's row lies
// below the bound.
TEST_P(SalesReports, TheMarginCheckSumsTheInvoicedRowsInTheRangePerCustomer) {
    marginCheck(0, {"0"});
    // The space ticks the export, whose spreadsheet is read below; the later runs type the same
    // three Enters without it.
    keys.type("\n ");
    keys.screenshot("margin-check-dialog");
    keys.type("\n\n");
    const Printed above = printouts.take();
    EXPECT_THAT(above.lines(),
                ElementsAre("Sestava kontroly marží za prodej od 01.03.2024 do 31.03.2024",
                            "Odběratel | Cel. Nc | Cel. PC | Marže v %", "Stavby Novák | 150,00 | 195,00 | 30,00"));
    // The sheet is printed in landscape.
    EXPECT_EQ(above.document.paper.width() > above.document.paper.height(), true);
    above.screenshot("margin-check");
    EXPECT_THAT(
        spreadsheetRows(folder() + "/Sestava Marží k 15.03.2024.xls"),
        ElementsAre("'SES_ODB'|'SES_CNC'|'SES_CPC'|'SES_MAR'|'SES_NAC'", "'0000002'|150.0|195.0|30.0|'Stavby Novák'"));
    EXPECT_TRUE(QFile::exists(folder() + "/SestMarziPol.txt"));

    // A margin of exactly 20 lies within 20 and 20.
    marginCheck(1, {"20", "20"});
    keys.type("\n\n\n");
    EXPECT_THAT(marginRows(),
                ElementsAre("Odběratel | Cel. Nc | Cel. PC | Marže v %", "Stavby Novák | 100,00 | 120,00 | 20,00"));
    // Below 0 only Dvořák's row is left: (180 - 200) / 200 = -10 %.
    marginCheck(2, {"0"});
    keys.type("\n\n\n");
    EXPECT_THAT(marginRows(),
                ElementsAre("Odběratel | Cel. Nc | Cel. PC | Marže v %", "Stavby Dvořák | 200,00 | 180,00 | -10,00"));
}

TEST_P(SalesReports, ABoundThatIsNoWholeNumberKeepsTheDialogOpen) {
    // Only the lower bound is entered, which leaves the focus in the upper one with its default
    // still there.
    marginCheck(1, {"10"});
    // Empties the field, and an empty bound counts as a wrong format once Start is pressed.
    keys.press(Qt::Key_Backspace, 3);
    keys.pressButton("Start");
    keys.expectMessage(" Chybný formát dat ");
    EXPECT_EQ(keys.focused(), "% do");
    keys.expectWindow("Sestava kontroly marží");
    // Escape does not close the dialog at this point, so the bound can still be put right.
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Sestava kontroly marží");
    // The field is empty, so nothing has to be selected first. Between 10 and 40 lies the row of
    // 20 %, while the one of 50 % is out.
    keys.type("40");
    keys.pressButton("Start");
    EXPECT_THAT(marginRows(),
                ElementsAre("Odběratel | Cel. Nc | Cel. PC | Marže v %", "Stavby Novák | 100,00 | 120,00 | 20,00"));
}

// With the credit note the prop comes to 1 - 1 = 0 pieces and 50 - 50 = 0 in value. It keeps its
// line, and its margin is printed as 0,00 although there is no stock value to divide by.
TEST_P(SalesReports, TheSalesOfABranchAreLessItsCreditNotesWhenTheyAreIncluded) {
    keys.menu({"Sestava prodeje za odběratele "});
    keys.expectWindow("Položková sestava prodeje odběratele");
    period();
    keys.type(novak + "\n001\n\n \n");
    keys.screenshot("sales-by-customer-dialog");
    keys.enter();
    const Printed sales = printouts.take();
    EXPECT_THAT(sales.lines(),
                ElementsAre("Sestava prodeje za odběratele Stavby Novák za prodej od 01.03.2024 do "
                            "31.03.2024",
                            "Karta | Název položky | Kusy | Cel. Nc | Cel. PC | Marže v %",
                            "100001 | Rám lešení | 2 | 100,00 | 120,00 | 20,00",
                            "100002 | Stojka | 0 | 0,00 | 0,00 | 0,00", "Celkem za sestavu | 100,00 | 120,00"));
    sales.screenshot("sales-by-customer");
    // SES_PC1 is the sale value of one piece, 120 / 2 = 60; with 0 pieces that cell is left blank.
    EXPECT_THAT(spreadsheetRows(folder() + "/Prodej za odbaratele k 15.03.2024.xls"),
                ElementsAre("'SES_KAV'|'SES_NAC'|'SES_NCC'|'SES_PCC'|'SES_MAR'|'SES_PC1'|'SES_KUS'",
                            "'100001'|'Rám lešení'|100.0|120.0|20.0|60.0|2.0", "'100002'|'Stojka'|0.0|0.0|0.0||0.0"));

    keys.menu({"Sestava prodeje za odběratele "});
    period();
    // The space falls one box earlier than in the first run and leaves the credit note out: the
    // prop is back at 1 piece for 75, and the total is 120 + 75 = 195.
    keys.type(novak + "\n001\n \n\n\n");
    EXPECT_THAT(printouts.take().lines().mid(2),
                ElementsAre("100001 | Rám lešení | 2 | 100,00 | 120,00 | 20,00",
                            "100002 | Stojka | 1 | 50,00 | 75,00 | 50,00", "Celkem za sestavu | 150,00 | 195,00"));
}

TEST_P(SalesReports, TheBranchIsPickedAmongTheCustomersAndNeedsACustomer) {
    keys.menu({"Sestava prodeje za odběratele "});
    // No Enter after the second date: the click goes straight to the branch and leaves the
    // customer empty.
    keys.type("1.3.2024\n31.3.2024");
    keys.click("-");
    // A branch means nothing without its customer, so the code is wiped and the focus sent back to
    // the customer field. An Enter on that empty field opens the customer list.
    keys.enter("001");
    EXPECT_EQ(keys.focused(), "Kód odběratele  (pobočky )");
    EXPECT_EQ(keys.field("-"), "");
    keys.enter();
    keys.expectWindow("Přehled odběratelů");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Kód odběratele  (pobočky )");

    keys.enter(dvorak);
    // The code 000 leaves the field empty, whereas the unknown 9 further on opens the list of
    // branches.
    keys.enter("000");
    EXPECT_EQ(keys.field("-"), "");
    keys.click("-");
    keys.enter("9");
    keys.expectWindow("Přehled distr. míst ");
    keys.enter();
    EXPECT_EQ(keys.field("-"), "001");
    keys.type("\n\n\n");
    EXPECT_THAT(printouts.take().lines().mid(2), ElementsAre("100001 | Rám lešení | 1 | 200,00 | 180,00 | -10,00",
                                                             "Celkem za sestavu | 200,00 | 180,00"));
}

TEST(SalesReportPages, LongReportsGoOnOnFurtherPages) {
    ShopSales clerk;
    // Each round adds a customer with one invoice for the margin check, and a card sold on F1 for
    // the sales report. Two digits from 10 to 89 keep customer codes at seven characters and card
    // numbers at six.
    for (int number = 10; number < 90; ++number) {
        const QString customer = "00000" + QString::number(number);
        const QString card = "2000" + QString::number(number);
        addCustomer(clerk.database, {.code = customer, .name = "Stavby " + customer});
        clerk.header(Faktury(clerk.database), "G" + customer, customer);
        clerk.journalRow("G" + customer, "004", "100001", -1, -10, -12);
        addItem(clerk.database, {.card = card, .name = "Trubka " + card});
        clerk.journalRow("F1", "004", card, -1, -10, -12);
    }
    clerk.marginCheck(0, {"0"});
    clerk.keys.type("\n\n\n");
    const Printed margins = clerk.printouts.take();
    EXPECT_EQ(margins.pageCount(), 3);
    // The second page goes straight on with a customer and does not repeat the captions.
    EXPECT_EQ(margins.lines(2).at(0), "Stavby 0000046 | 10,00 | 12,00 | 20,00");
    margins.screenshot("margin-check-pages");

    clerk.keys.menu({"Sestava prodeje za odběratele "});
    clerk.period();
    clerk.keys.type(novak + "\n001\n\n\n\n");
    const Printed sales = clerk.printouts.take();
    EXPECT_EQ(sales.pageCount(), 2);
    // The frames bring 100 and 120, the prop cancels out against its credit note, and 80 cards at
    // 10 and 12 add 800 and 960.
    EXPECT_EQ(sales.lines().last(), "Celkem za sestavu | 900,00 | 1080,00");
    sales.screenshot("sales-by-customer-pages");
}

/// A sale invoice of the rental store posts to its own journal and keeps its header apart, so neither report
/// finds it.
TEST(SalesReportsOnSaleInvoices, FindNothing) {
    Clerk clerk;
    Printouts printouts;
    addCustomer(clerk.database);
    FakOdpro invoice(clerk.database);
    invoice.append();
    invoice.HLA_DO1 = QString("0000000001");
    invoice.HLA_ODB = novak;
    invoice.HLA_ODP = QString("001");
    invoice.post();
    // Number, customer, branch and operation are of the kind the reports look for, and the row
    // would show a margin of (150 - 100) / 100 = 50 %. Only the tables differ from those of
    // ShopSales.
    DenikPujc row(clerk.database);
    row.append();
    row.DEN_DAT = QDate(2024, 3, 15);
    row.DEN_DOK = QString("0000000001");
    row.DEN_OPE = QString("004");
    row.DEN_KAV = QString("100001");
    row.DEN_KUS = -1.0;
    row.DEN_HNC = -100.0;
    row.DEN_HPC = -150.0;
    row.post();

    clerk.keys.menu({"Sestava kontroly marží"});
    clerk.keys.pressButton("Start");
    clerk.keys.expectMessage("Zadání nesplňuje žádný záznam");
    clerk.keys.menu({"Sestava prodeje za odběratele "});
    // The two leading Enters keep the dates that the dialog offers.
    clerk.keys.type("\n\n" + novak + "\n001\n\n\n\n");
    clerk.keys.expectMessage("Zadání nesplňuje žádný záznam");
    clerk.expectMainWindow();
    EXPECT_TRUE(printouts.jobs.empty());
}

} // namespace
