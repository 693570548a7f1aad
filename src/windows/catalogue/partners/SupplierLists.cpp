/*
 * Shows the suppliers of Data->ffDodavatele in two lists, a picker and an overview, which share
 * their search, their add and correct commands and one editor. Both commands first prepare the
 * cursor's row, by appending it or by locking it and putting it into edit, and then call
 * runEditor(), which posts if the user confirms. The editor's fields are bound to that same row,
 * so nothing is copied back. An Error on the way reaches the user as the one message that the
 * partner is locked.
 */
#include "windows/catalogue/partners/SupplierLists.h"

#include "core/DataModules.h"
#include "core/NumberSeries.h"
#include "platform/ui/SearchDialog.h"
#include "windows/catalogue/partners/PartnerEditing.h"

using ui::wide;

namespace {

struct TDodHle : ui::SearchDialog {
    TDodHle(QWidget* owner, Dodavatele& supplier)
        : SearchDialog(owner,
                       {{"Hledej dle názvu dodavate", supplier.NAC},
                        {"Hledej název IČO dodavatele", supplier.ICO},
                        {"Hledej Int.kód dodavatele ", supplier.KOD}},
                       ui::EnterInText::MovesOn) {}
};

struct TZakazniciEdit : ui::Editor {
    TZakazniciEdit(QWidget* owner, Dodavatele& supplier, ui::Offset offset);
};

TZakazniciEdit::TZakazniciEdit(QWidget* owner, Dodavatele& supplier, ui::Offset offset)
    : Editor(owner, "ZakazniciEdit") {
    placeAt(offset);
    ui::Form& basics = form().page("&Základní údaje");
    basics.edit("IČO dodavatele", supplier.DOD_ICO);
    basics.edit("DIČ dodavatele", supplier.DOD_DIC);
    ui::Form& address = basics.group("Adresa");
    address.edit("Název 1ř.", supplier.DOD_FIR);
    address.edit("Název 2ř.", supplier.DOD_NAC);
    address.edit("Ulice", supplier.DOD_ULI);
    address.edit("Město", supplier.DOD_MES);
    address.edit("PSČ - Stát", supplier.DOD_PSC);
    // This box has no caption of its own; the label "PSČ - Stát" before it names both.
    ui::Edit& country = address.beside().edit("", supplier.DOD_STA).columns(20);

    ui::Form& contacts = form().page("&Kontaktní údaje");
    // Joins the last field of the first page to the first field of the second, so entry carries on
    // across the pages.
    continues(country, contacts.edit("Typ dodavatele", supplier.DOD_SKU));
    contacts.edit("Telefon", supplier.DOD_TEL);
    contacts.edit("Fax", supplier.DOD_FAX);
    contacts.edit("E Mail", supplier.DOD_EML);
    contacts.edit("Kontaktní osoba", supplier.DOD_JME);
    contacts.edit("Mobilní telefon", supplier.DOD_MOB);
}

/// Users know one message for a supplier that cannot be numbered, edited or stored.
void reportingAsLocked(const ui::Action& work) {
    // Error and the types derived from it are replaced and their own text is dropped; other
    // exceptions pass through unchanged.
    try {
        work();
    } catch (const Error&) {
        throw Error(partnerIsLocked);
    }
}

} // namespace

SupplierList::SupplierList(QWidget* owner, ui::Offset editorOffset)
    : Overview(owner, "Přehled dodavatelů"), editorOffset_(editorOffset) {
    navigator();
    command("F5 Hledej", Qt::Key_F5, [this] { TDodHle(this, Data->ffDodavatele).run(); });
    statusBar();
}

void SupplierList::addSupplier() {
    reportingAsLocked([this] {
        appendSupplier(Data->ffDodavatele);
        runEditor();
    });
}

void SupplierList::correctSupplier() {
    // Called outside the wrapper below, since addSupplier brings its own.
    if (!table().hasRow()) return addSupplier();
    reportingAsLocked([this] {
        // It must be a named object: a temporary would give up the lock before the editor opens.
        // As it stands, the lock lasts until runEditor() has posted.
        const PartnerEdit edit(table());
        runEditor();
    });
}

void SupplierList::runEditor() {
    TZakazniciEdit editor(this, Data->ffDodavatele, editorOffset_);
    // The caller must have appended the row or put it into edit. Posting here, inside the caller's
    // wrapper, lets a failed post give the common message too.
    if (editor.run()) table().post();
}

// editorOffset is a static constant of this class, so it can be handed to the base before the
// object itself is built.
TPrehledZakazniku::TPrehledZakazniku(QWidget* owner) : SupplierList(owner, editorOffset) {
    auto& supplier = Data->ffDodavatele;
    columns({supplier.DOD_ICO, supplier.DOD_DIC, wide(supplier.DOD_FIR), supplier.DOD_JME, supplier.DOD_TEL,
             supplier.DOD_NAC, supplier.DOD_ULI, supplier.DOD_MES, supplier.DOD_PSC, supplier.DOD_STA, supplier.DOD_FAX,
             supplier.DOD_EML, supplier.DOD_MOB, supplier.DOD_SKU, supplier.DOD_KOD, supplier.DOD_JED});
    command("F2 Nový", Qt::Key_F2, [this] { addSupplier(); });
    command("F4 Oprava", Qt::Key_F4, [this] { correctSupplier(); });
    command("F8 Tisk", {});
    command("F9 Export", {});
    rememberHeight(WindowSize::VstHeight);
}

TPrehledDodav::TPrehledDodav(QWidget* owner) : SupplierList(owner, editorOffset) {
    auto& supplier = Data->ffDodavatele;
    // The result is not checked, so the overview opens even if no supplier could be recalled.
    Data->GetLastDod();
    columns({supplier.DOD_ICO, supplier.DOD_DIC, wide(supplier.DOD_FIR), supplier.DOD_TEL, supplier.DOD_EML,
             supplier.DOD_NAC, supplier.DOD_ULI, supplier.DOD_MES, supplier.DOD_PSC, supplier.DOD_STA, supplier.DOD_FAX,
             supplier.DOD_JME, supplier.DOD_MOB, supplier.DOD_SKU, supplier.DOD_JED});
    command("F4 Oprava", Qt::Key_F4, [this] { correctSupplier(); });
    command("F2 Nový", Qt::Key_F2, [this] { addSupplier(); });
}
