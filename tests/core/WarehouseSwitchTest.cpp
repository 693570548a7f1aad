/*
 * Checks that a running station can move to another warehouse's database and back, and that a
 * failed move leaves it where it was. A successful switch reconnects the station's tables, changes
 * its warehouse code and loads the user of the same login from the new database, so initials and
 * rights change with it. The tests read the warehouse from the connected data as well as from the
 * station, since the two are kept apart.
 */
#include "core/WarehouseSwitch.h"
#include "support/firm/Firm.h"

using testing::ElementsAre;

namespace {

struct WarehouseSwitch : FirmOnBothEngines {
    WarehouseSwitch() { addWarehouse("0002"); }

    QString connectedWarehouse() {
        data.ffVlastnik.first();
        return data.ffVlastnik.VLA_JED;
    }
};

} // namespace

ON_BOTH_ENGINES(WarehouseSwitch);

TEST_P(WarehouseSwitch, TheUserIsThatOfTheOtherDatabaseButKeepsTheContacts) {
    db::Database other(settings("0002"));
    Uzivatele(other).removeAll();
    // The same login has another phone here, 602, so the 601 expected after the switch can only be
    // the one the station already held.
    addUser(other, {.login = station.user.login, .phone = "602"});
    station.user.phone = "601";
    ASSERT_EQ(connectedWarehouse(), "0001");

    ASSERT_TRUE(switchWarehouse(station, "0002"));
    EXPECT_EQ(connectedWarehouse(), "0002");
    EXPECT_EQ(station.warehouse, "0002");
    EXPECT_EQ(station.user.initials, "JN");
    EXPECT_EQ(station.user.phone, "601");
    // Rights are looked up in the connected database: this user has none for contracts there, and
    // has them again after the return.
    EXPECT_FALSE(HasRight(station, Right::Contracts));

    ASSERT_TRUE(switchWarehouse(station, "0001"));
    EXPECT_EQ(connectedWarehouse(), "0001");
    EXPECT_TRUE(HasRight(station, Right::Contracts));
}

TEST_P(WarehouseSwitch, AFailureLeavesThePreviousWarehouseWorking) {
    db::Database other(settings("0002"));
    // With its users gone, 0002 fails only at the search for the user, later than the two codes
    // whose data cannot be connected.
    Uzivatele(other).removeAll();
    station.warehouse = "0007"; // it need not be the alias

    for (const char* code : {"0002", "0009", "../x"})
        EXPECT_FALSE(switchWarehouse(station, code));

    EXPECT_THAT(messages.take(),
                ElementsAre("Uživatel '" + station.user.login + "'nebyl nalezen v seznamu uživatelů !!",
                            "Data skladu 0009 nelze připojit !!", "Data skladu ../x nelze připojit !!"));
    EXPECT_EQ(connectedWarehouse(), "0001");
    EXPECT_EQ(station.warehouse, "0007");
    EXPECT_EQ(station.user.initials, "SP");
}
