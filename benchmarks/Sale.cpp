#include "LargeFirm.h"
#include "catalogue/DocumentLoaders.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "invoicing/SaleLines.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "support/firm/Makers.h"

namespace bench {
namespace {

constexpr int variants = 4, piecesOfVariant = 5, piecesSold = variants * piecesOfVariant;
constexpr int linesOfInvoice = 200;

// A branch that no other benchmark reads, and a card of four variants that none sells.
const QString customer = "0000007", branch = "001", card = "900001";
const QString reopenedNumber = "9900000001", deliveredBack = "9900000002", restoredNumber = "9900000003";

QString variantOf(int index) {
    return QString::number(index + 1).rightJustified(2, '0');
}

/// The card, with five pieces in each variant, and a customer who buys at list prices, once in the kept firm.
void addCardOfVariants(db::Database& database) {
    Odberatele buyer(database);
    if (!buyer.find(buyer.KOD, customer)) throw Error("There is no customer " + customer);
    if (buyer.EXT_KAL != "A") {
        buyer.edit();
        buyer.EXT_KAL = "A";
        buyer.post();
    }
    if (Sortiment item(database); item.find(item.KAV, card)) return;
    addItem(database, {.card = card, .name = "Rám prodejní", .owned = piecesOfVariant});
    for (int index = 1; index < variants; ++index)
        addVariant(database, {.card = card, .variant = variantOf(index), .owned = piecesOfVariant});
}

/// Other benchmarks post on every card of the kept firm; a stocktaking puts its differences on other variants than its
/// floor does. A round starts from five pieces in each variant, whatever a run before left, so the journal takes the
/// rest as a stocktaking difference.
void restoreVariants(Station& station) {
    std::vector<std::pair<QString, double>> wrong;
    Sklad variants(station.database);
    for (const Sklad& variant : db::each(variants, variants.KAV, card))
        if (variant.SKL_STP.get() != piecesOfVariant)
            wrong.emplace_back(variant.SKL_IND.get(), piecesOfVariant - variant.SKL_STP.get());
    if (wrong.empty()) return;
    db::Transaction transaction(station.database);
    for (const auto& [variant, count] : wrong)
        if (!ZapisPohybuVarPuj(station, {card, variant, restoredNumber, JournalOperation::stocktaking, 900, 21, count}))
            throw Error(postingRefused);
    transaction.commit();
}

/// The branch gets the pieces on rent, so that it can buy them.
void lend(Station& station, const QString& document) {
    if (!ZapisPohybuZap(station, {customer, branch, "", card, document, RentalOperation::contract, piecesSold,
                                  QDate::currentDate()}))
        throw Error(postingRefused);
}

/// What a round has sold goes back into the rental store, so that the kept firm holds the same stock after every run.
void takeBack(Station& station, const QString& document) {
    db::Transaction transaction(station.database);
    for (int index = 0; index < variants; ++index)
        if (!ZapisPohybuVarPuj(station,
                               {card, variantOf(index), document, JournalOperation::sale, 900, 21, piecesOfVariant}))
            throw Error(postingRefused);
    transaction.commit();
}

void startInvoice(FakOdpro& invoice) {
    invoice.append();
    invoice.HLA_ODB = customer;
    invoice.HLA_ODP = branch;
    invoice.HLA_NAC = "Odběratel";
    invoice.HLA_CEN = "E";
    invoice.HLA_DVS = QDate::currentDate();
    numberDocument(invoice, &Ciselnik::CIS_FAO);
}

/// The reads and writes of a sale line as prepared statements, in one transaction.
class PlainSale {
public:
    explicit PlainSale(const db::Settings& settings) : sql_(settings) {}

