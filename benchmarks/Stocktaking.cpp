#include "catalogue/Stocktaking.h"
#include "LargeFirm.h"
#include "catalogue/LineRanges.h"
#include "catalogue/Operations.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Stock.h"
#include "core/tables/Stocktaking.h"
#include "platform/db/Sql.h"
#include "platform/print/Sheet.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Application.h"
#include "platform/ui/PreviewWindow.h"
#include "platform/ui/ProgressWindows.h"
#include "reports/DataSestavy.h"
#include "reports/documents/StockDocuments.h"

namespace bench {
namespace {

constexpr int rounds = 15;

/// A new stocktaking, numbered and in edit, as its window has it.
void startStocktaking(InveHlavPujc& header) {
    header.append();
    numberDocument(header, &Ciselnik::CIS_ISP);
}

/// The kept firm holds no stocktaking after a run.
/// The cards that an import of all enters: those of the large firm, and any that another benchmark keeps in it.
int cardsIn(db::Database& database) {
    const Sortiment items(database);
    return int(database.selectNumber(db::Sql("SELECT COUNT(*) FROM") << items));
}

void removeStocktakings(db::Database& database) {
    const InveHlavPujc header(database);
    const InvePolPujc lines(database);
    const InveSklPujc snapshot(database);
    database.execute(db::Sql("DELETE FROM") << snapshot);
    database.execute(db::Sql("DELETE FROM") << lines);
    database.execute(db::Sql("DELETE FROM") << header);
}

/// The reads and writes of an import of all cards as prepared statements, in one transaction.
class PlainImport {
public:
    explicit PlainImport(const db::Settings& settings) : sql_(settings) {}

    void import(qint64 headerId, const QString& number) {
        sql_.begin();
        readHeader_.run({headerId});
        readLines_.run({number});
        countItems_.run();
        readItems_.execute();
        double differences = 0;
        QString last;
        while (readItems_.next()) {
            const QString card = readItems_.value(0).toString();
            if (card != last) {
                last = card;
                const double price = readItems_.value(2).toDouble(), owned = readItems_.value(4).toDouble(),
                             lent = readItems_.value(5).toDouble();
                addLine_.run({card, card, number, number, price, readItems_.value(3), owned, lent, 0});
                differences -= (owned - lent) * price;
            }
            if (!readItems_.value(6).isNull())
                addVariant_.run({number, number, card, card, readItems_.value(6), readItems_.value(6),
                                 readItems_.value(7), readItems_.value(8)});
        }
        writeHeader_.run({differences, "002", headerId});
        sql_.execute("COMMIT");
    }

private:
    const PlainClient sql_;

