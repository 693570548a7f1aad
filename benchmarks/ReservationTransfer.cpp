/*
 * Times the transfer of a reservation into a rental contract, once through transferReservation and
 * once through hand-written statements that set the floor. A round of either kind reserves one
 * piece of 200 cards, moves the reservation into a contract inside the clock, and posts the pieces
 * back outside it. Both kinds share one Station and one reservation cursor, while the floor works
 * through a client of its own, so the reservation has to be committed before the transfer starts.
 * Open reservations from an aborted run are cancelled before the first round, because they still
 * hold pieces.
 */
#include "LargeFirm.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "rental/Bookings.h"
#include "rental/Transfers.h"

namespace bench {
namespace {

constexpr int linesReserved = 200;
constexpr int rounds = 25; // every round waits for the disk, which other work on the machine shares

// A branch that no other benchmark reads.
const QString customer = "0000005", branch = "001";

QString cardOfLine(int line) {
    return largeFirm::card(line * (largeFirm::cards / linesReserved));
}

/// A new reservation of one piece of each card; the cursor stands on it.
void reserve(Station& station, PujcBloHlav& reservation) {
    db::Transaction transaction(station.database);
    reservation.append();
    reservation.HLA_ODB = customer;
    reservation.HLA_ODP = branch;
    reservation.HLA_CEN = "C";
    // This flag marks the reservation as open. cancelLeftovers looks for it, and the floor clears
    // it when the transfer is done.
    reservation.HLA_PRN = true;
    // The number has to be drawn before the lines are written, since each line carries HLA_DO1 as
    // its link to the header.
    numberDocument(reservation, &Ciselnik::CIS_PBL);
    reservation.post();
    PujcBlokPol line(station.database);
    for (int index = 0; index < linesReserved; ++index) {
        // The stock is posted before the line is added. A refusal throws, so the commit below is
        // reached only with all 200 lines reserved.
        if (!ZapisPohybuBlokPujc(station.database, cardOfLine(index), 1)) throw Error("No free piece to reserve");
        line.append();
        line.BLO_DOK = reservation.HLA_DO1;
        line.BLO_KAV = cardOfLine(index);
        line.BLO_KUS = 1;
        line.post();
    }
    transaction.commit();
}

/// What a run that failed has left reserved.
void cancelLeftovers(db::Database& database) {
    PujcBloHlav reservations(database);
    // Both conditions matter: a closed reservation has nothing left to release, and other
    // customers' reservations belong to the kept firm.
    for (PujcBloHlav& reservation : db::each(reservations))
        if (reservation.HLA_PRN && reservation.HLA_ODB == customer) DoStornoBlokace(reservation);
}

/// The pieces come back, so that the kept firm holds the same stock after every run.
void giveBack(Station& station, const QString& contract) {
    db::Transaction transaction(station.database);
    // Posts minus one on the same cards that reserve took, under the new contract's number. This
    // balances only if the contract lent exactly one piece of each.
    for (int index = 0; index < linesReserved; ++index)
        if (!ZapisPohybuZap(station, {customer, branch, "", cardOfLine(index), contract, RentalOperation::returned, -1,
                                      QDate::currentDate()}))
            throw Error(postingRefused);
    transaction.commit();
}

/// The reads and writes of a transfer as prepared statements, in one transaction.
class PlainTransfer {
public:
    explicit PlainTransfer(const db::Settings& settings) : sql_(settings) {}

    /// Answers the contract's number.
    QString transfer(qint64 reservationId, const QString& number) {
        sql_.begin();
        // The header's values are not used; the read is here because the floor has to pay for it.
        readHeader_.run({reservationId});
        // The two lists run in parallel: lines[index] is the row id of the reservation line whose
        // card is cards[index].
        QStringList cards;
        QList<qint64> lines;
        readLines_.execute({number});
        while (readLines_.next()) {
            lines << readLines_.value(0).toLongLong();
            cards << readLines_.value(1).toString();
        }
        // Holds one running balance per card, read before the first write. Two lines of one card
        // therefore add up: 3 reserved and 5 lent become 2 and 6, then 1 and 7.
        std::map<QString, QVariantList> items;
        for (const QString& card : cards)
            items[card] = readItem_.run({card});

        const QVariantList counter = readCounter_.run();
        // The counter holds the last number used, so "0000000041" gives "0000000042". The padding
        // keeps ten digits; an empty counter would start at 1.
        const QString contract = QString::number(counter[1].toLongLong() + 1).rightJustified(10, '0');
        // Written in the contract's own transaction, so that the counter and the contract that
        // uses its number are committed together.
        writeCounter_.run({contract, counter[0]});
        addContract_.run(
            {contract, contract, today_, today_, today_.toJulianDay(), customer, customer, branch, branch});

        for (int index = 0; index < lines.size(); ++index) {
            const QString& card = cards[index];
            QVariantList& item = items[card];
            // Read for its cost alone, like the header; nothing below depends on the stock.
            readStock_.run({card});
            const double reserved = item[1].toDouble() - 1, lent = item[2].toDouble() + 1;
            writeItem_.run({reserved, lent, item[0]});
            item[1] = reserved;
            item[2] = lent;
            // The floor updates this row and never inserts it, so the customer's branch must
            // already have a state for the card.
            const QVariantList state = readState_.run({customer, branch, card});
            const double onRent = state[1].toDouble() + 1;
            // The movement stores the balance after itself: with 2 pieces on rent before, it
            // records a quantity of 1 and a balance of 3.
            addMovement_.run({today_, today_.toJulianDay(), today_, RentalOperation::contract, contract, contract,
                              customer, customer, branch, branch, card, card, 1, onRent});
            writeState_.run({onRent, state[0]});
            // The line stays in the table with a quantity of zero; it is not deleted.
            releaseLine_.run({lines[index]});
        }
        closeHeader_.run({false, reservationId});
        sql_.execute("COMMIT");
        return contract;
    }

private:
    // Has to stay the first member: members are initialised in the order of declaration, and the
    // statements below are prepared through it.
    const PlainClient sql_;
    const QDate today_ = QDate::currentDate();

