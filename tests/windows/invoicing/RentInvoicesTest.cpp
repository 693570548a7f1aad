/*
 * Makes, recomputes, pays and lists rent invoices for external and internal customers through
 * their windows. The fixture rents out ten pieces from 1 March, so the amounts follow from days,
 * pieces and price. makeInvoice() goes through the dialog, while storeInvoice() posts a ready
 * invoice directly for tests that need one only as a starting point. Both take the next number
 * from the counters the constructor sets, and stored() reads the external invoices back. Storing
 * from the dialog also prints, so a test that checks a later printout has to clear or take the
 * earlier jobs.
 */
#include "invoicing/Payments.h"
#include "invoicing/RentInvoice.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Faults.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rents.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "support/print/Printed.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr auto externalList = "Přehled vydaných faktur - vyúčtování nájmu za období externí firmy";
constexpr auto externalForm = "Tvorba nájemní faktury - externí";

/// Branch "001" of the customer has had ten pieces at 2 a day since 1 March; today is the 15th.
struct RentInvoiceKeys : ClerkTest {
    RentInvoiceKeys() {
        addCustomer(database);
        addItem(database, {.owned = 100});
        addRentalDocument(station, {.lines = {{"100001", 10}}});
        // Separate counters for the external and the internal invoices; from "0", the first
        // invoice of each kind gets number 1.
        overwrite(data.ffCiselnik.CIS_FAN, QString("0"));
        overwrite(data.ffCiselnik.CIS_FAI, QString("0"));
        overwrite(data.ffOdbPob.POS_CEN, QString("A"));
        // The rent price list, which a new invoice takes over as HLA_CEN; the list set above it is
        // for sales.
        overwrite(data.ffOdbPob.POS_CEP, QString("C"));
        overwrite(data.ffOdbPob.POS_FUH, QString("2"));
    }

    void openList(const QString& kind = "externí") { keys.menu({"Doklady", "Faktury pronájem " + kind}); }
    void startInvoice() {
        keys.press(Qt::Key_F2);
        keys.enter("0000002");
        keys.enter();
    }
    /// From 6 March: ten days, 200 without VAT.
    void makeInvoice() {
        // The tenth day is today, the 15th: 10 days × 10 pieces × 2 = 200, and 242 with 21 % of
        // tax.
        startInvoice();
        keys.fill("Fakturovat nájem od", "6.3.2024");
        keys.pressButton("Zapiš");
    }
    void storeInvoice(const SampleRentInvoice& sample = {}) {
        FakNajem invoice(database);
        fillRentInvoice(invoice, sample);
        FakturaNajem(station, invoice);
    }
    QStringList stored(const QStringList& fields) { return rowsOf(FakNajem(database), fields); }

    Printouts printouts;
    GridReader grid{keys};
};

TEST_F(RentInvoiceKeys, AnInvoiceIsMadeAndPaidInTwoParts) {
    openList();
    makeInvoice();
    keys.expectWindow(externalList);
    EXPECT_THAT(stored({"HLA_DO1", "HLA_NAC", "HLA_Z22", "HLA_CUH"}), ElementsAre("1|Stavby Novák|200|242"));
    keys.screenshot("rent-invoices");

    keys.press(Qt::Key_F9);
    keys.press(Qt::Key_F2);
    keys.enter();
    keys.expectWindow("Přehled typu plateb");
    keys.enter();
    keys.enter("BV 17");
    keys.enter("14.3.2024");
    // One short of the 242 due, so the invoice must stay unpaid until the second payment of 1.
    keys.enter("241");
    keys.screenshot("payment");
    EXPECT_EQ(keys.focused(), "Zapiš");
    keys.enter();
    EXPECT_THAT(stored({"HLA_PLA"}), ElementsAre(""));
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F9);
    keys.press(Qt::Key_F2);
    // Just the amount is filled in: the document, its date and the payment type are proposed from
    // the previous payment, as the two rows below show.
    keys.fill("Hrazená částka", "1");
    keys.pressButton("Zapiš");
    EXPECT_THAT(grid.rows(), ElementsAre("BV 17 | 14.03.2024 | 001 | 241,00 |  | 1 | 15.03.2024",
                                         "BV 17 | 14.03.2024 | 001 | 1,00 |  | 1 | 15.03.2024"));
    keys.screenshot("payments");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(grid.selected("HLA_PLA"), "Ano");
}

