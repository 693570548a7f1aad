/*
 * Shows and edits the discounts of a customer or a branch, by item card and by item group.
 * `DiscountSheets` owns one cursor for each kind, limited to the owner's codes, and adds a page
 * with a grid for each. F2, F4 and the page buttons all go through `runOnShownSheet`, which finds
 * the visible grid and runs that sheet's action. Adding first appends a row with the owner, price
 * list and date filled in, then opens the matching editor, whose `runOn` completes the work.
 */
#include "windows/catalogue/partners/Discounts.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListCodes.h"
#include "windows/catalogue/items/ItemLookups.h"
#include "windows/catalogue/partners/PricePickers.h"

#include <QPushButton>

namespace {

// Tells whether the card or group may still be chosen; for a stored discount that field is
// disabled.
bool isNew(const db::Table& row) {
    return row.state() == db::State::Inserting;
}

} // namespace

ui::Edit& priceListEdit(ui::Form& form, const QString& label, db::Field& letter, ui::Offset pickerOffset,
                        PriceListUse use) {
    return form.edit(label, letter).codesAlways(priceListCodes({form.window(), pickerOffset}, use));
}

TPolozkaSlevaKarta::TPolozkaSlevaKarta(QWidget* owner, SlevaKarta& discount) : Editor(owner, "Editace slevy na kartu") {
    // The name is copied from the shared item cursor into the discount row, so that cursor must
    // stand on the chosen card when this runs.
    const auto copyName = [&discount] { discount.SLK_NAC = Data->ffSortiment.SOR_NAC; };
    itemField(form().edit("Karta  sortimentu", discount.SLK_KAV), copyName).setEnabled(isNew(discount));
    form().beside().display("", discount.SLK_NAC).plain();
    form().edit("Sleva v % na prodejní cenu", discount.SLK_SLE);
    priceListEdit(form(), "Ceník na který se sleva váže", discount.SLK_CEN, priceListPickerOffset);
    form().edit("Platnost od data", discount.SLK_ODD);
    placeAt(offset);
}

// Unlike the card editor, this one offers no price list, so `SLS_CEN` keeps the letter that
// `appendDiscount` put there.
TPolozkaSlevaSkupina::TPolozkaSlevaSkupina(QWidget* owner, SlevaSkupina& discount)
    : Editor(owner, "Sleva na skupinu sortimentu") {
    // Copies from the shared group cursor, which must stand on the chosen group.
    const auto copyName = [&discount] { discount.SLS_NAC = Data->ffSortiSkup.SSK_NAC; };
    form()
        .edit("Skupina sortimentu", discount.SLS_SKU)
        .codesAlways(ui::codesIn<TPrehledSkupSor>(this, copyName))
        .setEnabled(isNew(discount));
    form().beside().display("", discount.SLS_NAC).plain();
    form().edit("Sleva v % na  položky ve skupině", discount.SLS_SLE);
    form().edit("Platnost od data", discount.SLS_ODD);
    placeAt(offset);
}

// The actions capture `this` and the grids are built on the fields of the member cursors, so the
// object must stay at one address while the window lives.
DiscountSheets::DiscountSheets(ui::Window& window, ui::Form& pages, DiscountOwner owner)
    : window_(window), owner_(std::move(owner)), byCard_(Data->database), byGroup_(Data->database) {
    // Both codes form the key. With `wholeCustomer` as the branch, only discounts stored under
    // that value appear, not those of the single branches.
    byCard_.setRange(byCard_.KOD, owner_.customer, owner_.branch);
    addSheet(pages.page("Slevy na kartu"),
             {.grid = new ui::Grid({byCard_.SLK_KAV, ui::wide(byCard_.SLK_NAC), byCard_.SLK_SLE, byCard_.SLK_ODB,
                                    byCard_.SLK_CEN, byCard_.SLK_ODD, byCard_.SLK_ODP}),
              .add = [this] { addCardDiscount(); },
              .correct = [this] { correctCardDiscount(); }});

    byGroup_.setRange(byGroup_.KOD, owner_.customer, owner_.branch);
    addSheet(pages.page("Slevy na skupinu"),
             {.grid = new ui::Grid({byGroup_.SLS_SKU, ui::wide(byGroup_.SLS_NAC), byGroup_.SLS_SLE, byGroup_.SLS_ODB,
                                    byGroup_.SLS_CEN, byGroup_.SLS_ODD, byGroup_.SLS_ODP}),
              .add = [this] { addGroupDiscount(); },
              .correct = [this] { correctGroupDiscount(); }});

    // The keys are bound once for the whole window, not once for each page.
    window.key(Qt::Key_F2, [this] { runOnShownSheet(&Sheet::add); });
    window.key(Qt::Key_F4, [this] { runOnShownSheet(&Sheet::correct); });
}

