/*
 * Edits a branch's price lists and discount percent on one page and adds the discount sheets,
 * working on the row of `branch`, which must outlive the dialog.
 */
#include "windows/invoicing/BranchPricing.h"

#include "core/tables/Partners.h"

namespace {

/// The list that the branch's invoices will look a discount up by.
QString rentListOf(const OdbPob& branch) {
    // The branch's own list wins; a blank one falls back to the customer's EXT_CEP, and a customer
    // not found gives an empty list.
    if (!branch.POS_CEP.isBlank()) return branch.POS_CEP;
    Odberatele customer(branch.database());
    return customer.find(customer.KOD, branch.POS_HLA) ? customer.EXT_CEP.get() : "";
}

} // namespace

TPrehledSlev::TPrehledSlev(QWidget* owner, OdbPob& branch) : Editor(owner, "Přehled slev") {
    ui::Form& prices = form().page("Základní ceny");
    focus(priceListEdit(prices, "Základní prodejní ceny dle ceníku", branch.POS_CEN, priceListPickerOffset));
    priceListEdit(prices, "Základní ceny pronájmu dle ceníku", branch.POS_CEP, priceListPickerOffset);
    prices.edit("Poskytnuté slevy v % od zákl. ceníku", branch.POS_SLE);
    // The list is passed as a function, so it is worked out from the row when asked for.
    discounts_.emplace(*this, form(),
                       DiscountOwner{branch.POS_HLA, branch.POS_KOD, [&branch] { return rentListOf(branch); }});
    placeAt(offset);
}
