/*
 * Sums the signed counts of the card's movements up to and including the day, so returned pieces
 * cancel lent ones.
 */
#include "rental/QuantitiesAtDate.h"

#include "core/tables/Stock.h"

double GetPujcenoKartaKDatu(db::Database& database, const QString& card, QDate day) {
    const ZapujDen moves(database);
    return database.selectNumber(db::Sql("SELECT SUM(")
                                 << moves.ZAP_KUS << ") FROM" << moves << "WHERE" << moves.ZAP_KAV.is(card) << "AND"
                                 << moves.ZAP_DAT.atMost(day));
}
