#include "core/setup/FirstRows.h"
#include "core/tables/Users.h"
#include "core/users/RightDefinitions.h"

namespace {

void addGroup(db::Database& database, const QString& code, const QString& name) {
    UzivSkup group(database);
    group.append();
    group.UGR_KOD = code;
    group.UGR_NAC = name;
    group.post();
}

} // namespace

void addFirstUsers(db::Database& database, const NewDatabase& content) {
    // Users and groups share the owner column of the rights. The groups' codes are letters, leaving numbers to users.
    addGroup(database, administratorsGroup, "Správci");
    addGroup(database, ordinaryGroup, "Uživatelé");
    defineMissingRights(database);

    Uzivatele user(database);
    user.append();
    user.USR_KOD = "001";
    user.USR_LNA = content.administrator;
    user.USR_PSW = content.storedPassword;
    user.USR_INI = "SP";
    user.USR_GRP = administratorsGroup;
    user.USR_NAC = "Správce";
    user.post();
}
