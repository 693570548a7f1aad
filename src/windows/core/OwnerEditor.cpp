/*
 * Lays out the firm's row on two pages, with the fields working directly on the shared ffVlastnik
 * cursor. Fields are added in the order of the lists below, so a field's place in its list decides
 * its place on the page.
 */
#include "windows/core/OwnerEditor.h"

#include "core/DataModules.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/Pickers.h"

TVlastnikForm::TVlastnikForm(QWidget* owner) : Editor(owner, "Základní údaje o firmě") {
    addBasics(form().page("Zákl.údaje"));
    addAccounting(form().page("Účetní údaje"));
}

void TVlastnikForm::addBasics(ui::Form& page) {
    auto& firm = Data->ffVlastnik;
    ui::Form& left = page.column();
    for (db::Field* field : {&firm.VLA_FIR, &firm.VLA_NAC, &firm.VLA_ULI, &firm.VLA_MES, &firm.VLA_PSC, &firm.VLA_KRA,
                             &firm.VLA_PRO, &firm.VLA_JME, &firm.VLA_EML})
        left.edit(*field);

    ui::Form& right = page.column();
    for (db::Field* field :
         {&firm.VLA_ICO, &firm.VLA_DIC, &firm.VLA_UCE, &firm.VLA_BAN, &firm.VLA_TEL, &firm.VLA_FAX, &firm.VLA_OGP})
        right.edit(*field);
    // Added outside the loop because it alone gets a pick list: the code is chosen from
    // TPrehledPobocek.
    right.edit(firm.VLA_JED).codes(ui::codesIn<TPrehledPobocek>(this));
}

void TVlastnikForm::addAccounting(ui::Form& page) {
    auto& firm = Data->ffVlastnik;
    page.edit(firm.VLA_ZAP);
    // Acts as a heading for the fields added after it, hence the bold type, the space above and
    // the indent of 0.
    page.note("Adresa účtářny pro potvrzení dobropisu")
        .setStyleSheet("font-weight: bold; margin-top: 1ex; qproperty-indent: 0");
    for (db::Field* field : {&firm.VLA_UNA, &firm.VLA_UUL, &firm.VLA_UME, &firm.VLA_UPS, &firm.VLA_KOS})
        page.edit(*field);
}
