#include "Bench.h"
#include "LargeFirm.h"
#include "core/tables/Offers.h"
#include "platform/db/Transaction.h"
#include "rental/Offers.h"

namespace bench {
namespace {

constexpr int linesOffered = 300;
constexpr int valuesMeasured = 10; // each value takes about a millisecond
const QString offerNumber = "0000900001";

/// An offer of one rent line on each of 300 cards, with counts of 1 to 5; made at the first run and kept.
void offerOnce(db::Database& database) {
    NabHlav offer(database);
    if (offer.find(offer.DO1, offerNumber)) return;
    db::Transaction transaction(database);
    offer.append();
    offer.NAH_DO1 = offerNumber;
    offer.NAH_POP = "Obchodní centrum";
    offer.NAH_CEN = "C";
    offer.post();
    NabPol line(database);
    for (int index = 0; index < linesOffered; ++index) {
        line.append();
        line.NAP_DOK = offerNumber;
        line.NAP_KAV = largeFirm::card(index * (largeFirm::cards / linesOffered));
        line.NAP_KUS = 1 + index % 5;
        line.NAP_DNI = 30;
        line.NAP_PC1 = 2;
        line.NAP_FAZ = 1;
        line.post();
    }
    transaction.commit();
}

/// F10 of the offer list: the value of an offer's rented material. Floor: the same sum as one prepared query.
const Benchmark offerValueBenchmark("offer-value", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    db::Database database;
    database.open(settings);
    offerOnce(database);
    const PlainClient sql(settings);
    PlainStatement plain = sql.prepare(
        "SELECT SUM(pieces * CASE WHEN stock <> 0 THEN worth / stock WHEN variants > 0 THEN prices / variants "
        "ELSE 0 END) FROM (SELECT largest.pieces AS pieces, SUM(COALESCE(skl_snc, 0) * COALESCE(skl_stp, 0)) AS "
        "worth, SUM(COALESCE(skl_stp, 0)) AS stock, SUM(COALESCE(skl_snc, 0)) AS prices, COUNT(skl_kav) AS variants "
        "FROM (SELECT nap_kav_key AS card, MAX(COALESCE(nap_kus, 0)) AS pieces FROM nap0001 WHERE nap_dok_key = ? "
        "AND NOT COALESCE(nap_prd = ?, FALSE) GROUP BY nap_kav_key) largest LEFT JOIN skl0001 ON "
        "skl0001.skl_kav_key = largest.card GROUP BY largest.card, largest.pieces) cards");

    double ours = 0, floor = 0;
    const Figures figures = race(
        [&] {
            for (int value = 0; value < valuesMeasured; ++value)
                ours = offerValue(database, offerNumber);
        },
        [&] {
            for (int value = 0; value < valuesMeasured; ++value)
                floor = plain.run({offerNumber, true}).value(0).toDouble();
        });
    if (ours <= 0 || std::abs(ours - floor) > 1e-6 * ours) throw Error("The offer's value differs from the floor's");
    return figures;
});

} // namespace
} // namespace bench
