/*
 * Measures posting a rental movement and a stock journal row for a spread of cards, against the
 * same work done by prepared statements. Both sides walk the same cards through `forEachCard`;
 * ours posts one piece, and the floor posts minus one through `lend` and `deliver`. The statements
 * bind by position, so each list of values must follow the column list of its INSERT or UPDATE.
 */
#include "LargeFirm.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/Station.h"

namespace bench {
namespace {

constexpr int cardsPosted = 200;
constexpr double price = 100;
constexpr double vatRate = 21;

// A branch and a number that no other benchmark reads.
const QString customer = "0000003", branch = "001", document = "9999999999", variant = "01";

/// The reads and writes of the two writers as prepared statements.
class PlainPostings {
public:
    explicit PlainPostings(const db::Settings& settings) : sql_(settings) {}

    // Reads the card and the customer's state with locking statements, then writes new totals
    // computed from what was read, all before the COMMIT. A negative count takes pieces back by
    // the same path.
    void lend(const QString& card, double count) {
        sql_.begin();
        const QVariantList item = readItem_.run({card});
        const QVariantList state = readState_.run({customer, branch, card});
        // `state[0]` is the row's id and `state[1]` the amount held, so 7 held and a count of -1
        // store 6 in both the movement and the state.
        const double lent = state[1].toDouble() + count;
        addMovement_.run({today_, today_.toJulianDay(), today_, RentalOperation::contract, document, document, customer,
                          customer, branch, branch, card, card, count, lent});
        writeState_.run({lent, state[0]});
        writeLent_.run({item[1].toDouble() + count, item[0]});
        sql_.execute("COMMIT");
    }

    // Works like `lend`, but on the stock of a variant: the journal row and the variant get the
    // same new balance, and the card's own total moves by the same count.
    void deliver(const QString& card, double count) {
        sql_.begin();
        const QVariantList item = readItem_.run({card});
        const QVariantList stock = readVariant_.run({card, variant});
        // The row read here is not used; the balance is worked out from the variant's own row.
        readNewest_.run({card, variant});
        const double balance = stock[1].toDouble() + count;
        // The amounts carry the sign of the count: at a price of 100, a count of -1 is journalled
        // as -100.
        addJournalRow_.run({today_, today_.toJulianDay(), QTime::currentTime(), document, document, card, card, variant,
                            variant, JournalOperation::delivery, count, price * count, stock[2].toDouble() * count,
                            vatRate, balance});
        writeVariant_.run({balance, stock[0]});
        writeOwned_.run({item[2].toDouble() + count, item[0]});
        sql_.execute("COMMIT");
    }

private:
    // Must stay declared before the statements, because members are initialised in order of
    // declaration and each statement is made from this client.
    const PlainClient sql_;
    const QDate today_ = QDate::currentDate();

    // `lend` updates from column 1 and `deliver` from column 2 of this row, so the order of the
    // columns matters to both.
    PlainStatement readItem_ = sql_.locking("SELECT id, sor_puj, sor_maj, sor_skl FROM sor0001 WHERE sor_kav_key = ?");
    PlainStatement writeLent_ = sql_.prepare("UPDATE sor0001 SET sor_puj = ? WHERE id = ?");
    PlainStatement writeOwned_ = sql_.prepare("UPDATE sor0001 SET sor_maj = ? WHERE id = ?");

    PlainStatement readState_ =
        sql_.locking("SELECT id, skl_sta FROM skp0001 WHERE skl_ext_key = ? AND skl_pos_key = ? AND skl_kav_key = ?");
    PlainStatement writeState_ = sql_.prepare("UPDATE skp0001 SET skl_sta = ? WHERE id = ?");
    PlainStatement addMovement_ = sql_.prepare(
        "INSERT INTO zap0001 (zap_dat, zap_dat_key, zap_sku, zap_ope, zap_dok, zap_dok_key, zap_ext, zap_ext_key, "
        "zap_pos, zap_pos_key, zap_kav, zap_kav_key, zap_kus, zap_sta, zap_ind) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')");

    PlainStatement readVariant_ =
        sql_.locking("SELECT id, skl_stp, skl_snc FROM skl0001 WHERE skl_kav_key = ? AND skl_ind_key = ?");
    PlainStatement writeVariant_ = sql_.prepare("UPDATE skl0001 SET skl_stp = ? WHERE id = ?");
    PlainStatement readNewest_ = sql_.newestBalance("dep0001");
    PlainStatement addJournalRow_ = sql_.prepare(
        "INSERT INTO dep0001 (den_dat, den_dat_key, den_kdy, den_dok, den_dok_key, den_kav, den_kav_key, den_ind, "
        "den_ind_key, den_ope, den_kus, den_hpc, den_hnc, den_dan, den_zas, den_ref, den_prn, den_ext, den_pos) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '')");
};

void forEachCard(const std::function<void(const QString& card)>& post) {
    // Spreads the postings evenly over the firm: with 10'000 cards the stride would be 50. The
    // division is whole, so with fewer than 200 cards the stride would be 0 and one card would
    // take them all.
    for (int step = 0; step < cardsPosted; ++step)
        post(largeFirm::card(step * (largeFirm::cards / cardsPosted)));
}

/// A rental movement and a journal row for each of 200 cards. Floor: the same reads and writes, prepared, each
/// posting in one durable transaction.
const Benchmark post("post", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    PlainPostings plain(settings);

    // The floor takes back the piece that ours posts, so the kept firm holds the same stock after every run.
    const auto ours = [&](const QString& card) {
        // The delivery is tried only if the rental movement succeeded; a refusal of either ends
        // the benchmark with an error, so a refused posting is never timed as a fast one.
        if (!ZapisPohybuZap(
                station, {customer, branch, "", card, document, RentalOperation::contract, 1, QDate::currentDate()}) ||
            !ZapisPohybuVarPuj(station, {card, variant, document, JournalOperation::delivery, price, vatRate, 1}))
            throw Error(postingRefused);
    };
    const auto floor = [&](const QString& card) {
        plain.lend(card, -1);
        plain.deliver(card, -1);
    };
    constexpr int rounds = 25; // every posting waits for the disk, which other work on the machine shares
    return race([&] { forEachCard(ours); }, [&] { forEachCard(floor); }, rounds);
});

} // namespace
} // namespace bench
