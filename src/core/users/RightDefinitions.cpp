/*
 * Compares the built-in list of rights with the codes found in the UziPopPrav table and adds what
 * is missing. undefinedRights collects the stored codes into a set in one pass and returns the
 * rest, in the order of rightDefinitions; defineMissingRights then writes a definition row and a
 * grant for each.
 */
#include "core/users/RightDefinitions.h"

#include "core/Rights.h"
#include "core/setup/NewDatabase.h"
#include "core/tables/Users.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"

#include <QSet>

#include <vector>

namespace {

std::vector<RightDefinition> undefinedRights(db::Database& database) {
    QSet<QString> defined;
    UziPopPrav definition(database);
    for (const UziPopPrav& row : db::each(definition))
        defined.insert(row.URT_KOD);
    std::vector<RightDefinition> undefined;
    for (const RightDefinition& right : rightDefinitions)
        if (!defined.contains(codeOf(right.right))) undefined.push_back(right);
    return undefined;
}

} // namespace

void defineMissingRights(db::Database& database) {
    const std::vector<RightDefinition> undefined = undefinedRights(database);
    if (undefined.empty()) return;
    db::Transaction transaction(database);
    UziPopPrav definition(database);
    UziPrava grant(database);
    for (const auto& [right, name] : undefined) {
        const QString code = codeOf(right);
        definition.append();
        definition.URT_KOD = code;
        definition.URT_NAC = name;
        definition.post();

        // A row that the administrators already have is the firm's own.
        if (grant.find(grant.URT, code, administratorsGroup)) continue;
        // Reached only when the group has no row for this code. A row that exists is kept whatever
        // its URS_URS says, a denial included.
        grant.append();
        grant.URS_KOD = administratorsGroup;
        grant.URS_URT = code;
        grant.URS_URS = 1;
        grant.post();
    }
    transaction.commit();
}
