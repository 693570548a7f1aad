/*
 * Reads and changes single rows of UziPrava, where a user's row and a group's row differ only in
 * the code they carry.
 */
#include "core/users/Grants.h"

#include "core/tables/Users.h"
#include "platform/db/Transaction.h"

Grant grantOf(db::Database& database, const RightsOwner& owner, const QString& rightCode) {
    UziPrava rights(database);
    // The order matters: a hit here skips the group's search, so `rights` stays on the user's row.
    // A user's 0 thus beats a group's 1.
    const bool isUsersOwn = owner.isUser && rights.find(rights.URT, rightCode, owner.code);
    const bool hasRow = isUsersOwn || rights.find(rights.URT, rightCode, owner.group);
    return {.isGranted = hasRow && rights.URS_URS > 0, .isUsersOwn = isUsersOwn};
}

void setGrant(db::Database& database, const RightsOwner& owner, const QString& rightCode, bool isGranted) {
    db::Transaction transaction(database);
    UziPrava rights(database);
    if (!rights.findForUpdate(rights.URT, rightCode, owner.code)) {
        rights.append();
        rights.URS_URT = rightCode;
        rights.URS_KOD = owner.code;
    }
    // A denial is stored as 0, not deleted; without a row the user would fall back to the group's
    // right.
    rights.URS_URS = isGranted ? 1 : 0;
    rights.post();
    transaction.commit();
}

bool deriveFromGroup(db::Database& database, const RightsOwner& user, const QString& rightCode) {
    UziPrava rights(database);
    if (!rights.find(rights.URT, rightCode, user.code)) return false;
    rights.remove();
    return true;
}
