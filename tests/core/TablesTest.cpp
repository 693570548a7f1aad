/*
 * Checks what the tables work out for themselves: their names, computed fields and the return to a
 * remembered item. A table's name ends with the shop code from the settings, or with a fixed
 * number where the shops share it. The computed fields are read straight after the assignment of
 * the stored ones, without a post in between.
 */
#include "core/tables/Locks.h"
#include "core/tables/Shop.h"
#include "support/firm/Firm.h"

namespace {

using Tables = FirmTest;

TEST(TableNames, EndWithTheShopUnlessAllShopsShareTheTable) {
    const Installation installation;
    db::Settings settings = installation.settings();
    settings.shop = "0002";
    db::Database database(settings);

    EXPECT_EQ(Sortiment(database).name(), "sor0002");
    EXPECT_EQ(Pujcky(database).name(), "puj0002");
    EXPECT_EQ(Ceniky(database).name(), "cen0000");
    EXPECT_EQ(Opravny(database).name(), "opr0000");
    EXPECT_EQ(Semafor(database).name(), "sys0001");
    EXPECT_EQ(NabFazePopis(database).name(), "nfa0001");
}

TEST_F(Tables, FreeQuantityMayBeNegative) {
    Sortiment& item = data.ffSortiment;
    item.append();
    // 10 - 4 - 7 = -1: the result is not held at zero.
    item.SOR_MAJ = 10;
    item.SOR_PUJ = 4;
    item.SOR_PBL = 7;
    EXPECT_EQ(item.SOR_VOL.get(), -1);
}

TEST_F(Tables, AnOfferCountsDaysOnRentLinesOnlyAndNoDiscount) {
    NabPol& line = data.ffNabPol;
    line.append();
    line.NAP_KUS = 3;
    line.NAP_PC1 = 10;
    // The discount of 50 must leave the price alone: 3 pieces × 10 × 7 days = 210. Once NAP_PRD is
    // set the days drop out too, giving 3 × 10 = 30.
    line.NAP_SLE = 50;
    line.NAP_DNI = 7;
    EXPECT_EQ(line.NAP_PCC.get(), 210);
    line.NAP_PRD = true;
    EXPECT_EQ(line.NAP_PCC.get(), 30);
}

TEST_F(Tables, AStocktakingLineExpectsNoLentPiecesInTheStore) {
    addItem(database, {.card = "100001", .name = "Rám lešení ocelový pozinkovaný"});
    InvePolPujc& line = data.ffInvePolPujc;
    line.append();
    line.IPO_KAV = "100001";
    line.IPO_PC1 = 250;
    // Of 20 pieces 5 are lent, so 15 should be in the store; 14 were counted, and the missing one
    // costs 250. The name is cut to 20 characters.
    line.IPO_STA = 20;
    line.IPO_PUJ = 5;
    line.IPO_SKL = 14;
    EXPECT_EQ(line.IPO_DIP.get(), -250);
    EXPECT_EQ(line.IPO_NAC.get(), "Rám lešení ocelový p");
}

TEST_F(Tables, TheCashBookSplitsAnAmountBySign) {
    Pokladna entry(database);
    entry.append();
    entry.PLA_HOD = -250;
    EXPECT_EQ(entry.PLA_PRI.get(), 0);
    EXPECT_EQ(entry.PLA_VYD.get(), 250);
}

TEST_F(Tables, TheLastItemComesBackWithItsOrder) {
    Sortiment& item = data.ffSortiment;
    EXPECT_FALSE(data.SetLastSor());
    EXPECT_FALSE(data.GetLastSor());
    addItem(database, {.card = "100001", .name = "Rám"});
    addItem(database, {.card = "100002", .name = "Podlážka"});
    ASSERT_TRUE(item.find(item.NAC, "Podlážka"));
    EXPECT_TRUE(data.SetLastSor());

    // The range matches no item, so there is no current row to remember. The failed call must keep
    // what was remembered before, which the next GetLastSor brings back.
    item.setRange(item.KAV, "999999");
    EXPECT_FALSE(data.SetLastSor());
    item.close();
    EXPECT_TRUE(data.GetLastSor());
    EXPECT_EQ(item.SOR_KAV.get(), "100002");
    EXPECT_EQ(item.currentIndex(), &item.NAC);

    // With the remembered item deleted, GetLastSor still returns true and restores the order by
    // name.
    item.remove();
    item.close();
    EXPECT_TRUE(data.GetLastSor());
    EXPECT_EQ(item.currentIndex(), &item.NAC);
}

} // namespace
