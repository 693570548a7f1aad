/*
 * Lets two stations compete for the lock on one record. A lock is a row of the Semafor table, so
 * the tests count those rows and watch which station LockRecord turns away. withRecordLocked takes
 * the lock, runs the work and releases it.
 */
#include "core/RecordLocks.h"

#include "core/tables/Locks.h"
#include "support/firm/Firm.h"

namespace {

const QString invoice = "0000000012";

struct RecordLocks : FirmOnBothEngines {
    std::unique_ptr<Station> other = secondStation();
};

TEST_P(RecordLocks, BelongToTheStationThatTookThem) {
    station.user.name = "Novotná Ludmila, Ing.";
    EXPECT_TRUE(LockRecord(station, "FAL", invoice));
    // A lock does not run out with time, and its holder may take it again without adding a second
    // row.
    clock.time = clock.time.addDays(400);
    EXPECT_TRUE(LockRecord(station, "FAL", invoice));
    EXPECT_EQ(Semafor(database).count(), 1);

    // Has no effect, as the lock belongs to another station; the refusal below proves it.
    UnlockRecord(*other, "FAL", invoice);
    EXPECT_FALSE(LockRecord(*other, "FAL", invoice));
    EXPECT_THAT(messages.take(),
                testing::ElementsAre("Položka blokována uživatelem Novotná Ludmila od  15.03.2024 10.45"));
    EXPECT_TRUE(LockRecord(*other, "FAL", "0000000013"));

    UnlockRecord(station, "FAL", invoice);
    EXPECT_TRUE(LockRecord(*other, "FAL", invoice));
}

TEST_P(RecordLocks, AStationOvertakenAfterItFoundTheRecordFreeLoses) {
    bool hasOvertaken = false;
    database.setStatementHook([&](const QString& sql) {
        // Steps in after the first station has looked and before it writes, the moment at which
        // both believe the record is free.
        if (!hasOvertaken && !sql.startsWith("SELECT")) hasOvertaken = LockRecord(*other, "FAL", invoice);
    });

    EXPECT_FALSE(LockRecord(station, "FAL", invoice));

    database.setStatementHook({});
    EXPECT_TRUE(hasOvertaken);
    EXPECT_EQ(Semafor(database).count(), 1);
}

TEST_P(RecordLocks, WorkRunsOnlyUnderTheLockAndGivesItBackWhenItFails) {
    const auto failingWork = [&] {
        // The inner attempt must be refused without running its work, which shows that the lock is
        // held while the outer work runs.
        withRecordLocked(*other, "FAL", invoice, [] { ADD_FAILURE() << "ran without the lock"; });
        throw Error("Tiskárna neodpovídá");
    };

    EXPECT_THROW(withRecordLocked(station, "FAL", invoice, failingWork), Error);

    EXPECT_TRUE(LockRecord(*other, "FAL", invoice));
}

ON_BOTH_ENGINES(RecordLocks);

} // namespace
