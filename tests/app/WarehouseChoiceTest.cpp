/*
 * Drives the application by keyboard from one warehouse to another and checks the window caption,
 * the station's warehouse code and the item rows. The fixture puts one item into the starting
 * warehouse 0001, so an item count of 1 or 0 tells whose data is connected.
 */
#include "core/WarehouseSwitch.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"

struct WarehouseChoice : testing::TestWithParam<db::Engine>, Clerk {
    WarehouseChoice() : Clerk(GetParam()) { addItem(database); }

    void choose(const QString& code) {
        keys.press(Qt::Key_F12);
        keys.expectWindow("Přehled  lokálních skladů");
        GridReader(keys).select(code);
        keys.enter();
    }
};

TEST_P(WarehouseChoice, LeadsToAnotherWarehouseAndBack) {
    addWarehouse("0002");
    choose("0002");
    keys.expectWindow("Brelinda   - 0002 Sklad 0002");
    EXPECT_EQ(station.warehouse, "0002");
    EXPECT_EQ(data.ffSortiment.count(), 0);

    choose("0001");
    keys.expectWindow("Brelinda   - 0001 Sklad 0001");
    EXPECT_EQ(data.ffSortiment.count(), 1);
}

TEST_P(WarehouseChoice, AFailureLeavesTheOldWarehouseWorking) {
    // The unit is listed as local, but no addWarehouse call has set up its data, so it can be
    // chosen and then fails to connect.
    addUnit(database, {.code = "0009", .isLocal = true});
    const QString caption = mainWindow.windowTitle();
    choose("0009");
    keys.expectMessage("Data skladu 0009 nelze připojit !!");
    keys.expectWindow(caption);
    EXPECT_EQ(station.warehouse, "0001");
    EXPECT_EQ(data.ffSortiment.count(), 1);
}

TEST_P(WarehouseChoice, AWindowLeftOpenReadsTheWarehouseNowConnected) {
    addWarehouse("0002");
    keys.press(Qt::SHIFT | Qt::Key_F1);
    keys.expectWindow("Přehled skladu Brelinda");
    // One reader stays on the open window across both switches, so its rows must go from 1 to 0
    // and back without the window being reopened.
    GridReader grid(keys);
    EXPECT_EQ(grid.rows().size(), 1);
    ASSERT_TRUE(switchWarehouse(station, "0002"));
    EXPECT_THAT(grid.rows(), testing::IsEmpty());
    ASSERT_TRUE(switchWarehouse(station, "0001"));
    EXPECT_EQ(grid.rows().size(), 1);
}

ON_BOTH_ENGINES(WarehouseChoice);
