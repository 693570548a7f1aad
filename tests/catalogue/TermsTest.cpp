/*
 * Checks how the terms of a customer and then of a branch reach contracts and invoices: price
 * list, discount, form of payment and due date. The customer's go in first and the branch's on
 * top, with TermsRules deciding what the branch may replace. The fixture's customer has rent list
 * C, discount 3, payment form 2 and 14 days to pay. It starts with one branch, 001, and tests add
 * more through branch().
 */
#include "catalogue/Terms.h"
#include "catalogue/Customers.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "support/firm/Firm.h"

namespace {

struct Terms : FirmTest {
    Terms() {
        addCustomer(database, {.paymentForm = "2", .dueDays = 14, .discount = 3});
        customer.find(customer.KOD, "0000002");
    }

    // Each call moves the one shared branch_ to the new row, so a reference returned earlier then
    // shows the new branch too.
    const OdbPob& branch(const SampleBranch& sample) {
        addBranch(database, sample);
        branch_.find(branch_.KOD, sample.customer, sample.code);
        return branch_;
    }

    Odberatele customer{database};
    OdbPob branch_{database};
};

TEST_F(Terms, ACustomerGivesItsListAndDiscountAndItsBranchWhenItHasOnlyOne) {
    Pujcky contract(database);
    contract.append();
    takeCustomerTerms(contract, customer);
    EXPECT_EQ(contract.HLA_ODP.get() + '|' + contract.HLA_CEN.get(), "001|C");
    EXPECT_EQ(contract.HLA_SLE, 3);

    branch({});
    customer.find(customer.KOD, "0000002");
    // With a second branch the customer no longer settles which one is meant, so the 001 taken
    // before is cleared.
    takeCustomerTerms(contract, customer);
    EXPECT_EQ(contract.HLA_ODP.get(), "");
}

TEST_F(Terms, WhichPriceListAndDiscountABranchLeaves) {
    struct Case {
        const char* name;
        TermsRules rules;
        QString branchList;
        QString expected; ///< list and discount
    };
    // The discount, 3 or 5, depends on branchTermsReplace alone; the list also needs
    // branchListApplies and a branch that has one.
    const Case cases[] = {
        {"its own list applies", {.branchListApplies = true}, "D", "D|3"},
        {"it has none", {.branchListApplies = true}, "", "C|3"},
        {"its list is ignored", {.branchListApplies = false}, "D", "C|3"},
        {"its terms replace", {.branchListApplies = true, .branchTermsReplace = true}, "D", "D|5"},
        {"but an empty list gives way", {.branchListApplies = true, .branchTermsReplace = true}, "", "C|5"},
    };
    // Raised before use, so the codes start at 002; the customer already has 001.
    int code = 1;
    for (const Case& test : cases) {
        Pujcky contract(database);
        contract.append();
        takeCustomerTerms(contract, customer);
        // The last argument offers the list the contract has from the customer, C, for when the
        // branch's own is empty or ignored.
        takeBranchTerms(
            contract,
            branch(
                {.code = QString::number(++code).rightJustified(3, '0'), .rentList = test.branchList, .discount = 5}),
            test.rules, contract.HLA_CEN);
        EXPECT_EQ(contract.HLA_CEN.get() + '|' + QString::number(contract.HLA_SLE), test.expected) << test.name;
    }
}

TEST_F(Terms, AnInvoiceTakesTheTermsOfPaymentOfTheCustomerAndThenAllOfTheBranchs) {
    FakNajem invoice(database);
    invoice.append();
    takeInvoiceTerms(invoice, customer);
    // 14 days after 15 March 2024.
    EXPECT_EQ(invoice.HLA_DSP, QDate(2024, 3, 29));
    EXPECT_EQ(invoice.HLA_FUH.get() + invoice.HLA_FDO.get() + invoice.HLA_CEN.get(), "21C");

    // This branch has no payment form and 0 days to pay, and replacing takes over empty values
    // too: the due date falls back to 15 March and the discount to 0.
    takeInvoiceTerms(invoice, branch({.rentList = "D"}), {.branchListApplies = true, .branchTermsReplace = true});
    EXPECT_EQ(invoice.HLA_DSP, QDate(2024, 3, 15));
    EXPECT_EQ(invoice.HLA_FUH.get() + invoice.HLA_FDO.get() + invoice.HLA_CEN.get(), "D");
    EXPECT_EQ(invoice.HLA_SLE, 0);
    EXPECT_EQ(invoice.HLA_DO2.get(), "");

    // A new customer's first branch starts as the customer, so that an invoice to it has the customer's terms.
    Odberatele made(database);
    appendCustomer(made);
    made.EXT_NAC = "Stavby Dvořák";
    made.EXT_FUH = "2";
    made.EXT_FDO = "3";
    made.EXT_SPL = 14;
    made.EXT_SLE = 4;
    made.EXT_CEP = "B";
    storeNewCustomer(made);
    OdbPob first(database);
    // Storing the customer has also made its branch 001.
    ASSERT_TRUE(first.find(first.KOD, made.EXT_KOD.get(), "001"));
    takeInvoiceTerms(invoice, made);
    takeInvoiceTerms(invoice, first, {.branchListApplies = true, .branchTermsReplace = true});
    EXPECT_EQ(invoice.HLA_DSP, QDate(2024, 3, 29));
    EXPECT_EQ(invoice.HLA_FUH.get() + invoice.HLA_FDO.get() + invoice.HLA_CEN.get(), "23B");
    EXPECT_EQ(invoice.HLA_SLE, 4);
}

TEST_F(Terms, OnAnInvoiceABranchWithoutARentListGivesTheCustomersWhateverTheInvoiceHadBefore) {
    const TermsRules invoiceRules{.branchListApplies = true, .branchTermsReplace = true};
    FakNajem invoice(database);
    invoice.append();
    takeInvoiceTerms(invoice, customer);
    takeInvoiceTerms(invoice, branch({.code = "002", .rentList = "D"}), invoiceRules);
    EXPECT_EQ(invoice.HLA_CEN.get(), "D");
    // The fallback is the customer's C, not the D that the invoice holds from branch 002.
    takeInvoiceTerms(invoice, branch({.code = "003", .rentList = ""}), invoiceRules);
    EXPECT_EQ(invoice.HLA_CEN.get(), "C") << "the branch chosen first left its list";

    invoice.HLA_CEN = "B"; // typed by the clerk, then F9 on the branch
    // branch_ still stands on 003, which has no list; with no list passed in, the customer's C
    // replaces the typed B.
    takeBranchTerms(invoice, branch_, invoiceRules);
    EXPECT_EQ(invoice.HLA_CEN.get(), "C");
}

TEST_F(Terms, ABranchGivesItsSalePriceListOrElseItsCustomers) {
    OdbPob first(database);
    ASSERT_TRUE(first.find(first.KOD, "0000002", "001"));
    EXPECT_EQ(salePriceList(first, customer), "A");

    first.edit();
    first.POS_CEN = "E";
    first.post();
    EXPECT_EQ(salePriceList(first, customer), "E");
}

} // namespace