    PlainStatement readHeader_ = sql_.locking("SELECT id, hla_pca, hla_typ FROM ihp0001 WHERE id = ?");
    PlainStatement readLines_ = sql_.prepare("SELECT ipo_kav FROM ipp0001 WHERE ipo_do1_key = ?");
    PlainStatement countItems_ = sql_.prepare("SELECT COUNT(*) FROM sor0001");
    PlainStatement readItems_ = sql_.prepare(
        "SELECT sor_kav, sor_nac, sor_pc5, sor_dan, sor_maj, sor_puj, skl_ind, skl_stp, skl_snc FROM sor0001 "
        "LEFT JOIN skl0001 ON skl_kav = sor_kav ORDER BY sor_kav_key, skl_ind_key");
    PlainStatement addLine_ = sql_.prepare("INSERT INTO ipp0001 (ipo_kav, ipo_kav_key, ipo_do1, ipo_do1_key, ipo_pc1, "
                                           "ipo_dan, ipo_sta, ipo_puj, ipo_skl) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    PlainStatement addVariant_ =
        sql_.prepare("INSERT INTO isp0001 (ips_do1, ips_do1_key, ips_kav, ips_kav_key, ips_ind, ips_ind_key, ips_skl, "
                     "ips_nc1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    PlainStatement writeHeader_ = sql_.prepare("UPDATE ihp0001 SET hla_pca = ?, hla_typ = ? WHERE id = ?");
};

/// F3 of all cards into a new stocktaking of the large firm. Floor: the same reads and rows, prepared, in one durable
/// transaction.
const Benchmark stocktakingImport("stocktaking-import", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    removeStocktakings(station.database);
    PlainImport plain(settings);

    const auto ours = [&] {
        InveHlavPujc header(station.database);
        startStocktaking(header);
        StocktakingLines lines(station, header);
        int entered = 0;
        const double took = milliseconds([&] { entered = lines.importItems(StocktakingImport::AllItems, {}); });
        if (entered != cardsIn(station.database)) throw Error("Not every card entered the stocktaking");
        header.cancel();
        removeStocktakings(station.database);
        return took;
    };
    const auto floor = [&] {
        InveHlavPujc other(station.database);
        startStocktaking(other);
        const qint64 id = other.bookmark();
        const QString number = other.HLA_DO1;
        other.cancel();
        const double took = milliseconds([&] { plain.import(id, number); });
        removeStocktakings(station.database);
        return took;
    };
    return takeTurns(ours, floor, rounds);
});

/// Every card of a new stocktaking, counted one piece over or under what should stand in the store, by turns; `sign`
/// says which cards are over, so that two runs leave the stock as it was.
void countEveryCard(Station& station, InveHlavPujc& header, int sign) {
    startStocktaking(header);
    StocktakingLines lines(station, header);
    if (lines.importItems(StocktakingImport::AllItems, {}) != cardsIn(station.database))
        throw Error("A card did not enter");
    const InvePolPujc line(station.database);
    // Even rows over and odd rows under, or the other way round.
    const db::Sql even = db::Sql("UPDATE")
                         << line << "SET ipo_skl = ipo_sta - ipo_puj + 1 WHERE" << line.rowId() << "% 2 = 0";
    const db::Sql odd = db::Sql("UPDATE")
                        << line << "SET ipo_skl = ipo_sta - ipo_puj - 1 WHERE" << line.rowId() << "% 2 = 1";
    const db::Sql evenUnder = db::Sql("UPDATE")
                              << line << "SET ipo_skl = ipo_sta - ipo_puj - 1 WHERE" << line.rowId() << "% 2 = 0";
    const db::Sql oddOver = db::Sql("UPDATE")
                            << line << "SET ipo_skl = ipo_sta - ipo_puj + 1 WHERE" << line.rowId() << "% 2 = 1";
    station.database.execute(sign > 0 ? even : evenUnder);
    const db::Sql& count = sign > 0 ? odd : oddOver;
    station.database.execute(count);
    header.refresh();
    header.edit();
}

/// The reads and writes of a closing in mode 2 as prepared statements, in one transaction: the cards locked, each
/// line read with its card and brought up to date, its difference posted on its first variant with the journal's
/// balance, and the header's totals.
class PlainClosing {
public:
    explicit PlainClosing(const db::Settings& settings) : sql_(settings) {}

    void close(qint64 headerId, const QString& number) {
        sql_.begin();
        readHeader_.run({headerId});
        struct Line {
            qint64 id;
            QString card;
            double price, vat, found, owned, lent;
        };
        std::vector<Line> lines;
        readLines_.execute({number});
        while (readLines_.next())
            lines.push_back({readLines_.value(0).toLongLong(), readLines_.value(1).toString(),
                             readLines_.value(2).toDouble(), readLines_.value(3).toDouble(),
                             readLines_.value(4).toDouble(), readLines_.value(5).toDouble(),
                             readLines_.value(6).toDouble()});
        std::vector<QVariantList> items;
        for (const Line& line : lines)
            items.push_back(readItem_.run({line.card}));
        for (std::size_t index = 0; index < lines.size(); ++index)
            if (items[index][1].toDouble() != lines[index].lent) writeLent_.run({items[index][1], lines[index].id});

        double total = 0;
        const QTime now = QTime::currentTime();
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const Line& line = lines[index];
            const double rest = line.found - (line.owned - line.lent);
            if (rest == 0) continue;
            const QVariantList snapshot = readSnapshot_.run({number, line.card});
            const QString variant = snapshot[0].toString();
            const QVariantList stock = readVariant_.run({line.card, variant});
            readNewest_.run({line.card, variant});
            const double balance = stock[1].toDouble() + rest;
            addJournalRow_.run({today_, today_.toJulianDay(), now, number, number, line.card, line.card, variant,
                                variant, JournalOperation::stocktaking, rest, line.price * rest,
                                stock[2].toDouble() * rest, line.vat, balance});
            writeVariant_.run({balance, stock[0]});
            writeOwned_.run({items[index][2].toDouble() + rest, items[index][0]});
            total += snapshot[1].toDouble() * rest;
        }
        writeHeader_.run({total, total, total / 100 * 21, true, headerId});
        sql_.execute("COMMIT");
    }

private:
    const PlainClient sql_;
    const QDate today_ = QDate::currentDate();

