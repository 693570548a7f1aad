#include "rental/History.h"

#include "BranchMovements.h"
#include "LargeFirm.h"
#include "core/tables/RentalHistory.h"

namespace {

/// The history of the big branch, with its file, against one joined query for those rows.
const bench::Benchmark history("history", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    const QString customer = largeFirm::bigBranch.customer, branch = largeFirm::bigBranch.code;

    db::Database database(settings);
    RentalHistory table;
    const bench::PlainSql plain(settings);
    BranchMovements movements(plain, largeFirm::bigBranch);
    return bench::race(
        [&] {
            const std::optional<History> rows = GetHist(database, table, customer, branch);
            if (!rows || std::ssize(*rows) != largeFirm::bigBranch.movements) throw Error("The history is not whole");
        },
        [&] { movements.read(); });
});

} // namespace
