/*
 * Measures two rental reports, each against a floor that computes its figures from a few bulk
 * queries and in-memory maps. Both floors build histories with `plainHistory`, find prices and
 * discounts with `listPrice` and `discountOf`, leave the rent to `FakturaKarta`, and write history
 * files and pages of their own. The maps are filled inside the timed part, so loading counts as
 * work. Cells are read by position, so the indices in the loops depend on the column order of the
 * queries.
 */
#include "LargeFirm.h"
#include "PlainHistory.h"
#include "ReportFloor.h"
#include "catalogue/Prices.h"
#include "invoicing/Discounts.h"
#include "invoicing/Rent.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/system/Machine.h"
#include "reports/rental/BillingBasis.h"
#include "reports/stock/Rentability.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

/// Discounts by customer, branch or "000", card or group, and price list; both kinds in one query.
using PlainDiscounts = std::map<std::array<QString, 4>, double>;

// Branch, subject and price list are put in upper case for the key, while the customer is kept as
// stored. If a key turns up twice, `emplace` keeps the value already there.
PlainDiscounts plainDiscounts(bench::PlainStatement& query) {
    PlainDiscounts discounts;
    for (const QVariantList& row : query.rows())
        discounts.emplace(std::array{row[0].toString(), row[1].toString().toUpper(), row[2].toString().toUpper(),
                                     row[3].toString().toUpper()},
                          row[4].toDouble());
    return discounts;
}

// Tries the branch with the card, the branch with the group, then "000" with the card and "000"
// with the group, and the first match wins: a group discount of the branch beats a card discount
// under "000". A stored discount of 0 counts as found, unlike the empty result, which lets the
// caller choose a fallback.
std::optional<double> discountOf(const PlainDiscounts& discounts, const QString& customer, const QString& branch,
                                 const QString& card, const QString& group, const QString& priceList) {
    for (const QString& holder : {branch, QString("000")})
        for (const QString& subject : {card, group})
            if (const auto found = discounts.find({customer, holder, subject.toUpper(), priceList.toUpper()});
                found != discounts.end())
                return found->second;
    return std::nullopt;
}

// Both halves put the card or group code in the third column, so the two kinds share one map and
// one form of key.
const QString discountsQuery = "SELECT slk_odb, slk_odp, slk_kav, slk_cen, slk_sle FROM slk0000 UNION ALL"
                               " SELECT sls_odb, sls_odp, sls_sku, sls_cen, sls_sle FROM sls0000";

/// The price of the list in a row whose price columns begin at `first`.
double listPrice(const QVariantList& row, int first, const QString& letter) {
    // A letter that is no price list gives a price of 0 instead of an error.
    const std::optional<int> list = priceListIndex(letter);
    return list ? row[first + *list].toDouble() : 0;
}

// Stands last in both SELECT lists, so the offset given to `listPrice` is the number of columns
// before it: 6 in the rentability and 7 in the billing basis.
const QString priceColumns = "sor_pc1, sor_pc2, sor_pc3, sor_pc4, sor_pc5, sor_pc6, sor_pc7";