    PlainStatement readHeader_ = sql_.locking("SELECT id, hla_nca, hla_edt FROM ihp0001 WHERE id = ?");
    PlainStatement writeHeader_ =
        sql_.prepare("UPDATE ihp0001 SET hla_nca = ?, hla_z22 = ?, hla_d22 = ?, hla_edt = ? WHERE id = ?");
    PlainStatement readLines_ =
        sql_.prepare("SELECT id, ipo_kav, ipo_pc1, ipo_dan, ipo_skl, ipo_sta, ipo_puj FROM ipp0001 "
                     "WHERE ipo_do1_key = ? ORDER BY ipo_do1_key, ipo_kav_key");
    PlainStatement writeLent_ = sql_.prepare("UPDATE ipp0001 SET ipo_puj = ? WHERE id = ?");
    PlainStatement readSnapshot_ =
        sql_.prepare("SELECT ips_ind, ips_nc1, ips_skl FROM isp0001 WHERE ips_do1_key = ? AND "
                     "ips_kav_key = ? ORDER BY ips_ind_key");
    PlainStatement readItem_ = sql_.locking("SELECT id, sor_puj, sor_maj, sor_skl FROM sor0001 WHERE sor_kav_key = ?");
    PlainStatement writeOwned_ = sql_.prepare("UPDATE sor0001 SET sor_maj = ? WHERE id = ?");
    PlainStatement readVariant_ =
        sql_.locking("SELECT id, skl_stp, skl_snc FROM skl0001 WHERE skl_kav_key = ? AND skl_ind_key = ?");
    PlainStatement writeVariant_ = sql_.prepare("UPDATE skl0001 SET skl_stp = ? WHERE id = ?");
    PlainStatement readNewest_ = sql_.newestBalance("dep0001");
    PlainStatement addJournalRow_ = sql_.prepare(
        "INSERT INTO dep0001 (den_dat, den_dat_key, den_kdy, den_dok, den_dok_key, den_kav, den_kav_key, den_ind, "
        "den_ind_key, den_ope, den_kus, den_hpc, den_hnc, den_dan, den_zas, den_ref, den_prn) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')");
};

/// Mode 2 on a stocktaking of every card of the large firm, each one piece over or under. Floor: the same reads and
/// writes, journal rows and balances included, prepared, in one durable transaction.
const Benchmark stocktakingClose("stocktaking-close", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    removeStocktakings(station.database);
    PlainClosing plain(settings);

    // Each closing waits for the disk, more unevenly on SQLite, whose rounds are also shorter.
    const int closingRounds = site.engine == db::Engine::SQLite ? 15 : 5;
    const auto ours = [&] {
        InveHlavPujc header(station.database);
        countEveryCard(station, header, 1);
        StocktakingLines lines(station, header);
        const double took = milliseconds([&] {
            if (!lines.close(StocktakingClosing::RefreshAndPost)) throw Error("Not closed");
        });
        header.cancel();
        removeStocktakings(station.database);
        return took;
    };
    const auto floor = [&] {
        InveHlavPujc other(station.database);
        countEveryCard(station, other, -1);
        const qint64 id = other.bookmark();
        const QString number = other.HLA_DO1;
        other.cancel();
        const double took = milliseconds([&] { plain.close(id, number); });
        removeStocktakings(station.database);
        return took;
    };
    return takeTurns(ours, floor, closingRounds);
});

struct Previews : print::Previewer {
    bool show(const print::Document& document, const print::Destination&) override {
        ui::PreviewWindow(nullptr, document, {}).grab();
        return true;
    }
};

/// The listing at stock prices drawn from the rows of one prepared query, each card's difference on its first variant.
void plainListing(const PlainClient& sql, const QString& number) {
    PlainStatement rows =
        sql.prepare("SELECT ipo_kav, sor_nac, ipo_skl, ipo_sta, ipo_puj, ips_ind, ips_skl, ips_nc1 FROM ipp0001 "
                    "LEFT JOIN sor0001 ON sor_kav_key = ipo_kav_key LEFT JOIN isp0001 ON ips_do1_key = ipo_do1_key AND "
                    "ips_kav_key = ipo_kav_key WHERE ipo_do1_key = ? ORDER BY ipo_kav_key, ips_ind_key");
    rows.execute({number});
    print::Sheet sheet;
    sheet.font(13);
    sheet.margins({.left = 1.0, .right = 1.0, .top = 2.0, .bottom = 2.0});
    sheet.topOfPageFromHere();
    sheet.home();
    sheet.font(11);
    sheet.printAt(1.0, "Inventura skladových zásob v NC ( všechny položky )  " + number);
    sheet.newLine(2);
    sheet.stops({1.0,
                 {print::left(2.0), print::left(6.0), print::right(2.0), print::right(2.0), print::right(2.0),
                  print::right(2.0), print::right(3.5)}});
    const QString captions = "\tKarta\tNázev položky\tNC v Kč\tZás. PC\tZás. SKL\tDif.kusy\tDif.NC v Kč";
    sheet.print(captions);
    sheet.newLine();
    double sum = 0;
    while (rows.next()) {
        if (sheet.linesLeft() < 3) {
            sheet.newPage();
            sheet.newLine(2);
            sheet.print(captions);
            sheet.newLine();
        }
        const double stock = rows.value(6).toDouble(), price = rows.value(7).toDouble();
        const double difference = rows.value(2).toDouble() - (rows.value(3).toDouble() - rows.value(4).toDouble());
        sheet.print('\t' + rows.value(0).toString() + '/' + rows.value(5).toString() + '\t' +
                    rows.value(1).toString().left(20) + '\t' + text::fixed(price, 2, 10) + '\t' + text::general(stock) +
                    '\t' + text::general(stock + difference) + '\t' + text::general(difference) + '\t' +
                    text::fixed(price * difference, 2, 10));
        sheet.newLine();
        sum += price * difference;
    }
    sheet.print("\tCelková diference v NC\t\t" + text::fixed(sum, 2, 12));
    sheet.newLine();
    print::Document document = sheet.finish();
    ui::PreviewWindow(nullptr, document, {}).grab();
}

/// Listing 5 of a stocktaking of every card, each one piece over or under, to its first painted page. Floor: the same,
/// its rows read by one prepared query.
const Benchmark stocktakingReport("stocktaking-report", [](const Site& site) {
    ui::setUpApplication();
    const ui::ProgressWindows progressWindows;
    const Previews previews;
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    removeStocktakings(station.database);
    InveHlavPujc header(station.database);
    countEveryCard(station, header, 1);
    const PlainClient plain(settings);
    // The server plans by the statistics that it gathers in its own time; a stocktaking just written has none yet.
    if (site.engine == db::Engine::PostgreSQL) plain.execute("ANALYZE ipp0001, isp0001");
    const QString number = header.HLA_DO1;
    const Figures figures = race(
        [&] {
            TDataSestavy(station).run(stocktakingDocument(station, header, StocktakingListing::CompleteAtStockPrices),
                                      {.preview = true, .printer = 0, .copies = 1});
        },
        [&] { plainListing(plain, number); }, rounds);
    header.cancel();
    removeStocktakings(station.database);
    return figures;
});

} // namespace
} // namespace bench
