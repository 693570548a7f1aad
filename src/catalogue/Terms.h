#pragma once

// What a customer document takes from its customer and then from its branch: the price list, the discount and, on an
// invoice, the terms of payment. The header is in edit; the caller posts it.

#include <QString>

struct CustomerHeader;
struct InvoiceHeader;
struct OdbPob;
struct Odberatele;

/// Which price list a customer gives a document.
enum class CustomersList {
    Rent,  ///< `EXT_CEP`
    Sale,  ///< `EXT_CEN`
    Fixed, ///< none: the document keeps TermsRules::fixedList, whatever the customer's
};

/// Where the kinds of customer document differ in taking a customer's and a branch's terms.
struct TermsRules {
    /// A branch with a rent price list of its own gives it to the document; otherwise the customer's stays.
    bool branchListApplies = false;
    /// The branch's discount replaces the customer's even where it is empty; an empty price list still gives way.
    bool branchTermsReplace = false;
    CustomersList customersList = CustomersList::Rent;
    const char* fixedList = "";
    /// A branch gives an invoice only its due date and its forms of payment and transport.
    bool branchGivesPaymentOnly = false;
    /// Nor those: an invoice keeps what its customer gave it.
    bool branchGivesNone = false;
    /// The document keeps its own discount: the customer's is not taken.
    bool keepsDiscount = false;
    /// The document's own field takes the price list that a customer without one leaves empty; otherwise such a
    /// customer is refused.
    bool listOfItsOwn = false;
};

/// The customer's price list (by the rules) and discount, and its branch when it has only one; a customer with
/// several leaves the branch to be chosen.
void takeCustomerTerms(CustomerHeader& header, const Odberatele& customer, TermsRules rules = {});
/// Over the customer's, by the rules. `customersList` is the list that holds where the branch's does not.
void takeBranchTerms(CustomerHeader& header, const OdbPob& branch, TermsRules rules, const QString& customersList);
/// On an invoice the list that holds is the branch's customer's, whichever branch or list the invoice had before.
void takeBranchTerms(InvoiceHeader& invoice, const OdbPob& branch, TermsRules rules);

/// An invoice takes, besides, the due date counted from today and the forms of payment and transport.
void takeInvoiceTerms(InvoiceHeader& invoice, const Odberatele& customer, TermsRules rules = {});
/// And from the branch the same, with its contract as the order; they replace the customer's even where empty, but
/// for the rent price list (TermsRules), where an empty one of the branch gives way to its customer's. A branch that
/// gives payment only gives the due date and the two forms.
void takeInvoiceTerms(InvoiceHeader& invoice, const OdbPob& branch, TermsRules rules);

/// The branch's sale price list or, where it has none, its customer's: a contract made for a repair shop takes it. A
/// first branch starts with its customer's list, and the contract list opens no contract without one.
QString salePriceList(const OdbPob& branch, const Odberatele& customer);
