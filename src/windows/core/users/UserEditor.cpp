/*
 * Edits a user's row directly through its fields, except for the password, which is typed into a
 * separate box and reaches the row only as a hash, in confirm().
 */
#include "windows/core/users/UserEditor.h"

#include "core/DataModules.h"
#include "core/users/Password.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/users/UserLists.h"

TUsrPolEdit::TUsrPolEdit(QWidget* owner) : Editor(owner, "Editace položky uživatele", {.confirm = "Zapis"}) {
    placeAt(offset);
    Uzivatele& user = Data->ffUzivatele;
    form().edit("Kod uživatele", user.USR_KOD);
    form().edit("Logovací jméno do OS", user.USR_LNA).upperCase();
    // Not tied to USR_PSW, which holds a hash, so the box opens empty even for a user who has a
    // password.
    password_ = &form().edit("Heslo").password();
    form().edit("Plné jméno", user.USR_NAC);
    form().edit("Telefon", user.USR_TEL);
    form().edit("Email", user.USR_EML);
    form().edit("Iniciály uživatele", user.USR_INI);
    form().edit("Uživatelská skupina", user.USR_GRP).codes(ui::codesIn<TPrehledSkupUziv>(this));
}

/// With nothing typed, a user keeps his password, and a new one gets the empty password.
bool TUsrPolEdit::confirm() {
    Uzivatele& user = Data->ffUzivatele;
    // The user list appends the row before it opens this dialog, which is how a new user is told
    // from a stored one here.
    if (!password_->text().isEmpty() || user.state() == db::State::Inserting)
        user.USR_PSW = hashPassword(password_->text());
    return true;
}
