/*
 * Rebuilds the lines of a contract, return or sale from its movements. The two short overloads
 * take the number and the price list from the header and call the long one, which selects the
 * movements through isMovementOf() and merges them by card into the caller's lines. appendLine()
 * only prepares the row of a new card; the count and the total are filled in afterwards.
 */
#include "rental/RentalDocuments.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Operations.h"
#include "catalogue/Prices.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"

namespace {

void appendLine(DocumentLines& lines, Sortiment& item, const QString& card, const QString& number,
                const QString& priceList) {
    const bool isKnown = item.find(item.KAV, card);
    lines.append();
    lines.DOK_KAV = card;
    lines.DOK_CIS = number;
    lines.DOK_BLO = false;
    lines.DOK_NAZ = isKnown ? item.SOR_NAC.get() : nameOfMissingCard(card);
    if (isKnown && priceListIndex(priceList)) lines.DOK_PC1 = priceOf(item, priceList);
}

} // namespace

QString operationOf(RentalDocument kind) {
    if (kind == RentalDocument::Contract) return RentalOperation::contract;
    return kind == RentalDocument::Return ? RentalOperation::returned : RentalOperation::sale;
}

db::Sql isMovementOf(RentalDocument kind, const ZapujDen& moves) {
    db::Sql condition = db::Sql("(") << moves.ZAP_OPE.is(operationOf(kind));
    // A corrected return line is booked under an operation of its own, so a return needs both. The
    // brackets keep the OR together when the caller puts an AND before it.
    if (kind == RentalDocument::Return)
        condition << "OR" << moves.ZAP_OPE.is(QString(RentalOperation::returnCorrection));
    return condition << ")";
}

void GetDokladZap(db::Database& database, DocumentLines& lines, const QString& number, RentalDocument kind,
                  const QString& priceList) {
    const ZapujDen moves(database);
    enum Column { Card, Count };
    db::Sql query("SELECT");
    query << db::list(moves.ZAP_KAV, moves.ZAP_KUS) << "FROM" << moves;
    query << "WHERE" << moves.ZAP_DOK.is(number) << "AND" << isMovementOf(kind, moves) << "ORDER BY" << moves.rowId();

    Sortiment item(database);
    // Returned pieces are booked as negative. A return of 5 that was corrected to 3 has the
    // movements -5 and +2, which give 5 - 2 = 3 here.
    const double sign = kind == RentalDocument::Contract ? 1 : -1;
    for (const db::Record& movement : database.select(query)) {
        if (lines.locate(lines.DOK_KAV, movement.text(Card)))
            lines.edit();
        else
            appendLine(lines, item, movement.text(Card), number, priceList);
        lines.DOK_KUS += sign * movement.number(Count);
        // Taken from the merged count, not from this movement alone.
        lines.DOK_PCC = lines.DOK_KUS * lines.DOK_PC1;
        lines.post();
    }
}

void GetDokladZap(DocumentLines& lines, const Pujcky& contract) {
    GetDokladZap(contract.database(), lines, contract.HLA_DO1, RentalDocument::Contract, contract.HLA_CEN);
}

void GetDokladZap(DocumentLines& lines, const ZapVratky& rentalReturn) {
    GetDokladZap(rentalReturn.database(), lines, rentalReturn.HLA_DO1, RentalDocument::Return, rentalReturn.HLA_CEN);
}