void DiscountSheets::allowDelete() {
    for (const Sheet& sheet : sheets_)
        sheet.grid->allowDelete();
}

void DiscountSheets::addSheet(ui::Form& page, const Sheet& sheet) {
    constexpr int usualLines = 6;
    // Without `NoFocus`, a click would move the keyboard focus to the button.
    page.button("F2 Nová", [this] { runOnShownSheet(&Sheet::add); }).setFocusPolicy(Qt::NoFocus);
    page.beside().button("F4 Oprava", [this] { runOnShownSheet(&Sheet::correct); }).setFocusPolicy(Qt::NoFocus);
    sheet.grid->setPreferredLines(usualLines);
    page.addWide(sheet.grid, 1);
    sheets_.push_back(sheet);
}

// The member pointer selects add or correct. Grids on pages that are not shown are not visible, so
// while another page of the form is open, F2 and F4 do nothing here.
void DiscountSheets::runOnShownSheet(ui::Action Sheet::*command) {
    for (const Sheet& sheet : sheets_)
        if (sheet.grid->isVisible()) {
            // The grid takes the focus before the action runs, so the focus is there and not in a
            // field of another page.
            window_.focus(*sheet.grid);
            (sheet.*command)();
        }
}

// The owner's function goes first, then the rent list stored with the customer, and an empty
// letter if the customer is not found. The lookup has its own cursor, so the shared customer row
// does not move.
QString DiscountSheets::newPriceList() const {
    if (owner_.priceList) return owner_.priceList();
    Odberatele customer(Data->database);
    return customer.find(customer.KOD, owner_.customer) ? customer.EXT_CEP.get() : "";
}

// The four fields must belong to one table, because only the table of `customer` is appended. The
// price list is worked out before that, so its lookup is finished when the new row is opened.
void DiscountSheets::appendDiscount(db::Text& customer, db::Text& branch, db::Text& priceList, db::Date& validFrom) {
    const QString proposedList = newPriceList();
    customer.table().append();
    customer = owner_.customer;
    branch = owner_.branch;
    priceList = proposedList;
    validFrom = sys::today();
}

// The editor's result is not needed, as nothing follows it in either case.
void DiscountSheets::addCardDiscount() {
    appendDiscount(byCard_.SLK_ODB, byCard_.SLK_ODP, byCard_.SLK_CEN, byCard_.SLK_ODD);
    TPolozkaSlevaKarta(&window_, byCard_).runOn(byCard_);
}

// Opens the editor only if the code fills its whole field. In a field of 10 characters, a code of
// 10 passes, while one of 7 or an empty one does not, and F4 then has no effect.
void DiscountSheets::correctCardDiscount() {
    const bool hasWholeCard = byCard_.SLK_KAV.trimmed().size() == byCard_.SLK_KAV.size();
    if (hasWholeCard) TPolozkaSlevaKarta(&window_, byCard_).runOn(byCard_);
}

void DiscountSheets::addGroupDiscount() {
    appendDiscount(byGroup_.SLS_ODB, byGroup_.SLS_ODP, byGroup_.SLS_CEN, byGroup_.SLS_ODD);
    TPolozkaSlevaSkupina(&window_, byGroup_).runOn(byGroup_);
}

// Group codes may be shorter than their field, so the only condition is that there is a row.
void DiscountSheets::correctGroupDiscount() {
    if (byGroup_.hasRow()) TPolozkaSlevaSkupina(&window_, byGroup_).runOn(byGroup_);
}