    void sell(qint64 invoiceId, const QString& number, double price) {
        sql_.begin();
        const QVariantList header = readHeader_.run({invoiceId});
        const QVariantList item = readItem_.run({card});
        const QVariantList state = readState_.run({customer, branch, card});
        if (state[1].toDouble() < piecesSold) throw Error("The branch has too few pieces on rent");
        std::vector<QVariantList> rows;
        readVariants_.execute({card});
        while (readVariants_.next())
            rows.push_back({readVariants_.value(0), readVariants_.value(1), readVariants_.value(2)});

        const double onRent = state[1].toDouble() - piecesSold;
        addMovement_.run({today_, today_.toJulianDay(), today_, RentalOperation::sale, number, number, customer,
                          customer, branch, branch, card, card, -piecesSold, onRent});
        writeState_.run({onRent, state[0]});
        double lent = item[1].toDouble() - piecesSold, owned = item[2].toDouble();
        const QTime now = QTime::currentTime();
        double net = 0, cost = 0;
        for (const QVariantList& row : rows) {
            const QString variant = row[0].toString();
            const double count = std::min<double>(piecesOfVariant, row[1].toDouble());
            const QVariantList stock = readVariant_.run({card, variant});
            readNewest_.run({card, variant});
            const double balance = stock[1].toDouble() - count;
            addRow_.run({today_, today_.toJulianDay(), now, number, number, card, card, variant, variant,
                         JournalOperation::sale, -count, -price * count, -row[2].toDouble() * count, 21, balance});
            writeVariant_.run({balance, stock[0]});
            owned -= count;
            net += price * count;
            cost += row[2].toDouble() * count;
        }
        writeItem_.run({lent, owned, item[0]});
        const double tax = net / 100 * 21;
        writeHeader_.run({header[1].toDouble() + net + tax, header[2].toDouble() + net + tax,
                          header[3].toDouble() + cost, header[4].toDouble() + net, header[5].toDouble() + tax,
                          invoiceId});
        sql_.execute("COMMIT");
    }

private:
    const PlainClient sql_;
    const QDate today_ = QDate::currentDate();