TEST_F(RentInvoiceKeys, F8KeepsTheOldPricesOfEachKindAndF4TakesTheNew) {
    openList();
    makeInvoice();
    keys.press(Qt::Key_Escape);

    // The price rises from 2 to 3 after the external invoice was made, so a printout shows which
    // of the two it was computed from.
    overwrite(data.ffSortiment.SOR_PC3, 3.0);
    openList("interní");
    startInvoice();
    keys.screenshot("internal-rent-invoice");
    keys.press(Qt::Key_F9);
    keys.screenshot("branch-pricing");
    // Changes to the page of discounts, where card 100001 gets 10 %.
    keys.press(Qt::CTRL | Qt::Key_Tab);
    keys.press(Qt::Key_F2);
    keys.enter("100001");
    keys.enter("10");
    keys.pressButton("Zapiš");
    keys.screenshot("branch-discounts");
    keys.press(Qt::Key_Escape);
    keys.fill("Fakturovat nájem od", "6.3.2024");
    keys.pressButton("Zapiš");
    // 3 less 10 % is 2.70, and times 10 pieces and 10 days it is 270. The number is 1 again, as
    // this kind has its own counter.
    EXPECT_THAT(rowsOf(FakNajemInt(database), {"HLA_DO1", "HLA_Z22"}), ElementsAre("1|270"));
    keys.press(Qt::Key_Escape);

    openList();
    // Drops the printouts of the two invoices made above, so that take() returns the one F8 makes.
    printouts.jobs.clear();
    keys.press(Qt::Key_F8);
    EXPECT_EQ(printouts.take().lineWith("tj od"),
              "06.03.2024 | Stav účtu | 10 | tj od05.03 do 15.03.2024 | 10 | 2,00 | 10 | 200,00");
    EXPECT_THAT(stored({"HLA_DO1", "HLA_Z22"}), ElementsAre("1|200"));
    // Storing the invoice again computes it from the current price and the branch's discount,
    // which was entered from the internal invoice but holds here too: 200 becomes 270.
    keys.press(Qt::Key_F4);
    keys.screenshot("rent-invoice");
    keys.pressButton("Zapiš");
    EXPECT_THAT(printouts.take().lineWith("tj od").toStdString(), testing::EndsWith("| 2,70 | 10 | 270,00"));
    EXPECT_THAT(stored({"HLA_DO1", "HLA_Z22"}), ElementsAre("1|270"));
}

TEST_F(RentInvoiceKeys, TheOverviewsTellPaidFromUnpaid) {
    storeInvoice(); // 600 and VAT
    // Half of 600 is 300, with tax 363, which is just what the payment below covers; the first
    // invoice, 726 with tax, stays unpaid.
    storeInvoice({.discount = 50});
    Vypisy payment(database);
    // Starts the new row, so it has to come before the fields are filled; postPayment() then books
    // it against invoice 2.
    payment.append();
    payment.VYP_DO1 = "2";
    payment.VYP_DAT = clock.time.date();
    payment.VYP_HOD = 363;
    postPayment(payment);

    // The two Enters keep the proposed dates. choice is the number of steps down the selection: 0
    // for all invoices, 1 for the paid and 2 for the unpaid ones. With a customer, the space
    // switches on that restriction before the number is typed.
    const auto overview = [&](int choice, const QString& customer) {
        keys.type("\n\n");
        keys.press(Qt::Key_Down, choice);
        keys.enter();
        if (!customer.isEmpty()) keys.type(' ' + customer + '\n');
        keys.pressButton("Start");
        return printouts.take();
    };
    keys.menu({"Sestava vystavených nájemních  faktur"});
    const Printed unpaid = overview(2, "0000002");
    EXPECT_EQ(unpaid.lineWith("Celkem sestava"),
              "Celkem sestava | 0,00 | 726,00 | 0,00 | 600,00 | 0,00 | 0,00 | 126,00 | 0,00 | 0,00");
    EXPECT_NE(unpaid.lineWith("Obsaženy pouze faktury odběratele Stavby Novák"), "");
    unpaid.screenshot("invoice-overview");
    keys.menu({"Sestava vystavených nájemních  faktur"});
    // The other customer has no invoice here, so the 726 may not appear, although paid and unpaid
    // are both asked for.
    EXPECT_EQ(overview(0, "0000001").lineWith("726,00"), "");
    keys.menu({"Sestava vystavených odprodejních faktur"});
    // The overview of sale invoices must not pick up rent invoices.
    EXPECT_EQ(overview(0, "").lineWith("726,00"), "");

    openList();
    keys.menu({"Sestavy", "Přehled faktur"});
    EXPECT_THAT(overview(1, "").lineWith("Celkem sestava").toStdString(), HasSubstr("| 363,00 | 363,00 |"));
    keys.menu({"Sestavy", "Přehled plateb"});
    keys.pressButton("Start");
    const Printed payments = printouts.take();
    EXPECT_EQ(payments.lineWith("Celkem sestava"), "Celkem sestava | 363,00");
    payments.screenshot("payment-overview");
}