TEST_F(Terms, ASaleInvoiceKeepsItsListAndTakesOnlyTheBranchsTermsOfPayment) {
    const TermsRules saleRules{.customersList = CustomersList::Fixed, .fixedList = "E", .branchGivesPaymentOnly = true};
    FakOdpro invoice(database);
    invoice.append();
    takeInvoiceTerms(invoice, customer, saleRules);
    // List E by the rules, payment form 2 and branch 001, run together.
    EXPECT_EQ(invoice.HLA_CEN.get() + invoice.HLA_FUH.get() + invoice.HLA_ODP.get(), "E2001");
    EXPECT_EQ(invoice.HLA_SLE, 3);
    EXPECT_EQ(invoice.HLA_DSP, QDate(2024, 3, 29));

    // List D and discount 5 are there to be ignored; the empty payment form and 0 days still
    // replace the customer's.
    takeInvoiceTerms(invoice, branch({.code = "002", .rentList = "D", .discount = 5}), saleRules);
    EXPECT_EQ(invoice.HLA_DSP, QDate(2024, 3, 15));
    EXPECT_EQ(invoice.HLA_CEN.get() + invoice.HLA_FUH.get(), "E") << "the branch has no form of payment";
    EXPECT_EQ(invoice.HLA_SLE, 3);
    EXPECT_EQ(invoice.HLA_DO2.get(), "");

    takeInvoiceTerms(invoice, customer, {.customersList = CustomersList::Sale});
    EXPECT_EQ(invoice.HLA_CEN.get(), "A") << "the customer's sale list";
}