    PlainStatement readHeader_ =
        sql_.locking("SELECT id, hla_cuh, hla_pca, hla_nca, hla_z22, hla_d22 FROM fao0001 WHERE id = ?");
    PlainStatement writeHeader_ =
        sql_.prepare("UPDATE fao0001 SET hla_cuh = ?, hla_pca = ?, hla_nca = ?, hla_z22 = ?, hla_d22 = ? WHERE id = ?");
    PlainStatement readItem_ = sql_.locking("SELECT id, sor_puj, sor_maj FROM sor0001 WHERE sor_kav_key = ?");
    PlainStatement writeItem_ = sql_.prepare("UPDATE sor0001 SET sor_puj = ?, sor_maj = ? WHERE id = ?");
    PlainStatement readState_ =
        sql_.locking("SELECT id, skl_sta FROM skp0001 WHERE skl_ext_key = ? AND skl_pos_key = ? AND skl_kav_key = ?");
    PlainStatement writeState_ = sql_.prepare("UPDATE skp0001 SET skl_sta = ? WHERE id = ?");
    PlainStatement addMovement_ = sql_.prepare(
        "INSERT INTO zap0001 (zap_dat, zap_dat_key, zap_sku, zap_ope, zap_dok, zap_dok_key, zap_ext, zap_ext_key, "
        "zap_pos, zap_pos_key, zap_kav, zap_kav_key, zap_kus, zap_sta, zap_ind) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')");
    PlainStatement readVariants_ = sql_.prepare(
        "SELECT skl_ind, skl_stp, skl_snc FROM skl0001 WHERE skl_kav_key = ? ORDER BY skl_kav_key, skl_ind_key");
    PlainStatement readVariant_ =
        sql_.locking("SELECT id, skl_stp FROM skl0001 WHERE skl_kav_key = ? AND skl_ind_key = ?");
    PlainStatement writeVariant_ = sql_.prepare("UPDATE skl0001 SET skl_stp = ? WHERE id = ?");
    PlainStatement readNewest_ = sql_.newestBalance("dep0001");
    PlainStatement addRow_ = sql_.prepare(
        "INSERT INTO dep0001 (den_dat, den_dat_key, den_kdy, den_dok, den_dok_key, den_kav, den_kav_key, den_ind, "
        "den_ind_key, den_ope, den_kus, den_hpc, den_hnc, den_dan, den_zas, den_ref, den_prn) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')");
};

/// A list-price line of 20 pieces over four variants, with its header. Floor: the same reads and writes, prepared, in
/// one durable transaction.
const Benchmark saleLine("sale-line", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    addCardOfVariants(station.database);
    restoreVariants(station);
    PlainSale plain(settings);
    FakOdpro invoice(station.database);

    const auto ours = [&] {
        startInvoice(invoice);
        lend(station, invoice.HLA_DO1);
        SaleLines lines(station, invoice);
        DocumentLines line;
        lines.start(line);
        line.DOK_KAV = card;
        line.DOK_NAZ = "Rám prodejní";
        line.DOK_PC1 = 900;
        line.DOK_DAN = 21;
        line.DOK_KUS = piecesSold;
        bool sold = false;
        const double took = milliseconds([&] { sold = lines.add(line); });
        if (!sold) throw Error("The line was not sold");
        invoice.post();
        takeBack(station, invoice.HLA_DO1);
        return took;
    };
    const auto floor = [&] {
        startInvoice(invoice);
        lend(station, invoice.HLA_DO1);
        const qint64 id = invoice.bookmark();
        const QString number = invoice.HLA_DO1;
        invoice.post();
        const double took = milliseconds([&] { plain.sell(id, number, 900); });
        takeBack(station, number);
        return took;
    };
    return takeTurns(ours, floor, 75); // some milliseconds a round
});

/// A sale of one piece of each of 200 cards, delivered back at once, so that the stock stays as it was.
void addInvoiceOf200Lines(Station& station) {
    if (DenikPujc journal(station.database); journal.find(journal.DOK, reopenedNumber)) return;
    db::Transaction transaction(station.database);
    for (int line = 0; line < linesOfInvoice; ++line) {
        const QString sold = largeFirm::card(line * (largeFirm::cards / linesOfInvoice));
        if (!ZapisPohybuVarPuj(station, {sold, "01", reopenedNumber, JournalOperation::sale, 900, 21, -1}) ||
            !ZapisPohybuVarPuj(station, {sold, "01", deliveredBack, JournalOperation::delivery, 600, 21, 1}))
            throw Error(postingRefused);
    }
    transaction.commit();
}

/// GetDokladPujc of a sale invoice of 200 lines. Floor: one prepared SELECT of its rows joined to the item names.
const Benchmark saleReopen("sale-reopen", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    addInvoiceOf200Lines(station);
    const PlainClient sql(settings);
    PlainStatement rows =
        sql.prepare("SELECT d.den_kav, d.den_ind, d.den_ope, d.den_kus, d.den_hpc, d.den_hnc, d.den_dan, "
                    "s.sor_nac FROM dep0001 d LEFT JOIN sor0001 s ON s.sor_kav_key = d.den_kav_key "
                    "WHERE d.den_dok_key = ? ORDER BY d.den_dok_key, d.den_rad");

    return race(
        [&] {
            DocumentLines lines;
            GetDokladPujc(station, lines, reopenedNumber, DocumentKind::Sale, PriceMode::WithoutVat);
            if (lines.count() != linesOfInvoice) throw Error("The invoice has not all its lines");
        },
        [&] {
            rows.execute({reopenedNumber});
            int count = 0;
            while (rows.next()) {
                for (int column = 0; column < 8; ++column)
                    (void)rows.value(column);
                ++count;
            }
            if (count != linesOfInvoice) throw Error("The invoice has not all its rows");
        },
        300); // a few milliseconds a round, so that the figure covers more than a moment of the machine's
});

} // namespace
} // namespace bench
