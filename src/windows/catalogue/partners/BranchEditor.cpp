/*
 * Builds the editor of one customer branch on three pages, with the fields bound to the current
 * row of `Data->ffOdbPob`. The address and terms pages each return one field, and the constructor
 * passes the pair to `continues()` to join the pages. The row must already be in edit or insert
 * state when the form is built, since that state decides whether discounts are shown. `confirm()`
 * completes the row before the common partner checks run.
 */
#include "windows/catalogue/partners/BranchEditor.h"

#include "core/DataModules.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/Pickers.h"

namespace {

/// The field takes any text; its button only offers the usual codes.
void offer(ui::Edit& edit, ui::Codes codes) {
    // The lambda keeps a reference to the field, so it must not outlive it. When the picker
    // returns no code, the typed text stays.
    edit.onLookup([&edit, pick = std::move(codes.pick)] {
        if (const std::optional<QString> code = pick(edit.text())) edit.set(*code);
    });
}

} // namespace

// The address page is built in a statement of its own, so it comes before the terms page and its
// field is ready to be joined.
TOdbPobForm::TOdbPobForm(QWidget* owner) : PartnerEditor(owner, "Editace pobočky odběratele") {
    ui::Edit& endOfAddress = addAddress(form().page("Základní údaje"));
    continues(endOfAddress, addTerms(form().page("Obchodní údaje")));
    addPrices(form().page("Cena"));
    placeAt(offset);
}

ui::Edit& TOdbPobForm::addAddress(ui::Form& page) {
    auto& branch = Data->ffOdbPob;
    // The other address fields borrow the size of the e-mail field, so they line up with it.
    const int width = branch.POS_EM1.size();
    page.edit("Dodací místo zboží", branch.POS_FIR).columns(width);
    page.edit("Ulice", branch.POS_ULI).columns(width);
    page.edit("PSČ - město", branch.POS_PSC);
    // The town has no label because it shares a line with the postcode, whose label names both.
    requireName(branch.POS_FIR, page.beside().edit("", branch.POS_MES));
    page.edit("Kontaktní osoba", branch.POS_KO1).columns(width);
    page.edit("Telefon", branch.POS_TE1).columns(width);
    page.edit("E Mail", branch.POS_EM1);
    // This field is returned although a check box follows it, so the link to the next page starts
    // here and not at the box.
    ui::Edit& fax = page.edit("Fax", branch.POS_FA1).columns(width);
    page.checkBox("Zasílat  informaci o zápůjčce emailem", branch.POS_INF);
    return fax;
}

ui::Edit& TOdbPobForm::addTerms(ui::Form& page) {
    auto& branch = Data->ffOdbPob;
    ui::Edit& dueDays = page.edit("Splatnost faktur ve dnech", branch.POS_SPL);
    offer(page.edit("Nejčastější forma úhrady faktur", branch.POS_FUH), ui::codesIn<TPrehledFormaUhrady>(this));
    offer(page.edit("Nejčastější forma dopravy zboží", branch.POS_FDO), ui::codesIn<TPrehledFormaDopravy>(this));
    offer(page.edit("Typ odběratele ", branch.POS_TY1), ui::codesIn<TPrehledTypOdb>(this));
    offer(page.edit("Typ odběratele pro určení slev", branch.POS_TY2), ui::codesIn<TPrehledTypSlevOdb>(this));
    page.edit("Středisko v účetní evidenci", branch.POS_STR);
    page.edit("Číslo stavby", branch.POS_ZAK);
    page.edit("Kód účtu pro pronájem", branch.POS_PO1);
    page.edit("Číslo smlouvy o pronájmu", branch.POS_SML);
    addRetiredBox(page, "Stará pobočka - nepoužívat", branch.POS_OLD);
    return dueDays;
}

void TOdbPobForm::addPrices(ui::Form& page) {
    auto& branch = Data->ffOdbPob;
    addBasicPrices(page, {branch.POS_CEN}, branch.POS_SLE, {branch.POS_CEP});
    // The state is read once, during construction. A stored branch shows the discounts kept under
    // its customer and branch codes.
    if (branch.state() != db::State::Inserting) addDiscounts(page, {branch.POS_HLA, branch.POS_KOD});
}

// A flag that was never set becomes false before the base class confirms; an existing true or
// false is kept.
bool TOdbPobForm::confirm() {
    auto& wantsMail = Data->ffOdbPob.POS_INF;
    if (wantsMail.isEmpty()) wantsMail = false;
    return PartnerEditor::confirm();
}
