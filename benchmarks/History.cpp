#include "rental/History.h"

#include "BranchMovements.h"
#include "LargeFirm.h"
#include "core/tables/RentalHistory.h"

namespace {

constexpr int rounds = 25; // its file waits for the disk, which other work on the machine shares

/// The history of the big branch, with its file, against one joined query for those rows.
const bench::Benchmark history("history", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    const QString customer = largeFirm::bigBranch.customer, branch = largeFirm::bigBranch.code;

    db::Database database(settings);
    const bench::PlainClient plain(settings);
    BranchMovements movements(plain, largeFirm::bigBranch);
    return bench::race(
        [&] {
            RentalHistory table; // a clerk's every history makes its own, as the report does
            const std::optional<History> rows = GetHist(database, table, customer, branch);
            if (!rows || std::ssize(*rows) != largeFirm::bigBranch.movements) throw Error("The history is not whole");
        },
        [&] { movements.read(); }, rounds);
});

/// A small branch's history in the large firm, against the same history where the branch is alone.
const bench::Benchmark historyScale("history-scale", [](const bench::Site& site) {
    const QString customer = largeFirm::smallBranch.customer, branch = largeFirm::smallBranch.code;
    db::Database large(largeFirm::database(site)), alone(largeFirm::smallBranchAlone(site));
    const auto build = [&](db::Database& database) {
        RentalHistory table;
        const std::optional<History> rows = GetHist(database, table, customer, branch);
        if (!rows || rows->empty()) throw Error("The history is empty");
        return rows->size();
    };
    if (build(large) != build(alone)) throw Error("The two histories differ");
    return bench::race([&] { build(large); }, [&] { build(alone); }, 80);
});

} // namespace
