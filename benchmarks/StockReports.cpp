/*
 * Times stock reports over the large firm's data against plain SELECTs that fetch comparable rows
 * and lay them out through PlainReport. Each benchmark opens the firm, fixes a period and prepares
 * its statements before the race, so that neither connecting nor preparing counts in a round.
 * Periods include both ends, and the statements receive them as Julian day numbers, which is what
 * the date key columns hold. The PreviewedPages object is not passed to the reports, but it has to
 * live as long as they run, since the checks read the page count from it.
 */
#include "LargeFirm.h"
#include "ReportFloor.h"
#include "reports/stock/StockAtDate.h"
#include "reports/stock/StockCards.h"
#include "reports/stock/StockMovements.h"

namespace {

/// 16 of every variant at the firm's last day, from its first. Floor: one grouped SELECT of those journal rows per
/// variant, joined with the variants and cards, the variants without rows included.
const bench::Benchmark stockAtDate("stock-at-date", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    FirmStation station(site, settings);
    PreviewedPages pages;
    // Both ends belong to the period, hence the minus one: three days from the 1st end on the 3rd.
    const Period period{largeFirm::firstDay, largeFirm::firstDay.addDays(largeFirm::days - 1)};

    const bench::PlainClient plain(settings);
    // The dates are tested inside the grouped subquery. In an outer WHERE they would drop the
    // variants without journal rows, whose sums are null here. A variant with rows of 5 and -2
    // comes out as one row with 3.
    bench::PlainStatement query = plain.prepare(
        "SELECT skl_kav, skl_ind, m.kus, skl_snc, sor_nac, sor_plo, sor_pc1, skl_pop, sor_dru, sor_psk, sor_sku,"
        " sor_puj, m.hnc, m.hpc FROM skl0001"
        " LEFT JOIN (SELECT den_kav_key AS kav, den_ind_key AS ind, SUM(den_kus) AS kus, SUM(den_hnc) AS hnc,"
        " SUM(den_hpc) AS hpc FROM dep0001 WHERE den_dat_key >= ? AND den_dat_key <= ? GROUP BY den_kav_key,"
        " den_ind_key) AS m ON m.kav = skl_kav_key AND m.ind = skl_ind_key"
        " LEFT JOIN sor0001 ON sor_kav_key = skl_kav_key ORDER BY skl_kav_key, skl_ind_key");
    const PlainReport report(site, "SestavaSkladuPlain.txt", {2.0, 6.0, 1.2, 1.2, 1.2, 2.0, 3.0, 3.0});
    return bench::race(
        [&] {
            SestavaS(station, StockListing::Property, StockOrder::ByCard, period, false);
            // Both sides must fill at least two pages, so that a report that came out nearly empty
            // cannot pass as a fast one.
            if (pages.pages < 2) throw Error("The stock at the date is short");
        },
        [&] {
            const auto rows = query.rows({qint64(period.from.toJulianDay()), qint64(period.to.toJulianDay())});
            if (report.present(rows) < 2) throw Error("The plain stock is short");
        },
        31); // its rounds vary by half
});

/// The card with the most rows in the journal.
QString busiestCard(const bench::PlainClient& plain) {
    // The card's own number breaks a tie, so that runs over the same data measure the same card:
    // of A1 and B2 with 900 rows each, A1 is taken.
    bench::PlainStatement query =
        plain.prepare("SELECT den_kav FROM dep0001 GROUP BY den_kav ORDER BY COUNT(*) DESC, den_kav LIMIT 1");
    return query.run().value(0).toString();
}

