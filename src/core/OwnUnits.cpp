/*
 * Checks the codes of the firm's own units before one is added or deleted; a refusal is an Error
 * with the message for the user.
 */
#include "core/OwnUnits.h"

#include "core/tables/Firm.h"
#include "core/tables/WarehouseHeaders.h"

namespace {

bool namesUnit(const TransferHeader& documents, const QString& code) {
    // Both kinds of document share this header type, so one query serves either table. Only
    // existence counts, hence the single row.
    const db::Sql query = db::Sql("SELECT 1 FROM") << documents << "WHERE" << documents.HLA_ORG.is(code) << "LIMIT 1";
    return !documents.database().select(query).empty();
}

} // namespace

void checkNewUnitCode(db::Database& database, const QString& code) {
    Prodejny unit(database);
    if (code.trimmed().size() != unit.ORG_KOD.size()) throw Error("Číslo pobočky musí být 4 místné !");
    if (unit.find(unit.KOD, code.trimmed())) throw Error("Toto číslo je již použito !");
}

void deleteOwnUnit(Prodejny& unit) {
    db::Database& database = unit.database();
    if (namesUnit(VydejkyPujc(database), unit.ORG_KOD) || namesUnit(PrijemkyPujc(database), unit.ORG_KOD))
        throw Error("Jednotku " + unit.ORG_KOD.get() + " nelze smazat, odkazují na ni doklady.");
    unit.remove();
}
