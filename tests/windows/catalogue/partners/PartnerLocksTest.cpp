/*
 * Checks with two stations on one PostgreSQL database that a supplier, customer or branch open for
 * editing on one is refused to the other, in both directions.
 */
#include "platform/db/EditLock.h"
#include "support/clerk/Clerk.h"

namespace {

struct PartnerLocks : ClerkTest {
    PartnerLocks() : ClerkTest(db::Engine::PostgreSQL) {}

    /// The list in front shows the same row as the other station's cursor.
    void expectOneStationAtATime(db::Table&& theirs) {
        {
            // Lives just for this block: the lock must be released before the next F4, which is
            // expected to open the editor.
            const db::EditLock held(theirs);
            keys.press(Qt::Key_F4);
            keys.expectMessage("Zákazník uzamčen jinou stanicí");
        }
        keys.press(Qt::Key_F4);
        EXPECT_THROW(db::EditLock{theirs}, db::RowLocked);
        keys.press(Qt::Key_Escape);
        // Escape has to give the lock back, or the row would stay refused to the other station.
        EXPECT_EQ(database.heldLocks(), 0);
    }
};

TEST_F(PartnerLocks, APartnerInEditIsRefusedToAnotherStation) {
    addSupplier(database);
    const auto other = secondStation();
    keys.press(Qt::SHIFT | Qt::Key_F3);
    expectOneStationAtATime(Dodavatele(other->database));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::SHIFT | Qt::Key_F2);
    expectOneStationAtATime(Odberatele(other->database));
    keys.press(Qt::Key_F10);
    expectOneStationAtATime(OdbPob(other->database));
}

} // namespace
