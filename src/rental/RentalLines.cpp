#include "rental/RentalLines.h"

#include "catalogue/Availability.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/system/Messages.h"
#include "rental/ReturnReservation.h"

RentalMovement movementOn(const RentalHeader& header, const QString& card, const QString& operation, double count) {
    return {.customer = header.HLA_ODB,
            .branch = header.HLA_ODP,
            .customerName = header.HLA_NAC,
            .card = card,
            .document = header.HLA_DO1,
            .operation = operation,
            .count = count,
            .date = header.HLA_DVS};
}

double piecesOnRent(const CustomerHeader& header, const QString& card) {
    SkladPujc state(header.database());
    return state.find(state.KAV, header.HLA_ODB, header.HLA_ODP, card) ? state.SKL_STA.get() : 0;
}

bool RentalLines::add(DocumentLines& line) {
    return line.DOK_KUS > 0 && post(line, 0, /*isNew=*/true);
}

bool RentalLines::correct(DocumentLines& line, double previous) {
    return post(line, previous, /*isNew=*/false);
}

bool RentalLines::post(DocumentLines& line, double previous, bool isNew) {
    line.DOK_PCC = line.DOK_PC1 * line.DOK_KUS;

    db::Transaction transaction(station_.database);
    transaction.protect(header_);
    lockCards(station_.database, {line.DOK_KAV});
    if (!write({line, previous, line.DOK_KUS - previous, isNew})) return false;
    header_.post();
    header_.edit();
    transaction.commit();
    committed();
    return true;
}

bool RentalLines::move(const QString& card, const QString& operation, double count) {
    const bool moved = ZapisPohybuZap(station_, movementOn(header_, card, operation, count));
    if (!moved) sys::showMessage(postingRefused);
    return moved;
}

ContractLines::ContractLines(Station& station, Pujcky& contract) : RentalLines(station, contract) {}

bool ContractLines::write(const Entry& entry) {
    db::Database& database = station_.database;
    const QString card = entry.line.DOK_KAV;
    // A card that has been deleted meanwhile is left to the writer, which refuses it aloud.
    if (Sortiment item(database); item.find(item.KAV, card)) {
        if (entry.increase > 0 && !checkFreePieces(database, card, entry.increase)) return false;
        if (!KontrolaStavuKartaPujc(database, card, entry.line.DOK_KUS, entry.previous, item.SOR_PBL, item.SOR_PBL))
            return false;
    }
    return move(card, RentalOperation::contract, entry.increase);
}

ReturnLines::ReturnLines(Station& station, ZapVratky& rentalReturn, bool isNew)
    : RentalLines(station, rentalReturn), return_(rentalReturn), mayOpenReservation_(isNew) {}

bool ReturnLines::write(const Entry& entry) {
    const DocumentLines& line = entry.line;
    if (entry.increase > 0 && entry.increase > piecesOnRent(return_, line.DOK_KAV)) {
        sys::showMessage(moreThanLent);
        return false;
    }
    const auto operation = entry.isNew ? RentalOperation::returned : RentalOperation::returnCorrection;
    if (!move(line.DOK_KAV, operation, entry.previous - line.DOK_KUS)) return false;

    isOpeningReservation_ = line.DOK_BLO && mayOpenReservation_;
    if (isOpeningReservation_) openReturnReservation(station_, return_);
    if (!line.DOK_BLO) return true;
    if (entry.isNew)
        blockReturnedPieces(return_, line);
    else
        correctBlockedPieces(return_, line, entry.previous);
    return true;
}

void ReturnLines::committed() {
    if (isOpeningReservation_) mayOpenReservation_ = false;
}