TEST_F(RentInvoiceKeys, EachInvoiceListOpensItsOverviewsAtTheSamePlaceBesideItself) {
    for (const QString list : {"Faktury pronájem externí", "Faktury pronájem interní", "Faktury odprodej"}) {
        SCOPED_TRACE(list.toStdString());
        keys.menu({"Doklady", list});
        // Puts the list in the corner, so that the positions below are the offsets of the
        // overviews from it.
        keys.front().move(0, 0);
        keys.menu({"Sestavy", "Přehled faktur"});
        EXPECT_EQ(keys.front().pos(), QPoint(130, 50));
        keys.press(Qt::Key_Escape);
        keys.menu({"Sestavy", "Přehled plateb"});
        EXPECT_EQ(keys.front().pos(), QPoint(130, 70));
        keys.press(Qt::Key_Escape, 2);
    }
}

TEST_F(RentInvoiceKeys, OnlyANewInvoiceTakesTheTermsOfItsBranch) {
    // With a second branch the customer's number alone no longer settles the branch, and the list
    // of branches opens for the choice.
    addBranch(database, {.rentList = "D", .discount = 5});
    storeInvoice();
    openList();
    keys.press(Qt::Key_F2);
    keys.enter("0000002");
    EXPECT_EQ(keys.field("Datum splatnosti faktury"), "29.03.2024");
    EXPECT_EQ(keys.field("HLA_ODP"), "");
    // Discounts belong to a branch, so the button stays off until one is chosen.
    EXPECT_FALSE(keys.isEnabled("F9 Slevy"));
    keys.enter();
    keys.expectWindow("Přehled distr. míst Stavby Novák");
    grid.select("Stavba Sever");
    keys.enter();
    EXPECT_TRUE(keys.shows("Stavba Sever"));
    EXPECT_TRUE(keys.isEnabled("F9 Slevy"));
    // The three fields are joined: list "D", discount "5" and an empty form of payment.
    EXPECT_EQ(keys.field("Ceník") + keys.field("Sleva v %") + keys.field("Forma úhrady faktury"), "D5");
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F4);
    EXPECT_TRUE(keys.shows("Stavby Novák"));
    keys.fill("HLA_ODP", "002");
    keys.pressButton("Zapiš");
    // The stored invoice changes its branch but keeps list C and no discount. The total is 0
    // because the rented pieces are at branch 001.
    EXPECT_THAT(stored({"HLA_DO1", "HLA_NAC", "HLA_CEN", "HLA_SLE", "HLA_CUH"}), ElementsAre("1|Stavba Sever|C|0|0"));
}

TEST_F(RentInvoiceKeys, EnterAloneWalksPastF9ToZapisAndTabOrF9ReachTheDiscounts) {
    openList();
    startInvoice();
    EXPECT_EQ(keys.focused(), "Fakturovat nájem od");
    keys.type("6.3.2024");
    keys.press(Qt::Key_Return, 12);
    // The walk by Enter ends at the button that stores, without stopping at F9 on the way.
    EXPECT_EQ(keys.focused(), "Zapiš");
    keys.enter();
    keys.expectWindow(externalList);
    EXPECT_THAT(stored({"HLA_DO1", "HLA_CEN", "HLA_FUH", "HLA_CUH"}), ElementsAre("1|C|2|242"));

    keys.press(Qt::Key_F2);
    keys.enter("0000002");
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(keys.focused(), "F9 Slevy");
    // Reads the fields at each call, so the same expression compares them before and after the
    // visit to the discounts.
    const auto terms = [&] {
        return keys.field("Ceník") + '|' + keys.field("Forma úhrady faktury") + '|' +
               keys.field("Datum splatnosti faktury");
    };
    EXPECT_EQ(terms(), "C|2|15.03.2024");
    keys.enter();
    keys.expectWindow("Přehled slev");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(externalForm);
    EXPECT_EQ(terms(), "C|2|15.03.2024");
}

TEST_F(RentInvoiceKeys, TheInternalDialogHasF9LastAndEnterConfirmsItToo) {
    openList("interní");
    startInvoice();
    keys.type("6.3.2024");
    keys.press(Qt::Key_Return, 8);
    EXPECT_EQ(keys.focused(), "Zapiš");
    // One more control lies between the two buttons, so F9 is the second stop.
    keys.press(Qt::Key_Tab, 2);
    EXPECT_EQ(keys.focused(), "F9 Slevy");
}

