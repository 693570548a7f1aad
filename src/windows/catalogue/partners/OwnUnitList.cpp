/*
 * Lists the firm's own units on the shared cursor Data->ffProdejny and edits one at a time in a
 * dialog. The dialog's fields are bound straight to the cursor's row, except for the discount,
 * which passes through a plain text box that store() converts. A new row is appended and given
 * defaults before the dialog opens, while a stored one is locked and put into edit first. Either
 * way the row is posted only by store(), after run() has returned true.
 */
#include "windows/catalogue/partners/OwnUnitList.h"

#include "core/DataModules.h"
#include "core/OwnUnits.h"
#include "platform/db/EditLock.h"
#include "platform/ui/Editor.h"

namespace {

/// The cursor's unit, which is in edit. The code of a stored one cannot be changed.
class TPobockaFormEdit : public ui::Editor {
public:
    static constexpr ui::Offset offset{30, 20};

    TPobockaFormEdit(QWidget* owner, Prodejny& unit);

    /// Posts the unit. Throws when the discount is no number.
    void store();

private:
    bool confirm() override;

    Prodejny& unit_;
    ui::Edit& code_;
    // A pointer, because the box is made in the constructor's body, where it takes its place after
    // the fields before it.
    ui::Edit* discount_;
};

TPobockaFormEdit::TPobockaFormEdit(QWidget* owner, Prodejny& unit)
    : Editor(owner, "Editace položky "), unit_(unit),
      code_(form().edit("Interní kód jednotky ( 4 místný )", unit.ORG_KOD)) {
    constexpr int discountLength = 6;
    code_.setEnabled(unit.state() == db::State::Inserting);
    // The lambda itself never refuses a code; only an exception from checkNewUnitCode can.
    code_.check([&unit](QString& code) {
        checkNewUnitCode(unit.database(), code);
        return true;
    });
    form().edit("Název jednotky", unit.ORG_NAC);
    form().edit("Ulice", unit.ORG_ULI);
    form().edit("Město", unit.ORG_MES);
    form().edit("PSČ", unit.ORG_PSC);
    form().edit("Email Adresa", unit.ORG_EML);
    form().edit("Ceník pro výdej na konsigneční sklad", unit.ORG_CEN).upperCase();
    discount_ = &form().edit("Sleva v % od ceníku ", ui::Kind::Text, discountLength).set(unit.ORG_SLE.asText());
    form().edit("Pořadí zobrazení v menu", unit.ORG_POR);
    form().edit("IP adresa", unit.ORG_DNS);
    form().edit("Alias jména skladu", unit.ORG_ALI);
    form().checkBox("Lokální sklad ( Povolení přecházet do tohoto skladu )", unit.ORG_LOK);
    placeAt(offset);
}

bool TPobockaFormEdit::confirm() {
    if (!code_.isEnabled()) return true;
    // Focus moves before the check, so a refusal by exception leaves the user in the code field.
    focus(code_);
    checkNewUnitCode(unit_.database(), unit_.ORG_KOD);
    return true;
}

void TPobockaFormEdit::store() {
    // This also raises a letter the user never touched: a stored "a" is posted as "A".
    unit_.ORG_CEN = unit_.ORG_CEN.get().toUpper();
    unit_.ORG_SLE.setText(discount_->text());
    unit_.post();
}

} // namespace

TPrehledJednotek::TPrehledJednotek(QWidget* owner) : ListWindow(owner, "Přehled vnitřních jednotek") {
    auto& unit = Data->ffProdejny;
    unit.use(unit.KOD);
    columns({unit.ORG_KOD, ui::titled(ui::wide(unit.ORG_NAC), unit.nameTitleInList), unit.ORG_ULI, unit.ORG_MES,
             unit.ORG_PSC, unit.ORG_CEN, unit.ORG_SLE, unit.ORG_LOK, unit.ORG_POR});
    navigator();
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { correctUnit(); });
    command("F2 Nový", Qt::Key_F2, [this] { addUnit(); });
}

void TPrehledJednotek::addUnit() {
    auto& unit = Data->ffProdejny;
    unit.append();
    // The defaults must be set before the editor is built, since its constructor copies the
    // discount as text.
    unit.ORG_CEN = "A";
    unit.ORG_SLE = 0;
    unit.ORG_LOK = false;
    TPobockaFormEdit editor(this, unit);
    if (!editor.run()) return;
    // Only errors of store() get this general message; run() lies outside the try.
    try {
        editor.store();
    } catch (const Error&) {
        throw Error("Neplatná data vstupu");
    }
}

void TPrehledJednotek::correctUnit() {
    auto& unit = Data->ffProdejny;
    // Taken before edit() and held to the end of the function, so the lock also covers the post.
    const db::EditLock lock(unit);
    unit.edit();
    TPobockaFormEdit editor(this, unit);
    if (editor.run()) editor.store();
}
