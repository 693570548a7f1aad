#include "BranchMovements.h"

namespace {

/// The movements of a branch's documents in one table, with what the history needs of their headers and cards.
QString movementsOf(const QString& headers, const QString& date, const QString& handling, const QString& operations) {
    return QString("SELECT zap_kav, %2, hla_do1, zap_ope, zap_kus, %3, sor_sku, sor_hmo, ssk_cmn"
                   " FROM %1 JOIN zap0001 ON zap_dok_key = hla_do1_key"
                   " LEFT JOIN sor0001 ON sor_kav_key = zap_kav_key LEFT JOIN ssk0000 ON ssk_sku_key = sor_sku"
                   " WHERE hla_odb_key = ? AND hla_odp_key = ? AND zap_ope IN (%4)")
        .arg(headers, date, handling, operations);
}

} // namespace

BranchMovements::BranchMovements(const bench::PlainClient& plain, const largeFirm::Branch& branch)
    : query_(plain.prepare(QStringList{movementsOf("puj0001", "hla_dvs", "hla_man", "'001'"),
                                       movementsOf("vra0001", "hla_dvs", "hla_man", "'002', '004'"),
                                       movementsOf("fao0001", "hla_dzp", "FALSE", "'003'")}
                               .join(" UNION ALL "))),
      key_{branch.customer, branch.code} {}

void BranchMovements::read() {
    query_.run(key_ + key_ + key_);
}
