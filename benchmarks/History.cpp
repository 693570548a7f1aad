#include "rental/History.h"

#include "LargeFirm.h"
#include "core/tables/RentalHistory.h"

namespace {

/// The movements of a branch's documents in one table, with what the history needs of their headers and cards.
QString movementsOf(const QString& headers, const QString& date, const QString& handling, const QString& operations) {
    return QString("SELECT zap_kav, %2, hla_do1, zap_ope, zap_kus, %3, sor_sku, sor_hmo, ssk_cmn"
                   " FROM %1 JOIN zap0001 ON zap_dok_key = hla_do1_key"
                   " LEFT JOIN sor0001 ON sor_kav_key = zap_kav_key LEFT JOIN ssk0000 ON ssk_sku_key = sor_sku"
                   " WHERE hla_odb_key = ? AND hla_odp_key = ? AND zap_ope IN (%4)")
        .arg(headers, date, handling, operations);
}

/// The history of the big branch, with its file, against one joined query for those rows.
const bench::Benchmark history("history", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    const QString customer = largeFirm::bigBranch.customer, branch = largeFirm::bigBranch.code;

    db::Database database(settings);
    RentalHistory table;
    const bench::PlainSql plain(settings);
    QSqlQuery query = plain.prepare(QStringList{movementsOf("puj0001", "hla_dvs", "hla_man", "'001'"),
                                                movementsOf("vra0001", "hla_dvs", "hla_man", "'002', '004'"),
                                                movementsOf("fao0001", "hla_dzp", "FALSE", "'003'")}
                                        .join(" UNION ALL "));
    return bench::race(
        [&] {
            const std::optional<History> rows = GetHist(database, table, customer, branch);
            if (!rows || std::ssize(*rows) != largeFirm::bigBranch.movements) throw Error("The history is not whole");
        },
        [&] {
            bench::PlainSql::run(query, {customer, branch, customer, branch, customer, branch});
        });
});

} // namespace
