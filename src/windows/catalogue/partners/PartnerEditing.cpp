/*
 * Supplies what partner windows share: a row lock with its own error message, the retired box, the
 * name check, and the price and discount sheets. The set-up methods keep pointers to the fields
 * they are given and confirm() uses them later, so those fields must outlive the editor.
 */
#include "windows/catalogue/partners/PartnerEditing.h"

#include "core/DataModules.h"
#include "core/Rights.h"

namespace {

constexpr auto yes = "A", no = "N";

} // namespace

// The function try block also catches a refusal thrown while lock_ is initialised, which a try
// inside the body would miss.
PartnerEdit::PartnerEdit(db::Table& partner) try : lock_(partner) { partner.edit(); } catch (const db::RowLocked&) {
    throw Error(partnerIsLocked);
}

void PartnerEditor::addRetiredBox(ui::Form& page, const QString& caption, db::Text& field) {
    retired_ = &field;
    // A value other than "A" shows as unchecked, and confirm() then writes "N", even over an empty
    // field.
    retiredBox_ = &page.checkBox(caption, field == yes);
}

void PartnerEditor::requireName(const db::Text& name, ui::Edit& returnTo) {
    name_ = &name;
    returnTo_ = &returnTo;
}

ui::Form& PartnerEditor::addBasicPrices(ui::Form& page, PriceListField sale, db::Number& discount,
                                        PriceListField rent) {
    const bool mayChangeLists = HasRight(*Data, Right::Branches);
    ui::Form& sheet = page.sheet("Základní ceny");
    priceListEdit(sheet, "Základní prodejní ceny dle ceníku", sale.letter, priceListPickerOffset, sale.use)
        .setEnabled(mayChangeLists);
    onEnter(sheet.edit("Poskytnuté slevy v % od zákl. ceníku", discount), [] { /* the focus stays */ });
    priceListEdit(sheet, "Základní ceny pronájmu dle ceníku", rent.letter, priceListPickerOffset, rent.use)
        .setEnabled(mayChangeLists);
    return sheet;
}

void PartnerEditor::addDiscounts(ui::Form& page, DiscountOwner owner) {
    discounts_.emplace(*this, page, std::move(owner)).allowDelete();
}

bool PartnerEditor::confirm() {
    if (name_ && name_->isBlank()) {
        focus(*returnTo_);
        return false;
    }
    // Written only after the name check, so a refused confirm leaves the field as it was.
    if (retired_) *retired_ = retiredBox_->isChecked() ? yes : no;
    return true;
}
