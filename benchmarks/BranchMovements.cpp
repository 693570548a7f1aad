/*
 * Reads one branch's movements through a query prepared once and run again at each read.
 */
#include "BranchMovements.h"

#include "PlainHistory.h"

BranchMovements::BranchMovements(const bench::PlainClient& plain, const largeFirm::Branch& branch)
    : query_(plain.prepare(movementsWhere(" AND hla_odb_key = ? AND hla_odp_key = ?"))), key_{branch.customer,
                                                                                              branch.code} {}

std::vector<QVariantList> BranchMovements::read() {
    // The customer and code are bound three times over, six values in all.
    return query_.rows(key_ + key_ + key_);
}
