/*
 * Copies the terms of a customer and of its branch into the fields of a document header, without
 * posting anything. The customer's terms go in first and the branch's over them, because the
 * branch step may overwrite the price list, the discount and the payment fields that the customer
 * step has set. The invoice functions wrap the general ones and add the payment fields. At each
 * step TermsRules decides what is taken.
 */
#include "catalogue/Terms.h"

#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "platform/system/Clock.h"
#include "platform/text/Strings.h"

namespace {

// The cast drops a fraction, so 14.5 days count as 14; 0 makes the invoice due today.
QDate dueIn(double days) {
    return sys::today().addDays(qint64(days));
}

/// The rent price list of the branch's customer, which holds where the branch has none; otherwise what the header has.
QString customersRentList(const OdbPob& branch, const CustomerHeader& header) {
    // The customer is read by the branch's own key, because the header's list may still be that of
    // a branch chosen earlier. The header's value serves only when the customer's row is not
    // found.
    Odberatele customer(branch.database());
    return customer.find(customer.KOD, branch.POS_HLA) ? customer.EXT_CEP.get() : header.HLA_CEN.get();
}

} // namespace

void takeCustomerTerms(CustomerHeader& header, const Odberatele& customer, TermsRules rules) {
    // A count of 1 doubles as the number of the only branch and is padded to the field's width:
    // with three characters it becomes 001. From 2 up the field is emptied.
    const bool hasBranchesToChooseFrom = customer.EXT_CIS > 1;
    header.HLA_ODP = hasBranchesToChooseFrom ? QString() : text::zeroPadded(customer.EXT_CIS, header.HLA_ODP.size());
    switch (rules.customersList) {
    case CustomersList::Rent: header.HLA_CEN = customer.EXT_CEP; break;
    case CustomersList::Sale: header.HLA_CEN = customer.EXT_CEN; break;
    case CustomersList::Fixed: header.HLA_CEN = QString(rules.fixedList); break;
    }
    if (!rules.keepsDiscount) header.HLA_SLE = customer.EXT_SLE;
}

void takeBranchTerms(CustomerHeader& header, const OdbPob& branch, TermsRules rules, const QString& customersList) {
    // A branch without a rent price list has the customer's, as its table says.
    const bool takesItsList = rules.branchListApplies && !branch.POS_CEP.isBlank();
    // Written in either case, so that the list of a branch chosen before does not survive a change
    // to a branch without one.
    header.HLA_CEN = takesItsList ? branch.POS_CEP.get() : customersList;
    if (rules.branchTermsReplace) header.HLA_SLE = branch.POS_SLE;
}

void takeBranchTerms(InvoiceHeader& invoice, const OdbPob& branch, TermsRules rules) {
    takeBranchTerms(invoice, branch, rules, customersRentList(branch, invoice));
}

void takeInvoiceTerms(InvoiceHeader& invoice, const Odberatele& customer, TermsRules rules) {
    takeCustomerTerms(invoice, customer, rules);
    invoice.HLA_DSP = dueIn(customer.EXT_SPL);
    invoice.HLA_FUH = customer.EXT_FUH;
    invoice.HLA_FDO = customer.EXT_FDO;
}

void takeInvoiceTerms(InvoiceHeader& invoice, const OdbPob& branch, TermsRules rules) {
    if (rules.branchGivesNone) return;
    // With payment only, the price list, the discount and HLA_DO2 stay as the customer step or the
    // user left them.
    if (!rules.branchGivesPaymentOnly) takeBranchTerms(invoice, branch, rules);
    invoice.HLA_DSP = dueIn(branch.POS_SPL);
    invoice.HLA_FUH = branch.POS_FUH;
    invoice.HLA_FDO = branch.POS_FDO;
    if (!rules.branchGivesPaymentOnly) invoice.HLA_DO2 = branch.POS_SML;
}

QString salePriceList(const OdbPob& branch, const Odberatele& customer) {
    return branch.POS_CEN.isBlank() ? customer.EXT_CEN.get() : branch.POS_CEN.get();
}
