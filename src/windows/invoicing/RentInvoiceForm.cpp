/*
 * Edits the header of a rent invoice and fills it from the partner tables as codes are chosen.
 * Choosing a customer or a branch runs its take method, which reads the row now current in that
 * table, copies the name, and for a new invoice the terms too. The customer has to come before the
 * branch, whose name and terms are laid over the customer's.
 */
#include "windows/invoicing/RentInvoiceForm.h"

#include "catalogue/Terms.h"
#include "core/DataModules.h"
#include "invoicing/RentInvoice.h"
#include "platform/ui/ListCodes.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/core/Pickers.h"
#include "windows/invoicing/BranchPricing.h"
#include "windows/invoicing/RentInvoiceKind.h"

#include <QPushButton>

namespace {

/// Puts the code into the field and takes what belongs to it; no code empties the field.
void take(ui::Edit& edit, const ui::Codes& codes, const std::optional<QString>& code) {
    // What `taken()` starts reads the partner's current row, so the code must have been found or
    // picked before this call.
    if (code) codes.taken();
    edit.set(code.value_or(""));
}

} // namespace

// Whether the invoice is new is settled here once, from the header's state, so the caller must
// have begun the insert or the edit before making the dialog.
TFakNajemForm::TFakNajemForm(QWidget* owner, const RentInvoiceKind& kind)
    : Editor(owner, kind.formTitle), invoice_(kind.header), terms_(kind.terms),
      NovaFaktura(kind.header.state() == db::State::Inserting) {
    addCustomerFields();
    addTermFields(kind);
    // Has to follow both calls above, since it collects the fields that exist by then.
    if (!kind.hasTaxDates) putDiscountsLast();
    key(Qt::Key_F9, [this] { editDiscounts(); });
    placeAt(offset);
}

void TFakNajemForm::addCustomerFields() {
    const auto lookup = [this](ui::Action taken) {
        return Lookup{
            .owner = this, .offset = partnerPickerOffset, .taken = taken, .cancelled = [this] { name_->clear(); }};
    };
    customer_.codes = customerCodes(lookup([this] { takeCustomer(); }));
    // The customer's code and name are fetched when the branch list needs them, so it follows a
    // customer changed in this dialog.
    branch_.codes = branchCodes(
        lookup([this] { takeBranch(); }), [this] { return invoice_.HLA_ODB.get(); },
        [this] { return invoice_.HLA_NAC.get(); });

    customer_.edit = &form().edit("Odběratel", invoice_.HLA_ODB).codes(customer_.codes);
    branch_.edit = &form().beside().edit("", invoice_.HLA_ODP).codes(branch_.codes);
    // The lookup starts from an empty text, not from the code already typed; a pick without a
    // result empties the branch.
    branch_.edit->onLookup([this] { take(*branch_.edit, branch_.codes, branch_.codes.pick({})); });
    // The discounts belong to a branch, so their button opens only once the branch field has been
    // left.
    branch_.edit->onExit([this] { discounts_->setEnabled(true); });
    discounts_ = &form().beside().windowButton("F9 Slevy", [this] { editDiscounts(); });
    discounts_->setEnabled(false);
    name_ = &form().display("", invoice_.HLA_NAC.size()).plain().bold();
}

void TFakNajemForm::addTermFields(const RentInvoiceKind& kind) {
    form().edit("Fakturovat nájem od", invoice_.HLA_ODD);
    form().edit("Fakturovat nájem do", invoice_.HLA_DOD);
    form().edit("Datum vystavení faktury", invoice_.HLA_DVS);
    if (kind.hasTaxDates) {
        form().edit("Datum zdanitelného plnění", invoice_.HLA_DZP);
        form().edit("Datum splatnosti faktury", invoice_.HLA_DSP);
    }
    form()
        .edit("Forma úhrady faktury", invoice_.HLA_FUH)
        .codes(ui::codesIn<TPrehledFormaUhrady>(this, paymentFormsOffset));
    priceList_.codes = priceListCodes({this, priceListPickerOffset}, PriceListUse::Rent);
    priceList_.edit = &form().edit("Ceník", invoice_.HLA_CEN).codesAlways(priceList_.codes);
    form().edit("Sleva v %", invoice_.HLA_SLE);
    form().edit("Objednávka", invoice_.HLA_DO2);
    // Without a deposit field the order number is not offered either, as on the internal invoice.
    if (kind.deposit) {
        form().edit("Zakázka", invoice_.HLA_DO3);
        form().edit("Odečíst zálohu", *kind.deposit);
    }
    form().checkBox("Účtovat manipulační náklady", invoice_.HLA_MAN);
}

void TFakNajemForm::putDiscountsLast() {
    // The discount button is left out of the sequence, which ends with the confirming and
    // cancelling buttons.
    QList<QWidget*> before = form().findChildren<QWidget*>() << &confirmButton() << &cancellingButton();
    before.removeOne(discounts_);
    tabOrder({before.begin(), before.end()});
}

void TFakNajemForm::takeCustomer() {
    const Odberatele& customer = Data->ffOdberatele;
    invoice_.HLA_NAC = customer.EXT_NAC;
    name_->setText(customer.EXT_NAC);
    // A stored invoice gets the current name but keeps its terms.
    if (NovaFaktura) takeInvoiceTerms(invoice_, customer);
}

void TFakNajemForm::takeBranch() {
    const OdbPob& branch = Data->ffOdbPob;
    invoice_.HLA_NAC = branch.POS_FIR;
    name_->setText(branch.POS_FIR);
    if (NovaFaktura) takeInvoiceTerms(invoice_, branch, terms_);
}

/// What is changed here belongs to the branch, and stays even if the invoice is cancelled.
void TFakNajemForm::editDiscounts() {
    // On a cursor of its own, so the shared branch table keeps its row. If no branch matches the
    // two codes, F9 does nothing.
    OdbPob branch(Data->database);
    if (!branch.find(branch.KOD, invoice_.HLA_ODB, invoice_.HLA_ODP)) return;
    TPrehledSlev(this, branch).runOn(branch);
    // A new invoice takes over the changed discounts at once.
    if (NovaFaktura) takeBranchTerms(invoice_, branch, terms_);
}

/// The customer and the branch of a stored invoice may have been renamed, or be gone.
void TFakNajemForm::firstShown() {
    if (NovaFaktura) return;
    // The customer goes first, because the branch is looked up under it and its name must be the
    // one that remains. The loop copies the pairs, but the pointers still lead to the real fields.
    for (const auto& [edit, codes] : {customer_, branch_}) {
        const QString stored = edit->text().trimmed();
        // A code that still exists is kept; otherwise the list opens at the stored text, and
        // leaving it without a choice empties the field.
        take(*edit, codes, codes.find(stored) ? stored : codes.pick(stored));
    }
}

/// An invoice without a price list would take a number at the price 0, and could never be opened again.
bool TFakNajemForm::confirm() {
    for (const auto& [edit, codes] : {customer_, branch_, priceList_}) {
        if (codes.find(edit->text().trimmed())) continue;
        focus(*edit);
        // The focus is put in the field with the unknown code and then moved on to the button. If
        // that move fails, the dialog stays open; if it succeeds, the next code is checked.
        if (!moveTo(confirmButton())) return false;
    }
    return true;
}
