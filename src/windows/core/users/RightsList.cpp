/*
 * Shows the rights with the grant that holds for one user or group, copied into an in-memory
 * table. Changes go to the database first, and readRights() then fills the table again, so the
 * list shows what is stored.
 */
#include "windows/core/users/RightsList.h"
#include "platform/ui/MessageBox.h"

#include "core/DataModules.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"
#include "windows/core/Overview.h"

TPrehledPravUzi::TPrehledPravUzi(QWidget* parent, const RightsOwner& owner)
    : ListWindow(parent, owner.isUser ? "Přehled práv uživatele" : "Přehled práv skupiny uživatelů"), owner_(owner) {
    placeAt(offset);
    readRights();
    columns({ui::wide(line_.name), line_.source, line_.isGranted});
    navigator();
    rowCommand("F4 Změna", Qt::Key_F4, [this] { turnOver(); }).onlyIf(userHas(Right::ChangeRights));
    // Only a user's right can be derived from a group, so a group's list gets no Delete.
    if (owner.isUser) rowCommand(Qt::Key_Delete, [this] { derive(); }).onlyIf(userHas(Right::ChangeRights));
}

/// Lines are rewritten rather than replaced, so that the selection stays where it is.
void TPrehledPravUzi::readRights() {
    const db::Bookmark selected = line_.bookmark();
    UziPopPrav rights(Data->database);
    for (const UziPopPrav& right : db::each(rights)) {
        const Grant grant = grantOf(Data->database, owner_, right.URT_KOD);
        // The first reading appends a line for each right; later ones find the line by its code
        // and edit it.
        line_.locate(line_.code, right.URT_KOD.value()) ? line_.edit() : line_.append();
        line_.code = right.URT_KOD;
        line_.name = right.URT_NAC;
        line_.source = grant.isUsersOwn ? "Uživatel" : "Skupina";
        line_.isGranted = grant.isGranted;
        line_.post();
    }
    // On the first reading there was no line to bookmark, so the selection falls to the first one.
    if (!line_.goTo(selected)) line_.first();
}

void TPrehledPravUzi::turnOver() {
    setGrant(Data->database, owner_, line_.code, !line_.isGranted);
    readRights();
}

void TPrehledPravUzi::derive() {
    // Anything but a clear yes, cancelling included, leaves the right as it is.
    if (ui::askOrCancel("Odvodit právo od uživ. skupiny ?") != true) return;
    if (!deriveFromGroup(Data->database, owner_, line_.code)) sys::showMessage("Nelze měnit odvozená práva");
    readRights();
}
