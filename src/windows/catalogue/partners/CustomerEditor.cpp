/*
 * Builds the editor of one customer on three pages, bound to the current row of
 * `Data->ffOdberatele`. Most fields write through their binding, but the choice of price
 * calculation is a pair of radio buttons that is translated from the stored letter on opening and
 * back to it in `confirm()`. As with branches, the row's state at construction decides whether the
 * discount pages appear.
 */
#include "windows/catalogue/partners/CustomerEditor.h"

#include "catalogue/Customers.h"
#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Strings.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/Pickers.h"

namespace {

/// The values of EXT_KAL, in the order of their radio buttons.
const QStringList calculations{"A", "B"};

// The name is taken by reference to suit the check's signature but is left unchanged; a blank one
// is reported and refused.
bool checkName(QString& name) {
    if (text::isBlank(name)) sys::showMessage("Název firmy je prázdný !!!");
    return !text::isBlank(name);
}

} // namespace

TOdberateleForm::TOdberateleForm(QWidget* owner, ui::Offset offset) : PartnerEditor(owner, "Editace odběratele") {
    placeAt(offset);
    ui::Edit& endOfAddress = addAddress(form().page("Základní údaje"));
    continues(endOfAddress, addTerms(form().page("Obchodní údaje")));
    addPrices(form().page("Ceny"));
}

ui::Edit& TOdberateleForm::addAddress(ui::Form& page) {
    auto& customer = Data->ffOdberatele;
    // This check accepts every number and serves to fill in the tax number: 12345678 gives
    // CZ12345678 if that field is blank. A tax number already there is kept.
    page.edit("IČO", customer.EXT_ICO).check([&customer](QString& number) {
        if (customer.EXT_DIC.isBlank()) customer.EXT_DIC = "CZ" + number;
        return true;
    });
    page.beside().edit("DIČ", customer.EXT_DIC);
    page.edit("Oficiální název firmy", customer.EXT_NAC).check(checkName);
    page.edit("Ulice", customer.EXT_ULI);
    page.edit("PSČ - město", customer.EXT_PSC);
    requireName(customer.EXT_NAC, page.beside().edit("", customer.EXT_MES).columns(30));
    page.edit("Alias firmy pro hledání", customer.EXT_ALI);
    // The contact field takes its width from the alias above it, so the two line up.
    page.edit("Kontaktní osoba", customer.EXT_KO1).columns(customer.EXT_ALI.size());
    page.edit("Telefon", customer.EXT_TEL);
    page.edit("E Mail", customer.EXT_EML);
    return page.edit("Fax", customer.EXT_FAX);
}

ui::Edit& TOdberateleForm::addTerms(ui::Form& page) {
    auto& customer = Data->ffOdberatele;
    // Kept for the return value: this is the field to which the address page is joined.
    ui::Edit& account = page.edit("Bankovní účet", customer.EXT_UCE);
    page.edit("Veden u banky", customer.EXT_BAN);
    page.edit("Odkaz WWW", customer.EXT_WWW);
    page.edit("Splatnost faktur ve dnech", customer.EXT_SPL);
    page.edit("Nejčastější forma úhrady faktur", customer.EXT_FUH).codes(ui::codesIn<TPrehledFormaUhrady>(this));
    page.edit("Nejčastější forma dopravy zboží", customer.EXT_FDO).codes(ui::codesIn<TPrehledFormaDopravy>(this));
    page.edit("Typ odběratele ", customer.EXT_TY1).codes(ui::codesIn<TPrehledTypOdb>(this));
    page.edit("Typ odběratele pro určení mn. slev", customer.EXT_TY2).codes(ui::codesIn<TPrehledTypSlevOdb>(this));
    page.edit("Středisko v účetní evidenci", customer.EXT_STR);
    addRetiredBox(page, "Starý odběratel - nepoužívat", customer.EXT_OLD);
    return account;
}

void TOdberateleForm::addPrices(ui::Form& page) {
    auto& customer = Data->ffOdberatele;
    // Two price lists are kept apart: `EXT_CEN` is offered the sale lists and `EXT_CEP` the rent
    // lists.
    ui::Form& basics = addBasicPrices(page, {customer.EXT_CEN, PriceListUse::Sale}, customer.EXT_SLE,
                                      {customer.EXT_CEP, PriceListUse::Rent});
    calculation_ =
        &basics.options({"Prodejní ceny jsou dány ceníkem a od nej jsou poskytovány slevy\n"
                         "na určitou skupinu zboží nebo konkrétní kartu zboží v %",
                         "Prodejní ceny jsou odvozeny od nákupní ceny a udaje o poskytnoté slevě a udaje\n"
                         "v tabulce slevy na kartu a skupinu jsou akceptovány jako % přirážky k nákupní ceně "});
    // A letter that is not in the list gives -1, which is raised to 0, so the first button is
    // chosen. "B" gives 1 and chooses the second. After confirmation an unknown letter is
    // therefore stored as "A".
    calculation_->choose(std::max<int>(0, calculations.indexOf(customer.EXT_KAL.get())));

    // The return comes after the radio buttons are made, because `confirm()` needs `calculation_`
    // for a new customer too.
    if (customer.state() == db::State::Inserting) return;
    // The price list is passed as a function, so a new discount takes the letter that the row in
    // edit holds at that moment, not the one held when the form opened.
    addDiscounts(page, {customer.EXT_KOD, wholeCustomer, [&customer] { return customer.EXT_CEP.get(); }});
}

// The buttons are not bound to the field, so the letter is written before the base class confirms:
// button 0 gives "A", button 1 gives "B". The order of the options and of `calculations` must stay
// the same.
bool TOdberateleForm::confirm() {
    Data->ffOdberatele.EXT_KAL = calculations[calculation_->chosen()];
    return PartnerEditor::confirm();
}
