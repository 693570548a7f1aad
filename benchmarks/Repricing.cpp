/*
 * Measures repricing one card with many variants against the same reads and writes as prepared
 * statements. The firm is kept between runs and its journal is seeded only when empty; after that
 * the two sides take turns, each on a newly numbered header. Each turn sets a price different from
 * the one before, so that there are value changes to journal. Only the repricing itself is timed,
 * not the making of the header.
 */
#include "catalogue/Repricing.h"
#include "Bench.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/setup/NewDatabase.h"
#include "core/tables/Repricing.h"
#include "core/tables/Stock.h"
#include "support/firm/Makers.h"

namespace bench {
namespace {

constexpr int variants = 1'000;
constexpr int rounds = 25;
const QString card = "100001";

db::Settings firmOfOneCard(const Site& site) {
    return site.keptDatabase("repricing", [](db::Database& made) {
        fillNewDatabase(made, {.alias = made.settings().shop, .firm = "Bednění s.r.o."});
        addItem(made, {.card = card});
        // "01" and "000" to "998".
        for (int variant = 0; variant < variants - 1; ++variant)
            addVariant(made, {.card = card, .variant = QString::number(variant).rightJustified(3, '0')});
    });
}

/// The reads and writes of a price-list line as prepared statements, in one transaction.
class PlainRepricing {
public:
    explicit PlainRepricing(const db::Settings& settings) : sql_(settings) {}

    // Reads the header, the card and its variants, writes two journal rows and a line for each
    // variant, then the header's sums and the card's new prices. The old prices must be read
    // before the card is updated, since the changes in value are computed from them.
    void reprice(qint64 headerId, const QString& number, double price) {
        sql_.begin();
        readHeader_.run({headerId});
        const QVariantList item = readItem_.run({card});
        const double oldA = item[1].toDouble(), oldE = item[2].toDouble(), vat = item[3].toDouble();
        std::vector<QVariantList> rows;
        // The variants are copied out first, so the loop can run its other statements without an
        // open result to step through.
        readVariants_.execute({card});
        while (readVariants_.next())
            rows.push_back(
                {readVariants_.value(0), readVariants_.value(1), readVariants_.value(2), readVariants_.value(3)});
        const QTime now = QTime::currentTime();
        double saleChange = 0, rentalChange = 0;
        for (const QVariantList& row : rows) {
            const QString variant = row[0].toString();
            const double shop = row[1].toDouble(), store = row[2].toDouble(), stockPrice = row[3].toDouble();
            // The change in value is the price difference times the stock, with the first price
            // for the shop and the fifth for the store. From 1'000 to 1'000.5, a variant with none
            // in the shop and 1 in the store gives 0 and 0.5.
            const double inShop = (price - oldA) * shop, inStore = (price - oldE) * store;
            // One pass for each journal, with the pointer telling which one it is. The variant and
            // the newest balance are read in both passes, but their values are not used; the stock
            // comes from the rows copied above.
            for (PlainStatement* journal : {&addShopRow_, &addStoreRow_}) {
                readVariant_.run({card, variant});
                (journal == &addShopRow_ ? readShopNewest_ : readStoreNewest_).run({card, variant});
                const double change = journal == &addShopRow_ ? inShop : inStore;
                // No pieces move, so the count is 0 and the balance is the unchanged stock; only
                // the amount carries the change.
                journal->run({today_, today_.toJulianDay(), now, number, number, card, card, variant, variant,
                              JournalOperation::repricing, 0, change, 0, vat, journal == &addShopRow_ ? shop : store});
            }
            addLine_.run({number, number, card, card, variant, variant, "Rám lešení", shop, store, inShop, inStore, vat,
                          oldA, price, oldE, price, stockPrice, stockPrice, today_});
            saleChange += inShop;
            rentalChange += inStore;
        }
        // Written once after the loop, with the changes of the variants summed up.
        writeHeader_.run({saleChange, rentalChange, headerId});
        // One price goes into the seven price columns, as ours does with its `Prices`, so the next
        // turn on either side starts from the same kind of card.
        writeItem_.run({price, price, price, price, price, price, price, item[0]});
        sql_.execute("COMMIT");
    }

private:
    // Comes before the statements because they are created from it in order of declaration.
    const PlainClient sql_;
    const QDate today_ = QDate::currentDate();

