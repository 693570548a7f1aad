#pragma once

#include "platform/db/Database.h"

/// Whose rights are looked at: a user within a group, or a group itself.
struct RightsOwner {
    static RightsOwner ofUser(const QString& user, const QString& group) { return {user, group, true}; }
    static RightsOwner ofGroup(const QString& group) { return {group, group, false}; }

    QString code;
    QString group;
    bool isUser;
};

/// How one right stands for an owner.
struct Grant {
    bool isGranted;
    bool isUsersOwn; ///< otherwise it comes from the group
};

/// A user's own row decides, even when it denies; else the group's; and without either the right is denied.
Grant grantOf(db::Database& database, const RightsOwner& owner, const QString& rightCode);

/// Writes the owner's own row.
void setGrant(db::Database& database, const RightsOwner& owner, const QString& rightCode, bool isGranted);

/// Deletes the user's own row, so that the group decides again. False when there was none.
bool deriveFromGroup(db::Database& database, const RightsOwner& user, const QString& rightCode);
