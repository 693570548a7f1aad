/*
 * Times the copying of one 300-line invoice by the program's routine against the same kind of
 * writes made with prepared statements. The source invoice is found or made first, and its lines
 * are loaded into memory before any round, so that reading them counts for neither side. Each
 * round writes a new invoice under the next number and then deletes it outside the measured time.
 * The deletion finds the copy by its number, so both sides must hand that number on.
 */
#include "LargeFirm.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "invoicing/GeneralInvoices.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"

namespace bench {
namespace {

constexpr int linesCopied = 300;
constexpr int rounds = usualRounds;
constexpr auto source = "GEN-COPY";

// A branch that no other benchmark reads.
const QString customer = "0000007", branch = "001";

/// An invoice of 300 lines at the three rates, made once and kept with the firm.
void keepSource(db::Database& database) {
    FakVolHla invoice(database);
    // Header and lines are committed together, so a header that is found vouches for its lines. A
    // firm that already has the invoice keeps it as it is, even after linesCopied changes.
    if (invoice.find(invoice.DO1, QString(source))) return;
    db::Transaction transaction(database);
    invoice.append();
    invoice.HLA_DO1 = source;
    invoice.HLA_ODB = customer;
    invoice.HLA_ODP = branch;
    invoice.post();
    FakVolPol line(database);
    const double rates[] = {21, 15, 0};
    for (int index = 0; index < linesCopied; ++index) {
        line.append();
        line.FAP_DO1 = source;
        // Pieces run from 1 to 7 and rates take turns: index 8 gives 2 pieces at 108, a total of
        // 216, at rate 0.
        line.FAP_KUS = 1 + index % 7;
        line.FAP_MJE = "ks";
        line.FAP_PC1 = 100 + index;
        line.FAP_PCC = line.FAP_KUS * line.FAP_PC1;
        line.FAP_DPH = rates[index % 3];
        line.FAP_NAC = "Práce na stavbě, položka " + QString::number(index + 1);
        line.post();
    }
    transaction.commit();
}

/// What a round made goes again, so that the kept firm stays as it was.
void removeCopy(db::Database& database, const QString& number) {
    db::Transaction transaction(database);
    FakVolPol line(database);
    line.setRange(line.DO1, number);
    line.removeAll();
    FakVolHla invoice(database);
    if (invoice.find(invoice.DO1, number)) invoice.remove();
    transaction.commit();
}

/// The counter, the header and its lines as prepared statements, in one transaction.
class PlainCopy {
public:
    explicit PlainCopy(const db::Settings& settings) : sql_(settings) {}

    QString copy(const MemVolPol& lines, const std::vector<std::array<QVariant, 7>>& rows) {
        (void)lines;
        // The transaction opens before the counter is read, because a row lock lasts no longer
        // than its transaction.
        sql_.begin();
        const QVariantList counter = readCounter_.run();
        // The counter holds the last number used: 41 gives 0000000042, and the padded text is also
        // what goes back into the counter.
        const QString number = QString::number(counter[1].toLongLong() + 1).rightJustified(10, '0');
        writeCounter_.run({number, counter[0]});
        addHeader_.run({number, number, today_, today_.toJulianDay(), customer, branch});
        // The totals are known only after the lines, so the header's id is fetched here for the
        // update that ends the copy.
        const QVariantList header = findHeader_.run({number});
        double z22 = 0, z05 = 0, z00 = 0, d22 = 0, d05 = 0;
        for (const auto& row : rows) {
            addLine_.run({number, number, row[0], row[1], row[2], row[3], row[4], row[5]});
            const double total = row[3].toDouble(), rate = row[4].toDouble();
            // Tax is added up line by line: a total of 200 at 21 adds 42. The rates are whole
            // numbers, which a double holds exactly, so comparing with == works. A line at a
            // fourth rate would enter no total.
            if (rate == 21) z22 += total, d22 += total / 100 * rate;
            if (rate == 15) z05 += total, d05 += total / 100 * rate;
            if (rate == 0) z00 += total;
        }
        writeTotals_.run({z22, z05, z00, d22, d05, z22 + z05 + z00 + d22 + d05, header[0]});
        sql_.execute("COMMIT");
        return number;
    }

private:
    // Must stay the first member: members are initialised in order of declaration, and the
    // statements below are prepared from it.
    const PlainClient sql_;
    const QDate today_ = QDate::currentDate();

    PlainStatement readCounter_ = sql_.locking("SELECT id, cis_fal FROM cis0001");
    PlainStatement writeCounter_ = sql_.prepare("UPDATE cis0001 SET cis_fal = ? WHERE id = ?");
    PlainStatement addHeader_ =
        sql_.prepare("INSERT INTO fal0001 (hla_do1, hla_do1_key, hla_dat, hla_dat_key, hla_odb, hla_odp, hla_nac_sort, "
                     "hla_do2_key, hla_do3_key) VALUES (?, ?, ?, ?, ?, ?, '', '', '')");
    PlainStatement findHeader_ = sql_.prepare("SELECT id FROM fal0001 WHERE hla_do1_key = ?");
    PlainStatement addLine_ =
        sql_.prepare("INSERT INTO fap0001 (fap_do1, fap_do1_key, fap_kus, fap_mje, fap_pc1, fap_pcc, "
                     "fap_dph, fap_nac) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    PlainStatement writeTotals_ = sql_.prepare("UPDATE fal0001 SET hla_z22 = ?, hla_z05 = ?, hla_z00 = ?, hla_d22 = ?, "
                                               "hla_d05 = ?, hla_cuh = ? WHERE id = ?");
};

/// The copy of an invoice of 300 lines: its terms, its number and its lines, by the routine. Floor: the counter, the
/// header and the 300 inserts as prepared statements in one durable transaction.
const Benchmark generalCopy("general-copy", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    keepSource(station.database);
    MemVolPol lines;
    loadGeneralLines(station.database, source, lines);
    std::vector<std::array<QVariant, 7>> rows;
    for (const MemVolPol& line : db::each(lines))
        rows.push_back({line.FAP_KUS.value(),
                        line.FAP_MJE.value(),
                        line.FAP_PC1.value(),
                        line.FAP_PCC.value(),
                        line.FAP_DPH.value(),
                        line.FAP_NAC.value(),
                        {}});
    PlainCopy plain(settings);
    FakVolHla copy(station.database);

    const auto ours = [&] {
        copy.append();
        copy.HLA_ODB = customer;
        copy.HLA_ODP = branch;
        // Declared outside the timed call so that the lock outlives it and is held until the
        // header is posted.
        std::optional<db::EditLock> lock;
        const double took = milliseconds([&] {
            if (!copyGeneralInvoice(station, copy, lines, lock)) throw Error("The invoice was not copied");
        });
        const QString copied = copy.HLA_DO1;
        copy.post();
        lock.reset();
        removeCopy(station.database, copied);
        return took;
    };
    const auto floor = [&] {
        QString number;
        const double took = milliseconds([&] { number = plain.copy(lines, rows); });
        removeCopy(station.database, number);
        return took;
    };
    return takeTurns(ours, floor, rounds);
});

} // namespace
} // namespace bench