/// 47 of one group of cards over the firm's second year. Floor: the group's movements in one query, the customers,
/// branches, discounts and the group's cards with the value of their variants in one each, the rent of each card at
/// each branch by FakturaKarta, the same files and as many pages.
const bench::Benchmark rentability("rentability", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    FirmStation station(site, settings);
    PreviewedPages pages;
    // The first day of the firm is day 0, so its last day is `days - 1` further on.
    const Period period{largeFirm::firstDay.addYears(1), largeFirm::firstDay.addDays(largeFirm::days - 1)};
    const QString group = largeFirm::groupOf(0);

    const bench::PlainClient plain(settings);
    // The condition lands in each of the three SELECTs, which is why the group is bound three
    // times when this runs.
    bench::PlainStatement movements = plain.prepare(movementsWhere(" AND sor_sku = ?"));
    bench::PlainStatement customers = plain.prepare("SELECT ext_kod, ext_cep, ext_sle FROM ext0001");
    bench::PlainStatement branches = plain.prepare("SELECT pos_hla, pos_kod, pos_fir FROM exp0001");
    bench::PlainStatement discounts = plain.prepare(discountsQuery);
    // The LEFT JOIN keeps cards without variants; their sum is NULL and reads as 0 below. The
    // price columns are repeated in GROUP BY because they are selected without an aggregate.
    bench::PlainStatement items =
        plain.prepare("SELECT sor_kav, sor_nac, sor_maj, sor_sku, sor_vyr, SUM(skl_stp * skl_snc), " + priceColumns +
                      " FROM sor0001 LEFT JOIN skl0001 ON skl_kav_key = sor_kav_key"
                      " WHERE sor_sku = ? AND sor_maj > 0 GROUP BY sor_kav, sor_nac, sor_maj, sor_sku,"
                      " sor_vyr, " +
                      priceColumns + " ORDER BY sor_kav");
    // Stops early when the kept firm holds too few cards in the group, since both sides would then
    // have little to do and the result would mean nothing. Up to a tenth may be missing, as cards
    // with `sor_maj` of 0 are left out: of 500 cards, 450 are enough.
    if (items.rows({group}).size() < largeFirm::cardsOfGroup * 9 / 10)
        throw Error("The firm's cards are not in groups: remove build/bench-data");
    // Six widths for the six values put in each row below; the two lists must change together.
    const PlainReport report(site, "RentabilitaSkladuPlain.txt", {2.0, 6.0, 2.0, 3.0, 3.0, 2.0});
    const ChargedDays chargedDays = chargedDaysOf(station.configuration);

    return bench::race(
        [&] {
            SesRentSkladu(station, period, group, false);
            if (pages.pages < 2) throw Error("The rentability is short");
        },
        [&] {
            std::map<QString, std::map<BranchCodes, History>> histories;
            // Rows are appended in the order `plainHistory` gave them, so the list of each branch
            // stays in date order. `std::move` is only a cast here: the keys are read before
            // `push_back` empties the row.
            for (HistoryRow& row : plainHistory(movements.rows({group, group, group})))
                histories[row.card][{row.customer, row.branch}].push_back(std::move(row));
            std::map<QString, std::pair<QString, double>> terms;
            for (const QVariantList& row : customers.rows())
                terms[row[0].toString()] = {row[1].toString(), row[2].toDouble()};
            std::map<BranchCodes, QString> names;
            for (const QVariantList& row : branches.rows())
                names[{row[0].toString(), row[1].toString()}] = row[2].toString();
            const PlainDiscounts discounted = plainDiscounts(discounts);

            const QString folder = sys::GetPersonalFolder();
            std::vector<QVariantList> rows;
            for (const QVariantList& item : items.rows({group})) {
                const QString card = item[0].toString();
                // A card without movements gets an empty entry here; it still gets an empty file
                // and a row with a rent of 0.
                std::map<BranchCodes, History>& cardBranches = histories[card];
                History all;
                for (const auto& [codes, branchRows] : cardBranches)
                    all.insert(all.end(), branchRows.begin(), branchRows.end());
                // Only this copy for the file is put in order of documents; the rent below is
                // counted from the branch lists, which keep their dates in order.
                std::ranges::sort(all, {}, [](const HistoryRow& row) { return std::tie(row.document); });
                writeHistory(folder, "Rentabilita_" + card, all);
                double rent = 0;
                for (const auto& [codes, branchRows] : cardBranches) {
                    const auto customer = terms.find(codes.first);
                    // Movements of an unknown customer or branch are in the file written above but
                    // add no rent.
                    if (customer == terms.end() || !names.contains(codes)) continue;
                    const auto& [letter, customerDiscount] = customer->second;
                    // The discount found for the branch, card or group replaces the customer's
                    // general one; the two are not added together.
                    const DayPrice price{listPrice(item, 6, letter),
                                         discountOf(discounted, codes.first, codes.second, card, group, letter)
                                             .value_or(customerDiscount)};
                    rent += FakturaKarta(branchRows, {period, price.net(), chargedDays}).rent;
                }
                const double value = item[5].toDouble();
                // Rent over stock value: a rent of 500 on stock worth 2'000 gives 0.25. A value of
                // zero or less cannot divide, so it shows 999.99.
                rows.push_back({card, item[1], item[2], value, rent, value > 0 ? rent / value : 999.99});
            }
            if (report.present(rows) < 2) throw Error("The plain rentability is short");
        });
});

/// A Documents folder in memory while it lives.
class DocumentsInMemory {
public:
    // Without /dev/shm the template is empty and `QTemporaryDir` picks its default place, so the
    // benchmark still runs, though perhaps on disk. The old HOME is saved before the body replaces
    // it.
    DocumentsInMemory()
        : home_(QDir("/dev/shm").exists() ? "/dev/shm/bench-XXXXXX" : QString()), was_(qgetenv("HOME")) {
        qputenv("HOME", home_.path().toLocal8Bit());
    }
    // The body runs before the members are destroyed, so HOME points back to its old value before
    // the temporary folder is removed.
    ~DocumentsInMemory() { qputenv("HOME", was_); }

private:
    QTemporaryDir home_;
    QByteArray was_;
};

