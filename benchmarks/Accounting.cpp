#include "LargeFirm.h"
#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "exchange/AccountingBatch.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/files/Files.h"

#include <QSqlError>

namespace bench {
namespace {

constexpr int months = 24;
constexpr auto firstNumber = "U000000001";

/// An external rent invoice for every branch in each month of the two years, added once and kept with the firm.
void keepInvoices(db::Database& database) {
    FakNajem invoice(database);
    if (invoice.find(invoice.DO1, QString(firstNumber))) return;
    db::Transaction transaction(database);
    OdbPob branches(database);
    std::vector<std::pair<QString, QString>> codes;
    for (const OdbPob& branch : db::each(branches))
        codes.emplace_back(branch.POS_HLA, branch.POS_KOD);
    db::BulkInsert bulk(invoice);
    int number = 0;
    for (int month = 0; month < months; ++month) {
        const QDate issued = largeFirm::firstDay.addMonths(month).addDays(14);
        for (const auto& [customer, code] : codes) {
            invoice.append();
            invoice.HLA_DO1 = "U" + QString::number(++number).rightJustified(9, '0');
            invoice.HLA_ODB = customer;
            invoice.HLA_ODP = code;
            invoice.HLA_DAT = issued;
            invoice.HLA_DVS = issued;
            invoice.HLA_DSP = issued.addDays(14);
            invoice.HLA_Z22 = 1000 + number % 100;
            invoice.HLA_D22 = invoice.HLA_Z22 * 0.21;
            invoice.HLA_CUH = invoice.HLA_Z22 + invoice.HLA_D22;
            bulk.add();
        }
    }
    bulk.finish();
    transaction.commit();
}

/// One prepared query a kind, for the month's invoices with their customers and branches.
class PlainBatch {
public:
    explicit PlainBatch(const db::Settings& settings) : sql_(settings) {
        for (const char* table : {"fai0001", "fmi0001", "fan0001", "fma0001", "fal0001"}) {
            const bool isGeneral = QString(table) == "fal0001";
            queries_.push_back(sql_.prepare(
                QString("SELECT hla_do1, hla_dvs, hla_dsp, hla_cuh, hla_z22, hla_d22, ext_kod, ext_ico, pos_kod,"
                        " pos_zak, pos_po1, %2 FROM %1 LEFT JOIN ext0001 ON ext_kod = hla_odb"
                        " LEFT JOIN exp0001 ON pos_hla = hla_odb AND pos_kod = hla_odp"
                        " WHERE hla_dvs >= ? AND hla_dvs <= ? ORDER BY hla_do1_key, hla_do1")
                    .arg(table, isGeneral ? "hla_typ, hla_do5" : "NULL, NULL")));
        }
    }

    qsizetype read(const Period& period) {
        qsizetype rows = 0;
        for (QSqlQuery& query : queries_) {
            query.bindValue(0, period.from);
            query.bindValue(1, period.to);
            if (!query.exec()) throw Error(query.lastError().text());
            while (query.next()) {
                for (int column = 0; column < 13; ++column)
                    (void)query.value(column);
                ++rows;
            }
        }
        return rows;
    }

private:
    const PlainSql sql_;
    std::vector<QSqlQuery> queries_;
};

/// The batch of one month, written to its file, by the routine. Floor: a prepared query a kind for the month's
/// invoices with their customers and branches, and writing the same bytes.
const Benchmark accounting("accounting", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    keepInvoices(station.database);
    const QDate first = largeFirm::firstDay.addMonths(13);
    const Period month{first, first.addMonths(1).addDays(-1)};
    const QString path = site.folder + "/UNIX.DAV";
    PlainBatch plain(settings);
    QByteArray bytes = accountingBatch(station, 1, month).bytes;
    return race(
        [&] {
            bytes = accountingBatch(station, 1, month).bytes;
            files::replace(path, bytes);
        },
        [&] {
            if (plain.read(month) < largeFirm::branches) throw Error("The month has too few invoices");
            files::replace(path, bytes);
        },
        25); // the file waits for the disk, which other work on the machine shares
});

} // namespace
} // namespace bench
