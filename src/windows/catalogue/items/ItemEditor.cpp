/*
 * Edits an item card on three pages and, for a new card, checks and creates it on confirmation.
 * The constructor notes whether the cursor is inserting, and that flag decides which fields are
 * enabled, whether a stock price is asked for and whether confirm() goes on to create(). Most
 * fields are bound to the card's own fields; the VAT rate and the stock price are held in the
 * window until create() reads them. Code fields share one lookup, which accepts a known code or
 * opens the matching list.
 */
#include "windows/catalogue/items/ItemEditor.h"

#include "catalogue/ItemCards.h"
#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "platform/db/Walk.h"
#include "platform/text/Strings.h"
#include "platform/ui/ListCodes.h"
#include "windows/catalogue/items/ItemCodeLists.h"
#include "windows/catalogue/items/VariantList.h"

namespace {

// The leading :: calls the function of this name outside the unnamed namespace. The captions stand
// in price list order, as addPrices() pairs them with the price fields by position.
std::array<QString, priceListCount> priceCaptions() {
    return ::priceCaptions(Data->database,
                           {"Ceník A - cena prodej/mj", "Ceník B - cena prodej/mj", "Ceník C - cena nájem/den",
                            "Ceník D - cena nájem/den", "Ceník E - cena odprodej/mj", "Ceník F - cena nájem/den",
                            "Ceník G -cena nájem/den"});
}

double numberOrZero(const ui::Edit& field) {
    return text::isBlank(field.text()) ? 0 : field.number();
}

// Only an empty field is changed; an entered value, 0 included, stays.
void zeroIfEmpty(db::Number& field) {
    if (field.isEmpty()) field = 0;
}

} // namespace

// The state is read once, so the cursor must already be inserting when the editor of a new card is
// built.
TSorEdit::TSorEdit(QWidget* owner, Sortiment& item)
    : Editor(owner, "Editace položky sortimentu"), item_(item), isNew_(item.state() == db::State::Inserting) {
    placeAt(offset);
    // The pages must be built in this order: the second links to minimum_ and the third to note_,
    // which the page before has set.
    addBasicFields(form().page("Základní údaje"));
    addOtherFields(form().page("Ostatní údaje"));
    addPrices(form().page("Ceny"));
}

void TSorEdit::addBasicFields(ui::Form& page) {
    // The check refuses a number by raising an error, so reaching the return means that it was
    // accepted.
    number_ = &page.edit("Císlo položky skladu ( 6 čísel ) ", item_.SOR_KAV).check([](const QString& number) {
        checkNewCardNumber(Data->database, number);
        return true;
    });
    number_->setEnabled(isNew_);
    name_ = &page.edit("Název", item_.SOR_NAC);
    codeField<TPrehledVyrobci>(page, "Výrobce", item_.SOR_VYR);
    // Filled from the card but not bound to it: what is typed reaches SOR_DAN only in create(),
    // and a correction leaves the rate as it was.
    vat_ = &page.edit("Sazba DPH", isNew_ ? ui::Kind::Integer : ui::Kind::Number).set(item_.SOR_DAN.asText());
    vat_->setEnabled(isNew_);
    // volume_ is set only on the next line. That works because the action reads the member when a
    // unit is picked, not now.
    codeField<TPrehledMje>(page, "Měrná jednotka", item_.SOR_MJE, [this] { focus(*volume_); });
    volume_ = &page.edit("Objem v m3", item_.SOR_OBJ);
    page.edit("Plocha v m2", item_.SOR_PLO);
    page.edit("Hmotnost v kg", item_.SOR_HMO);
    page.edit("Počet kusů v základním balení", item_.SOR_BAL);
    minimum_ = &page.edit("Minimální zásoba na skladě", item_.SOR_MIP);
}

void TSorEdit::addOtherFields(ui::Form& page) {
    continues(*minimum_, codeField<TPrehledDruhSort>(page, "Druh sortimentu", item_.SOR_DRU));
    codeField<TPrehledSkupSorti>(page, "Skupina sortimentu", item_.SOR_SKU);
    codeField<TPrehledPodSkSort>(page, "Podskupina", item_.SOR_PSK);
    page.edit("EAN", item_.SOR_EAN);
    // A fixed tick that the user can't change; confirm() stores the matching value in SOR_SKL.
    page.checkBox("Skladová položka", true).setEnabled(false);
    page.checkBox("Vyřazeno z prodeje", item_.SOR_OLD);
    page.checkBox("Komisní zboží", item_.SOR_KOM);
    page.edit("PLO statistický kód", item_.SOR_OTV);
    note_ = &page.edit("Pozn.", item_.SOR_POZ);
}

void TSorEdit::addPrices(ui::Form& page) {
    if (isNew_) {
        // Exists only for a new card and has no field on it; create() hands the number to
        // createItem(). In a correction the pointer stays null.
        stockPrice_ = &page.edit("Skladová cena", ui::Kind::Number).setNumber(0);
        continues(*note_, *stockPrice_);
    } else {
        page.windowButton("Varianty NC ", [this] { showVariants(this, item_.SOR_KAV.trimmed(), variantsOffset); });
    }

    const auto captions = priceCaptions();
    for (int list = 0; list < priceListCount; ++list)
        page.edit(captions[list], *priceFields(item_)[list]).setEnabled(isNew_);
}

/// Unlike other code fields, these are checked only when they are left by Tab or Enter.
template <class List>
ui::Edit& TSorEdit::codeField(ui::Form& page, const QString& label, db::Field& field, ui::Action picked) {
    ui::Edit& edit = page.edit(label, field);
    const ui::Codes codes = ui::codesIn<List>(this);
    // False means that the list was left without a choice, and the text is then untouched.
    // `picked` runs after a choice from the list, not after a typed code that exists.
    const auto pick = [&edit, codes, picked = std::move(picked)] {
        const std::optional<QString> chosen = codes.pick(edit.text());
        if (!chosen) return false;
        edit.set(*chosen);
        if (picked) picked();
        return true;
    };
    // A typed "12 " is stored as "12" if that code exists. Otherwise the list opens, and giving it
    // up brings the focus back to the field.
    return edit.onLookup(pick).onTabExit([this, &edit, codes, pick](bool) {
        if (const QString typed = edit.text().trimmed(); codes.find(typed))
            edit.set(typed);
        else if (!pick())
            focus(edit);
    });
}

// Runs for new and corrected cards alike; the empty numbers become 0 in both, but only a new card
// goes on to create(), whose refusal is passed on.
bool TSorEdit::confirm() {
    item_.SOR_SKL = true;
    for (db::Number* field : {&item_.SOR_PLO, &item_.SOR_OTV, &item_.SOR_MIP})
        zeroIfEmpty(*field);
    return !isNew_ || create();
}

bool TSorEdit::create() {
    // Another station may have taken the number since the field was left.
    if (!ui::guarded([this] { checkNewCardNumber(Data->database, item_.SOR_KAV); })) {
        focus(*number_);
        return false;
    }
    if (item_.SOR_NAC.isBlank()) {
        focus(*name_);
        return false;
    }

    // From here nothing refuses the card any more: the rate and the empty prices are filled in
    // first, because createItem() receives the card as it then stands.
    item_.SOR_DAN = numberOrZero(*vat_);
    for (db::Number* price : priceFields(item_))
        zeroIfEmpty(*price);
    createItem(*Data, item_, numberOrZero(*stockPrice_));
    return true;
}