/// 55 of the last month on the firm of 500 branches. Floor: all movements in one query, the customers, branches,
/// discounts and rental state with its cards in one each, the rent of each card of a branch's state by FakturaKarta,
/// the branch's two history files and as many pages.
const bench::Benchmark billingBasis("billing-basis", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::fewerBranchesFirm(site);
    // Has to exist before `GetPersonalFolder` is called below, so that the folder is looked up
    // with HOME already changed. Being declared before the station, it also outlives it.
    const DocumentsInMemory documents;
    FirmStation station(site, settings);
    // Replaces the site folder that the constructor of `FirmStation` has set.
    station.configuration.personalFolder = sys::GetPersonalFolder();
    PreviewedPages pages;
    const QDate last = largeFirm::firstDay.addDays(largeFirm::days - 1);
    // From the first of the month of the firm's last day up to that day.
    const Period period{QDate(last.year(), last.month(), 1), last};

    const bench::PlainClient plain(settings);
    bench::PlainStatement movements = plain.prepare(movementsWhere({}));
    bench::PlainStatement customers = plain.prepare("SELECT ext_kod, ext_cep FROM ext0001");
    bench::PlainStatement branches =
        plain.prepare("SELECT pos_hla, pos_kod, pos_fir, pos_cep, pos_sle FROM exp0001 ORDER BY"
                      " pos_hla, pos_kod");
    bench::PlainStatement discounts = plain.prepare(discountsQuery);
    bench::PlainStatement state =
        plain.prepare("SELECT skl_ext, skl_pos, skl_kav, sor_nac, sor_sku, sor_ean, sor_hmo, " + priceColumns +
                      " FROM skp0001 JOIN sor0001 ON sor_kav_key = skl_kav_key"
                      " ORDER BY skl_ext, skl_pos, skl_kav");
    const PlainReport report(site, {}, {2.0, 2.0, 6.0, 2.0, 2.0, 3.0});
    const ChargedDays chargedDays = chargedDaysOf(station.configuration);
    // Read once, ahead of the race; it decides below whether the branch's percentage is taken from
    // the rent or from the whole total.
    const bool rentOnly = station.configuration.traits().discountsRentOnly;

    return bench::race(
        [&] {
            SesPodFak(station, period, false);
            if (pages.pages < 2) throw Error("The billing basis is short");
        },
        [&] {
            std::map<BranchCodes, History> histories;
            // No condition was given, so no values are bound and the whole firm is loaded at once,
            // then split by branch.
            for (HistoryRow& row : plainHistory(movements.rows()))
                histories[{row.customer, row.branch}].push_back(std::move(row));
            std::map<QString, QString> letters;
            for (const QVariantList& row : customers.rows())
                letters[row[0].toString()] = row[1].toString();
            std::map<BranchCodes, std::vector<QVariantList>> cards;
            for (QVariantList& row : state.rows())
                cards[{row[0].toString(), row[1].toString()}].push_back(std::move(row));
            const PlainDiscounts discounted = plainDiscounts(discounts);

            const QString folder = station.configuration.personalFolder;
            std::vector<QVariantList> rows;
            for (const QVariantList& branch : branches.rows()) {
                const BranchCodes codes{branch[0].toString(), branch[1].toString()};
                const auto customer = letters.find(codes.first);
                if (customer == letters.end()) continue;
                // A price list set on the branch goes before the customer's; a blank one means the
                // customer's applies.
                const QString letter =
                    branch[3].toString().trimmed().isEmpty() ? customer->second : branch[3].toString();
                const History& history = histories[codes];
                // Sorts a copy, because the search by card below needs the original order. The
                // sort is stable, so movements of one card and document keep their dates in order.
                History byDocument = history;
                std::ranges::stable_sort(byDocument, {},
                                         [](const HistoryRow& row) { return std::tie(row.card, row.document); });
                const QString name = codes.first + '_' + codes.second;
                writeHistory(folder, "Historie" + name, byDocument);
                writeHistory(folder, "HistPujcky_" + name, history);

                double rent = 0, total = 0;
                for (const QVariantList& card : cards[codes]) {
                    const QString code = card[2].toString();
                    // With no discount found the price stays whole; the branch's own percentage is
                    // taken from the sums after the loop.
                    const DayPrice price{listPrice(card, 7, letter), discountOf(discounted, codes.first, codes.second,
                                                                                code, card[4].toString(), letter)
                                                                         .value_or(0)};
                    // `equal_range` searches by halves and so needs the history sorted by card;
                    // `plainHistory` sorts by card first, and splitting by branch keeps that
                    // order. A card without movements gives an empty range.
                    const CardRent cardRent =
                        FakturaKarta(std::ranges::equal_range(history, code, {}, &HistoryRow::card),
                                     {period, price.net(), chargedDays});
                    rent += cardRent.billedRent();
                    total += cardRent.billedTotal();
                }
                const double percent = branch[4].toDouble();
                // With a rent of 800 in a total of 1'000 and 10 percent, a discount on rent only
                // leaves 920, while one on everything leaves 900.
                const double owed = rentOnly ? total - rent / 100 * percent : total - total / 100 * percent;
                // Branches that owe nothing, or less than nothing, get no line, though their
                // history files have been written.
                if (owed > 0) rows.push_back({codes.first, codes.second, branch[2], letter, percent, owed});
            }
            if (report.present(rows) < 2) throw Error("The plain billing basis is short");
        },
        25);
});

} // namespace
