/*
 * Clears the fields that belong to the other type and posts the row; a type other than internal,
 * even a blank one, is stored as external.
 */
#include "rental/RepairShops.h"

#include "core/NumberSeries.h"
#include "core/tables/Firm.h"
#include "platform/db/Transaction.h"

void ZapisOpravny(Opravny& shop) {
    db::Transaction transaction(shop.database());
    transaction.protect(shop);
    if (shop.OPR_TYP == RepairShopType::internal) {
        shop.OPR_EXT = "";
        shop.OPR_EXP = "";
    } else {
        shop.OPR_TYP = RepairShopType::external;
        shop.OPR_ORG = "";
    }
    if (shop.state() == db::State::Inserting) shop.OPR_KOD = takeRepairShopCode(shop.database());
    shop.post();
    transaction.commit();
}