    PlainStatement readHeader_ = sql_.locking("SELECT id, hla_do1, hla_prn FROM pbl0001 WHERE id = ?");
    PlainStatement closeHeader_ = sql_.prepare("UPDATE pbl0001 SET hla_prn = ? WHERE id = ?");
    PlainStatement readLines_ =
        sql_.prepare("SELECT blo_rad, blo_kav, blo_kus, blo_typ FROM pbp0001 WHERE blo_dok_key = ? "
                     "ORDER BY blo_dok_key, blo_rad");
    PlainStatement releaseLine_ = sql_.prepare("UPDATE pbp0001 SET blo_kus = 0 WHERE blo_rad = ?");
    PlainStatement readItem_ = sql_.locking("SELECT id, sor_pbl, sor_puj, sor_maj FROM sor0001 WHERE sor_kav_key = ?");
    PlainStatement writeItem_ = sql_.prepare("UPDATE sor0001 SET sor_pbl = ?, sor_puj = ? WHERE id = ?");
    PlainStatement readStock_ = sql_.prepare("SELECT skl_stp FROM skl0001 WHERE skl_kav_key = ?");
    PlainStatement readCounter_ = sql_.locking("SELECT id, cis_puj FROM cis0001");
    PlainStatement writeCounter_ = sql_.prepare("UPDATE cis0001 SET cis_puj = ? WHERE id = ?");
    PlainStatement addContract_ = sql_.prepare(
        "INSERT INTO puj0001 (hla_do1, hla_do1_key, hla_dat, hla_dvs, hla_dvs_key, hla_odb, hla_odb_key, hla_odp, "
        "hla_odp_key, hla_nac_sort, hla_do2_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')");
    PlainStatement readState_ =
        sql_.locking("SELECT id, skl_sta FROM skp0001 WHERE skl_ext_key = ? AND skl_pos_key = ? AND skl_kav_key = ?");
    PlainStatement writeState_ = sql_.prepare("UPDATE skp0001 SET skl_sta = ? WHERE id = ?");
    PlainStatement addMovement_ = sql_.prepare(
        "INSERT INTO zap0001 (zap_dat, zap_dat_key, zap_sku, zap_ope, zap_dok, zap_dok_key, zap_ext, zap_ext_key, "
        "zap_pos, zap_pos_key, zap_kav, zap_kav_key, zap_kus, zap_sta, zap_ind) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')");
};

/// The transfer of a reservation of 200 lines into a new contract. Floor: the same reads and writes, prepared, in one
/// durable transaction.
const Benchmark reservationTransfer("reservation-transfer", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    PlainTransfer plain(settings);
    PujcBloHlav reservation(station.database);
    cancelLeftovers(station.database);

    const auto ours = [&] {
        reserve(station, reservation);
        Transferred done;
        // Only the transfer is inside the clock; reserving and giving back are not.
        const double took =
            milliseconds([&] { done = transferReservation(station, reservation, {.issued = QDate::currentDate()}); });
        // Checked before giveBack, which posts a return for every one of the 200 cards and would
        // upset the stock if fewer had been lent.
        if (done.lines != linesReserved) throw Error("Not every line was lent");
        giveBack(station, done.contract);
        return took;
    };
    const auto floor = [&] {
        reserve(station, reservation);
        QString contract;
        // The floor finds the header by its row id and the lines by the document number, so both
        // are taken from the cursor before the clock starts.
        const qint64 id = reservation.bookmark();
        const QString number = reservation.HLA_DO1;
        const double took = milliseconds([&] { contract = plain.transfer(id, number); });
        giveBack(station, contract);
        return took;
    };
    return takeTurns(ours, floor, rounds);
});

} // namespace
} // namespace bench
