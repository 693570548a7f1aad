/*
 * Turns a typed contract or return line into the difference from its posted count and books that
 * as one movement. add() and correct() meet in post(), which runs the subclass's write() through
 * postLine(). There the quantity is tested before move() books anything, and a return may then
 * block the pieces. committed() follows only a successful posting.
 */
#include "rental/RentalLines.h"

#include "catalogue/Availability.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/system/Messages.h"
#include "rental/RentalState.h"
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
    return branchHolding(header.database(), header.HLA_ODB, header.HLA_ODP, card);
}

void RentalLines::start(DocumentLines& line) const {
    const QString number = header_.HLA_DO1;
    line.append();
    line.DOK_CIS = number;
    line.DOK_BLO = false;
}

double RentalLines::count(const DocumentLines& line) {
    return line.DOK_KUS;
}

bool RentalLines::add(DocumentLines& line) {
    // Negative counts are turned away like 0, before anything is booked. The previous count of 0
    // makes the whole count the increase.
    return line.DOK_KUS > 0 && post(line, 0, /*isNew=*/true);
}

bool RentalLines::correct(DocumentLines& line, double previous) {
    // There is no test for 0 here: correcting 5 pieces to 0 gives an increase of -5, which takes
    // the whole line back.
    return post(line, previous, /*isNew=*/false);
}

bool RentalLines::post(DocumentLines& line, double previous, bool isNew) {
    line.DOK_PCC = line.DOK_PC1 * line.DOK_KUS;
    const Entry entry{line, previous, line.DOK_KUS - previous, isNew};
    const bool posted = postLine({station_.database, header_, &line, {line.DOK_KAV}},
                                 [&](LockedCards& cards) { return write(cards, entry); });
    if (posted) committed();
    return posted;
}

LineWritten RentalLines::move(LockedCards& cards, const QString& card, const QString& operation, double count) {
    const RentalMovement movement = movementOn(header_, card, operation, count);
    Sortiment* item = cards.find(card);
    const bool moved = item ? ZapisPohybuZap(station_, *item, movement) : ZapisPohybuZap(station_, movement);
    return moved ? LineWritten::Yes : LineWritten::RefusedByWriter;
}

ContractLines::ContractLines(Station& station, Pujcky& contract) : RentalLines(station, contract) {}

double ContractLines::available(const Sortiment& item) const {
    return item.SOR_VOL;
}

LineWritten ContractLines::write(LockedCards& cards, const Entry& entry) {
    const QString card = entry.line.DOK_KAV;
    // A card that has been deleted meanwhile is left to the writer, which refuses it aloud.
    if (const Sortiment* item = cards.find(card)) {
        // Only growth needs free pieces: going from 5 to 7 asks for 2, going from 7 to 5 asks for
        // none.
        if (entry.increase > 0 && !checkFreePieces(*item, entry.increase)) return LineWritten::Refused;
        if (!KontrolaStavuKartaPujc(station_.database, card, entry.line.DOK_KUS, entry.previous, item->SOR_PBL,
                                    item->SOR_PBL))
            return LineWritten::Refused;
    }
    return move(cards, card, RentalOperation::contract, entry.increase);
}

ReturnLines::ReturnLines(Station& station, ZapVratky& rentalReturn, bool isNew)
    : RentalLines(station, rentalReturn), return_(rentalReturn), mayOpenReservation_(isNew) {}

double ReturnLines::available(const Sortiment& item) const {
    return piecesOnRent(return_, item.SOR_KAV);
}

LineWritten ReturnLines::write(LockedCards& cards, const Entry& entry) {
    const DocumentLines& line = entry.line;
    // Only the growth is compared, because the pieces posted before have already left the branch's
    // holding. With 10 lent and 4 returned, 6 are left, so the line can grow to 10 at most.
    if (entry.increase > 0 && entry.increase > piecesOnRent(return_, line.DOK_KAV)) {
        sys::showMessage(moreThanLent);
        return LineWritten::Refused;
    }
    const auto operation = entry.isNew ? RentalOperation::returned : RentalOperation::returnCorrection;
    // The sign is turned, since returned pieces count as negative: a new line of 4 books -4, and
    // correcting it to 3 books +1.
    if (const LineWritten moved = move(cards, line.DOK_KAV, operation, entry.previous - line.DOK_KUS);
        moved != LineWritten::Yes)
        return moved;

    isOpeningReservation_ = line.DOK_BLO && mayOpenReservation_;
    // Comes before the blocking below, which looks the reservation up by the `HLA_DO3` that is set
    // here.
    if (isOpeningReservation_) openReturnReservation(station_, return_);
    // The return's movement above found the card, under its lock.
    Sortiment* item = cards.find(line.DOK_KAV);
    if (!line.DOK_BLO || !item) return LineWritten::Yes;
    if (entry.isNew)
        blockReturnedPieces(return_, line, *item);
    else
        correctBlockedPieces(return_, line, entry.previous, *item);
    return LineWritten::Yes;
}

void ReturnLines::committed() {
    // The right is used up only once the posting has succeeded; after a refusal the next blocked
    // line may still open the reservation.
    if (isOpeningReservation_) mayOpenReservation_ = false;
}
