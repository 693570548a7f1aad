#pragma once

#include "LargeFirm.h"

/// The floor of whatever needs a branch's history: one joined query for its movements.
class BranchMovements {
public:
    BranchMovements(const bench::PlainClient& plain, const largeFirm::Branch& branch);

    /// In the columns that `plainHistory` reads.
    std::vector<QVariantList> read();

private:
    bench::PlainStatement query_;
    QVariantList key_;
};