/// 18 and 48 of the card with the most rows, over the two years. Floor: for each one SELECT of the same rows with their
/// partners' names, and for 48 the sum before its period.
const bench::Benchmark stockCards("stock-cards", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    FirmStation station(site, settings);
    PreviewedPages pages;
    const Period period{largeFirm::firstDay, largeFirm::firstDay.addDays(largeFirm::days - 1)};
    const bench::PlainClient plain(settings);
    const QString card = busiestCard(plain);

    // Builds one join in two steps. The first arg call fills %1 to %3 at once and leaves %4 for
    // the caller, who adds the column prefix: ppd0001 with "den" gives "ppd.hla_do1_key =
    // den_dok_key AND den_ope IN ('001')". The operation is tested in the join, so that a document
    // of another kind with the same number lends no partner's name, and a row without a partner is
    // still kept.
    const auto partner = [](const QString& table, const QString& alias, const QString& operations) {
        return QString(" LEFT JOIN %1 AS %2 ON %2.hla_do1_key = %4_dok_key AND %4_ope IN (%3)")
            .arg(table, alias, operations);
    };
    // There is no lower date bound: rows before the period are read too, unlike in the movements
    // below, which are bounded on both sides.
    bench::PlainStatement journal = plain.prepare(
        "SELECT den_dat, den_kav, den_ind, den_ope, den_dok, den_kus, den_hnc, den_hpc, den_rad, fao.hla_nac,"
        " ppd.hla_nac, ppu.hla_nac, vpu.hla_nac, dob.hla_nac, prh_pop FROM dep0001" +
        partner("fao0001", "fao", "'004', '104', '204'").arg("den") + partner("ppd0001", "ppd", "'001'").arg("den") +
        partner("ppu0001", "ppu", "'003'").arg("den") + partner("vpu0001", "vpu", "'002'").arg("den") +
        partner("dob0001", "dob", "'008'").arg("den") +
        " LEFT JOIN prh0001 ON prh_do1_key = den_dok_key AND den_ope = '010'"
        " WHERE den_kav_key = ? AND den_dat_key <= ? ORDER BY den_rad");
    bench::PlainStatement moves = plain.prepare(
        "SELECT zap_dat, zap_kav, zap_ope, zap_dok, zap_kus, zap_rad, fao.hla_nac, puj.hla_nac, vra.hla_nac"
        " FROM zap0001" +
        partner("fao0001", "fao", "'003', '004', '104', '204'").arg("zap") +
        partner("puj0001", "puj", "'001'").arg("zap") + partner("vra0001", "vra", "'002'").arg("zap") +
        " WHERE zap_kav_key = ? AND zap_dat_key >= ? AND zap_dat_key <= ? ORDER BY zap_rad");
    // Replaces reading the earlier movements one by one: a single sum stands for everything up to
    // the given day.
    bench::PlainStatement lentBefore =
        plain.prepare("SELECT SUM(zap_kus) FROM zap0001 WHERE zap_kav_key = ? AND zap_dat_key <= ?");
    const PlainReport report(site, {}, {2.0, 1.0, 1.0, 2.0, 2.0, 4.0, 2.0, 2.0, 3.0});
    const qint64 from = period.from.toJulianDay(), to = period.to.toJulianDay();
    return bench::race(
        [&] {
            SestavaK(station, card, period);
            SestavaK2(station, card, period);
        },
        [&] {
            report.present(journal.rows({card, to}));
            // The bound is inclusive, so the day before the period is passed: with a period from
            // day 100 the sum ends at 99 and the movements start at 100, and no row is counted
            // twice. The sum itself is not printed.
            lentBefore.run({card, from - 1});
            report.present(moves.rows({card, from, to}));
        },
        60); // under a millisecond a round
});

/// 41 of the firm's last month. Floor: one grouped SELECT of that month's contract and return lines per branch, which
/// reaches the headers by their date of issue.
const bench::Benchmark stockMovements("stock-movements", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    FirmStation station(site, settings);
    PreviewedPages pages;
    const QDate last = largeFirm::firstDay.addDays(largeFirm::days - 1);
    // Runs from the first of the month in which the data end, so it may be shorter than a month:
    // data ending on 15 June give 1 to 15 June.
    const Period period{QDate(last.year(), last.month(), 1), last};

    const bench::PlainClient plain(settings);
    // The name is not part of the grouping, so MIN picks one for each branch, even where its
    // documents spell it differently. Headers without matching movements drop out through the
    // inner join.
    const auto lines = [](const QString& table, const QString& operations) {
        return QString("SELECT hla_odb, hla_odp, MIN(hla_nac), SUM(zap_kus) FROM %1 JOIN zap0001 ON zap_dok_key ="
                       " hla_do1_key AND zap_ope IN (%2) WHERE hla_dvs_key >= ? AND hla_dvs_key <= ?"
                       " GROUP BY hla_odb, hla_odp")
            .arg(table, operations);
    };
    // UNION ALL keeps contracts and returns as separate rows, so a branch with both appears twice;
    // a plain UNION would also merge rows that happen to be equal.
    bench::PlainStatement query =
        plain.prepare(lines("puj0001", "'001'") + " UNION ALL " + lines("vra0001", "'002', '004'"));
    const PlainReport report(site, "VypisPohybuSkladuPlain.txt", {4.0, 6.0, 3.0});
    const qint64 from = period.from.toJulianDay(), to = period.to.toJulianDay();
    return bench::race(
        [&] {
            SesPohybuSkl(station, period, false);
            if (pages.pages == 0) throw Error("The movements were not laid out");
        },
        [&] {
            // Each half of the union has its own pair of date markers, so the period is bound
            // twice.
            report.present(query.rows({from, to, from, to}), 1);
        });
});

} // namespace