    PlainStatement readHeader_ = sql_.locking("SELECT id, prh_zpc, prh_zpp FROM prh0001 WHERE id = ?");
    PlainStatement writeHeader_ = sql_.prepare("UPDATE prh0001 SET prh_zpc = ?, prh_zpp = ? WHERE id = ?");
    PlainStatement readItem_ = sql_.locking("SELECT id, sor_pc1, sor_pc5, sor_dan FROM sor0001 WHERE sor_kav_key = ?");
    // Eight values in the order written here: the seven prices, then the id.
    PlainStatement writeItem_ = sql_.prepare("UPDATE sor0001 SET sor_pc1 = ?, sor_pc2 = ?, sor_pc3 = ?, sor_pc4 = ?, "
                                             "sor_pc5 = ?, sor_pc6 = ?, sor_pc7 = ? WHERE id = ?");
    PlainStatement readVariants_ = sql_.prepare(
        "SELECT skl_ind, skl_sta, skl_stp, skl_snc FROM skl0001 WHERE skl_kav_key = ? ORDER BY skl_ind_key");
    PlainStatement readVariant_ =
        sql_.locking("SELECT id, skl_sta, skl_stp, skl_snc FROM skl0001 WHERE skl_kav_key = ? AND skl_ind_key = ?");
    PlainStatement readShopNewest_ = sql_.newestBalance("den0001");
    PlainStatement readStoreNewest_ = sql_.newestBalance("dep0001");
    PlainStatement addShopRow_ = sql_.prepare(
        "INSERT INTO den0001 (den_dat, den_dat_key, den_kdy, den_dok, den_dok_key, den_kav, den_kav_key, den_ind, "
        "den_ind_key, den_ope, den_kus, den_hpc, den_hnc, den_dan, den_zas, den_ref, den_prn) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')");
    PlainStatement addStoreRow_ = sql_.prepare(
        "INSERT INTO dep0001 (den_dat, den_dat_key, den_kdy, den_dok, den_dok_key, den_kav, den_kav_key, den_ind, "
        "den_ind_key, den_ope, den_kus, den_hpc, den_hnc, den_dan, den_zas, den_ref, den_prn) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')");
    PlainStatement addLine_ = sql_.prepare(
        "INSERT INTO prp0001 (prp_do1, prp_do1_key, prp_kav, prp_kav_key, prp_ind, prp_ind_key, prp_nac, prp_kus, "
        "prp_stp, prp_zpc, prp_zpp, prp_dph, prp_ps1, prp_pc1, prp_ps5, prp_pc5, prp_ns1, prp_nc1, prp_dat, "
        "prp_ope, prp_ref, prp_kdy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '010', '', '')");
};

/// A price-list line on a card of 1,000 variants. Floor: the same reads and writes, prepared, in one durable
/// transaction.
const Benchmark repricing("repricing", [](const Site& site) {
    const db::Settings settings = firmOfOneCard(site);
    Station station;
    station.database.open(settings);
    // A piece of each variant delivered once, so that the journal holds every balance.
    Sklad stock(station.database);
    stock.setRange(stock.KAV, card);
    // Seeds the journal only when it has no row at all, so a kept firm does not gain another piece
    // of each variant with every run.
    if (DenikPujc journal(station.database); !journal.first()) {
        // The codes are collected first, so that nothing is posted while the range of variants is
        // still being walked.
        QStringList codes;
        for (bool more = stock.first(); more; more = stock.next())
            codes << stock.SKL_IND.get();
        for (const QString& variant : codes)
            if (!ZapisPohybuVarPuj(station, {card, variant, "0000000001", JournalOperation::delivery, 1000, 21, 1}))
                throw Error(postingRefused);
    }
    PlainRepricing plain(settings);

    double price = 1000;
    const auto ours = [&] {
        // Ours moves the price by whole steps and the floor sets half a step above it: 1'001, then
        // 1'001.5, then 1'002. In alternating turns each side therefore changes the price by 0.5.
        price += 1;
        PrecHlav header(station.database);
        header.append();
        numberDocument(header.PRH_DO1, header.PRH_DAT, &Ciselnik::CIS_PRC);
        // Only `PrecenKartu` is inside the clock; appending, numbering and cancelling the header
        // stay outside, as they do for the floor.
        const double took = milliseconds([&] {
            if (!PrecenKartu(station, header, card, Prices{price, price, price, price, price, price, price}))
                throw Error("Not repriced");
        });
        header.cancel();
        return took;
    };
    const auto floor = [&] {
        PrecHlav other(station.database);
        other.append();
        numberDocument(other.PRH_DO1, other.PRH_DAT, &Ciselnik::CIS_PRC);
        // The id and the number are taken while the new header is still current, before `cancel`;
        // `reprice` then finds the header by that id through its own client.
        const qint64 id = other.bookmark();
        const QString number = other.PRH_DO1;
        other.cancel();
        return milliseconds([&] { plain.reprice(id, number, price + 0.5); });
    };
    return takeTurns(ours, floor, rounds);
});

} // namespace
} // namespace bench
