/*
 * Turns the marks on a branch's rental state into a return, and rebuilds that state from the
 * movements. The return lists the marked cards without locking them, locks those cards, then reads
 * each mark again and clears it, and only then writes a header and one movement for each mark.
 * Both operations are single transactions that lock the cards before reading the figures they
 * book.
 */
#include "rental/RentalState.h"

#include "catalogue/LinePosting.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "catalogue/Terms.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "rental/RentalLines.h"

namespace {

struct Mark {
    QString card;
    double count;
};

// `SKL_KUS` is the mark and `SKL_STA` what is out: with 5 out, a mark of 5 counts, while 0 and 6
// do not.
bool hasValidMark(const SkladPujc& state) {
    return state.SKL_KUS > 0 && markFitsRent(state, state.SKL_KUS);
}

QStringList markedCards(db::Database& database, const QString& customer, const QString& branch) {
    SkladPujc state(database);
    QStringList cards;
    for (const auto& row : db::each(state, state.KAV, customer, branch))
        if (hasValidMark(row)) cards << row.SKL_KAV;
    return cards;
}

/// Each mark is read again under the lock of its card, so two stations cannot both take it.
std::vector<Mark> takeMarks(db::Database& database, const QString& customer, const QString& branch,
                            const QStringList& cards) {
    SkladPujc state(database);
    std::vector<Mark> marks;
    for (const QString& card : cards) {
        if (!state.findForUpdate(state.KAV, customer, branch, card)) continue;
        if (hasValidMark(state)) {
            marks.push_back({card, state.SKL_KUS});
            state.SKL_KUS = 0;
        }
        // Stands outside the test, so that a row whose mark no longer fits leaves edit too, with
        // its mark unchanged.
        state.post();
    }
    return marks;
}

/// A return takes the customer's price list, never the branch's.
void storeHeader(ZapVratky& header, const Station& station, const QString& customerCode, const QString& branchCode,
                 const Arrival& arrival) {
    // Both rows are looked up before the append, so a missing customer or branch throws before a
    // number is taken.
    Odberatele customer(header.database());
    OdbPob branch(header.database());
    if (!customer.find(customer.KOD, customerCode) || !branch.find(branch.KOD, customerCode, branchCode))
        throw db::RowMissing();

    header.append();
    header.HLA_ODB = customer.EXT_KOD;
    takeCustomerTerms(header, customer);
    header.HLA_ODP = branch.POS_KOD;
    header.HLA_NAC = branch.POS_FIR;
    header.HLA_DVS = arrival.date.isValid() ? arrival.date : sys::today();
    header.HLA_DO2 = arrival.order;
    header.HLA_SPZ = arrival.vehicle;
    header.HLA_DRV = arrival.driver;
    header.HLA_MAN = true;
    header.HLA_REF = station.user.initials;
    numberDocument(header, &Ciselnik::CIS_VRA);
    header.post();
}

} // namespace

double branchHolding(db::Database& database, const QString& customer, const QString& branch, const QString& card) {
    SkladPujc state(database);
    return state.find(state.KAV, customer, branch, card) ? state.SKL_STA.get() : 0;
}

bool markFitsRent(const SkladPujc& state, double count) {
    return count <= state.SKL_STA;
}

void returnMarkedPieces(Station& station, const QString& customer, const QString& branch, const Arrival& arrival) {
    db::Transaction transaction(station.database);
    const QStringList cards = markedCards(station.database, customer, branch);
    LockedCards locked = lockItemCards(station.database, cards);
    const std::vector<Mark> marks = takeMarks(station.database, customer, branch, cards);
    if (marks.empty()) return;

    ZapVratky header(station.database);
    storeHeader(header, station, customer, branch, arrival);
    for (const auto& [card, count] : marks) {
        Sortiment* item = locked.find(card);
        // The marks are cleared by now. The throw leaves the transaction uncommitted, which brings
        // them back and undoes the movements made so far.
        if (!item || !ZapisPohybuZap(station, *item, movementOn(header, card, RentalOperation::returned, -count)))
            throw Error(postingRefused + (' ' + card));
    }
    transaction.commit();
}

void RekonstrukceKartyZap(db::Database& database, const QString& customer, const QString& branch, const QString& card) {
    db::Transaction transaction(database);
    // Held until the commit, so that a posting under the same card lock cannot add a movement
    // between the summing and the storing.
    lockItemCards(database, {card});

    double sum = 0;
    ZapujDen movements(database);
    for (auto& movement : db::each(movements, movements.KAV, customer, branch, card)) {
        sum += movement.ZAP_KUS;
        // Rows that are already right are not rewritten. Movements of 10, -4 and 2 with the states
        // 10, 7 and 9 give the sums 10, 6 and 8: the last two are corrected, and 8 goes into the
        // branch's state.
        if (movement.ZAP_STA == sum) continue;
        movement.edit();
        movement.ZAP_STA = sum;
        movement.post();
    }
    if (SkladPujc state(database); state.findForUpdate(state.KAV, customer, branch, card)) {
        state.SKL_STA = sum;
        state.post();
    }
    transaction.commit();
}