TEST_F(RentInvoiceKeys, TheBranchKeepsItsNewTermsWhenTheInvoiceIsCancelled) {
    openList();
    startInvoice();
    keys.press(Qt::Key_F9);
    keys.fill("Základní ceny pronájmu dle ceníku", "D");
    keys.fill("Poskytnuté slevy v % od zákl. ceníku", "7");
    keys.pressButton("Zapiš");
    EXPECT_EQ(keys.field("Ceník") + keys.field("Sleva v %"), "D7");
    keys.press(Qt::Key_Escape);

    // The terms stored from the discounts window belong to the branch and stay, although Escape
    // then drops the invoice; its counter stays at 0, so no number is lost.
    EXPECT_THAT(rowsOf(OdbPob(database), {"POS_HLA", "POS_CEP", "POS_SLE"}), testing::Contains("0000002|D|7"));
    EXPECT_THAT(stored({"HLA_DO1"}), IsEmpty());
    EXPECT_EQ(Ciselnik(database).CIS_FAN.get(), "0");
}

TEST_F(RentInvoiceKeys, AGroupDiscountOfABranchWithoutAListGoesByTheCustomers) {
    overwrite(data.ffOdbPob.POS_CEP, QString());
    openList();
    startInvoice();
    keys.press(Qt::Key_F9);
    keys.click("Slevy na skupinu");
    keys.press(Qt::Key_F2);
    keys.enter("000");
    keys.enter("20");
    keys.pressButton("Zapiš");
    // Stored for list C, the customer's, since the branch names none; asking for the card finds
    // the 20 % given to its group.
    EXPECT_EQ(Discounts(database, "0000002").find("001", "100001", "000", "C"), 20);
}

TEST_F(RentInvoiceKeys, NoInvoiceIsNumberedWithoutACustomerAndARentPriceList) {
    // A branch without a list gives the customer's, so neither has one.
    overwrite(data.ffOdbPob.POS_CEP, QString());
    overwrite(data.ffOdberatele.EXT_CEP, QString());
    openList();
    startInvoice();
    keys.click("Zapiš");
    keys.expectWindow("Přehled ceníků");
    // Sale price lists such as "A" are not offered for rent.
    EXPECT_THAT(grid.column("CEN_KOD"), ElementsAre("C", "D", "F", "G"));
    keys.press(Qt::Key_Escape);
    keys.expectWindow(externalForm);
    // The focus comes back to the missing field, so the "C" typed below lands in it.
    EXPECT_EQ(keys.focused(), "Ceník");
    EXPECT_THAT(stored({"HLA_DO1"}), IsEmpty());

    keys.type("C");
    keys.click("Zapiš");
    EXPECT_THAT(stored({"HLA_DO1", "HLA_CEN"}), ElementsAre("1|C"));
    // The table still counts its 7 price lists, so the restriction to the four rent lists has not
    // stayed on it.
    EXPECT_EQ(data.ffCeniky.count(), 7);
}

TEST_F(RentInvoiceKeys, AFailedComputationIsShownAndLeavesTheInvoiceAsItWas) {
    storeInvoice();
    const QStringList before = contentsOf(database);
    openList();
    keys.press(Qt::Key_F4);
    keys.fill("Fakturovat nájem do", "10.3.2024");
    // Makes statements that mention zap_kus fail. It is set after the dialog is filled in, so the
    // failure strikes the computation that the button starts.
    const Fault fault(database, [](const QString& sql) { return sql.contains("zap_kus"); });
    keys.pressButton("Zapiš");
    keys.expectMessage("Historii zápůjček se nepodařilo načíst, nájem nelze spočítat.");

    // The 10 March typed in the dialog must not reach the list; the invoice keeps its old end
    // date.
    EXPECT_EQ(grid.selected("HLA_DOD"), "31.03.2024");
    EXPECT_EQ(contentsOf(database), before);
    EXPECT_THAT(printouts.jobs, IsEmpty());
}

TEST_F(RentInvoiceKeys, EachKindHasItsOwnRightsAndTheSearchCompletesTheNumber) {
    overwrite(data.ffCiselnik.CIS_FAN, QString("10232"));
    storeInvoice();
    storeInvoice();
    denyRight(station, Right::InternalRentInvoices);
    openList("interní");
    EXPECT_FALSE(keys.isEnabled("F2 Nový"));
    keys.press(Qt::Key_Escape);

    openList();
    EXPECT_TRUE(keys.isEnabled("F2 Nový"));
    // The counter gave 10233 and 10234, and the list opens on the newer one.
    EXPECT_EQ(grid.selected("HLA_DO1"), "10234");
    keys.press(Qt::Key_F5);
    keys.enter();
    // The two digits replace the end of the number and its beginning is filled in, so "33" finds
    // 10233.
    keys.enter("33");
    EXPECT_EQ(grid.selected("HLA_DO1"), "10233");
}

} // namespace
