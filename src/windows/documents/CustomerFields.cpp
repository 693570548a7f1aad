/*
 * Keeps the customer, the branch and their address on the form in step with the header. Choosing a
 * customer writes the name and the terms to the header; choosing a branch then replaces the name
 * and applies the terms of the branch. The rows come from the shared tables in Data, so each take
 * method reads whatever row the last find or pick left there. A new document starts with both
 * fields open, while a stored one is looked up again and fixed at once.
 */
#include "windows/documents/CustomerFields.h"

#include "catalogue/Terms.h"
#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/ui/Form.h"
#include "windows/catalogue/partners/PartnerCodes.h"

// The members are initialised in the order of their declaration, which is also the order of the
// rows: the branch goes beside the customer, so customer_ must come before branch_.
CustomerFields::CustomerFields(ui::Form& form, CustomerHeader& header, TermsRules terms, InvoiceHeader* invoice,
                               std::function<void(const Odberatele*)> taken)
    : header_(header), terms_(terms), invoice_(invoice), taken_(std::move(taken)),
      customer_(form.edit("Číslo odběratele", header.HLA_ODB)), branch_(form.beside().edit({}, header.HLA_ODP)),
      address_(form), ownPriceList_(header.HLA_CEN) {
    customer_.check([this](QString& code) { return OdberateleValid(code); }).onLookup([this] { OdberateleShow(); });
    branch_.codes(branches());
    if (taken_) taken_(nullptr);
    if (header.state() == db::State::Inserting) return;
    takeStoredPartner();
    fix();
}

CustomerFields::~CustomerFields() {
    if (taken_) taken_(nullptr);
}

bool CustomerFields::isChosen() const {
    return !header_.HLA_ODB.isBlank() && !header_.HLA_ODP.isBlank();
}

bool CustomerFields::isComplete() const {
    return isChosen() && !header_.HLA_CEN.isBlank();
}

void CustomerFields::fix() {
    customer_.setEnabled(false);
    branch_.setEnabled(false);
}

// The name in the header is shown first and stays if the branch is not found. The branch is read
// through a table object of its own and only displayed, so no terms are taken.
void CustomerFields::showPartner() {
    address_.show(header_.HLA_NAC, {}, {}, {});
    OdbPob branch(header_.database());
    if (branch.find(branch.KOD, header_.HLA_ODB.trimmed(), header_.HLA_ODP.trimmed()))
        address_.show(branch.POS_FIR, branch.POS_ULI, branch.POS_MES, branch.POS_PSC);
}

ui::Codes CustomerFields::customers(ui::Offset offset) {
    return customerCodes({.owner = customer_.window(), .offset = offset});
}

ui::Codes CustomerFields::branches() {
    const auto forget = [this] {
        address_.clear();
        branch_.set({});
    };
    const Lookup lookup{
        .owner = branch_.window(), .offset = pickerOffset, .taken = [this] { takeBranch(); }, .cancelled = forget};
    // The customer's code and name are passed as functions because the constructor sets these
    // codes up before a new document has a customer.
    return branchCodes(
        lookup, [this] { return header_.HLA_ODB.get(); }, [this] { return header_.HLA_NAC.get(); });
}

bool CustomerFields::OdberateleValid(QString& code) {
    const ui::Codes known = customers(pickerOffset);
    code = code.trimmed();
    // A known code passes without a picker; an empty or unknown one opens it, and cancelling
    // leaves the code empty.
    if (code.isEmpty() || !known.find(code)) code = known.pick(code).value_or("");

    if (code.isEmpty()) {
        address_.clear();
    } else {
        code = Data->ffOdberatele.EXT_KOD;
        takeCustomer();
        takeTerms();
    }
    // An empty code is refused in any case. A known customer is refused too, with the message,
    // when the header has no price list and the kind has none of its own.
    if (!header_.HLA_CEN.isBlank() || terms_.listOfItsOwn) return !code.isEmpty();
    sys::showMessage("U odběratele není zadán ceník !");
    return false;
}

void CustomerFields::OdberateleShow() {
    const std::optional<QString> code = customers(lookupOffset).pick(customer_.text().trimmed());
    if (!code) return;
    takeCustomer();
    // The old branch belonged to the previous customer. The terms are not taken here but in
    // OdberateleValid.
    header_.HLA_ODP.clear();
    customer_.set(*code);
}

void CustomerFields::takeCustomer() {
    const Odberatele& customer = Data->ffOdberatele;
    header_.HLA_NAC = customer.EXT_NAC;
    address_.show(customer.EXT_NAC, customer.EXT_ULI, customer.EXT_MES, customer.EXT_PSC);
    if (taken_) taken_(&customer);
}

void CustomerFields::takeTerms() {
    if (invoice_)
        takeInvoiceTerms(*invoice_, Data->ffOdberatele, terms_);
    else
        takeCustomerTerms(header_, Data->ffOdberatele, terms_);
    // Kept apart from the header because a branch may put its own list there: after a branch with
    // list B, one without any goes back to the customer's list A.
    ownPriceList_ = header_.HLA_CEN;
}

void CustomerFields::takeBranch() {
    const OdbPob& branch = Data->ffOdbPob;
    header_.HLA_NAC = branch.POS_FIR;
    // An invoice takes them only while it is new.
    if (!invoice_)
        takeBranchTerms(header_, branch, terms_, ownPriceList_);
    else if (header_.state() == db::State::Inserting)
        takeInvoiceTerms(*invoice_, branch, terms_);
    address_.show(branch.POS_FIR, branch.POS_ULI, branch.POS_MES, branch.POS_PSC);
}

/// A partner that has been deleted keeps its codes, for the lines are posted under them.
void CustomerFields::takeStoredPartner() {
    address_.show(header_.HLA_NAC, {}, {}, {});
    if (customers(pickerOffset).find(header_.HLA_ODB.trimmed())) takeCustomer();
    // After the customer, so that the name and address of the branch prevail. The terms are not
    // taken from the customer here, so ownPriceList_ is still the list stored in the header.
    if (branches().find(header_.HLA_ODP.trimmed())) takeBranch();
}
