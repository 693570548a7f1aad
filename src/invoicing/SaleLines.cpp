#include "invoicing/SaleLines.h"

#include "core/tables/Stock.h"

double branchHolding(db::Database& database, const QString& customer, const QString& branch, const QString& card) {
    SkladPujc state(database);
    return state.find(state.KAV, customer, branch, card) ? state.SKL_STA.get() : 0;
}
