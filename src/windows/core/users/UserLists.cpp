/*
 * Lists the users and their groups on the shared cursors of Data, and opens the rights of either
 * through showRights(). Users are added and corrected in TUsrPolEdit; the list of groups has no
 * editing and also serves there as the pick list for a user's group.
 */
#include "windows/core/users/UserLists.h"

#include "core/DataModules.h"
#include "windows/core/Overview.h"
#include "windows/core/users/RightsList.h"
#include "windows/core/users/UserEditor.h"

namespace {

void showRights(QWidget* list, const RightsOwner& owner) {
    TPrehledPravUzi rights(list, owner);
    rights.run();
}

} // namespace

TPrehledUzivatelu::TPrehledUzivatelu(QWidget* owner) : ListWindow(owner, "Přehled uživatelů") {
    Uzivatele& user = Data->ffUzivatele;
    columns({user.USR_KOD, user.USR_GRP, ui::wide(user.USR_NAC), user.USR_LNA, user.USR_INI});
    navigator();

    // The captured reference names the cursor in Data, not a local of the constructor, so the
    // command can use it later.
    const auto addUser = [this, &user] {
        user.append();
        editUser();
    };
    command("F2 Nový", Qt::Key_F2, addUser).onlyIf(userHas(Right::EditUsers));
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { editUser(); }).onlyIf(userHas(Right::EditUsers));
    // The group goes along with the user, because a right that is not the user's own comes from
    // the group.
    rowCommand("F10 Práva", Qt::Key_F10,
               [this, &user] { showRights(this, RightsOwner::ofUser(user.USR_KOD, user.USR_GRP)); });
}

void TPrehledUzivatelu::editUser() {
    TUsrPolEdit editor(this);
    editor.runOn(table());
}

const db::Field& TPrehledSkupUziv::key() {
    return Data->ffUzivSkup.UGR_KOD;
}

TPrehledSkupUziv::TPrehledSkupUziv(QWidget* owner) : ListWindow(owner, "Přehled skupin uživatelů") {
    placeAt(offset);
    UzivSkup& group = Data->ffUzivSkup;
    columns({key(), ui::wide(group.UGR_NAC)});
    navigator();
    rowCommand("F10 Práva", Qt::Key_F10, [this, &group] { showRights(this, RightsOwner::ofGroup(group.UGR_KOD)); });
}
