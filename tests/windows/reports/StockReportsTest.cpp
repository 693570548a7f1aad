#include "core/tables/CodeLists.h"
#include "core/tables/Stock.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"

namespace {

using testing::ElementsAre;

struct StockReportCommands : testing::TestWithParam<db::Engine>, Clerk {
    StockReportCommands() : Clerk(GetParam()) {
        station.configuration.personalFolder = folder();
        SortiSkup groups(database);
        for (const QString group : {"G1", "G2"}) {
            groups.append();
            groups.SSK_SKU = group;
            groups.SSK_NAC = "Skupina " + group;
            groups.post();
        }
        addCard("100001", 8, 0, "G1");
        addCard("200002", 3, 4, "G2");
    }

    void addCard(const QString& card, double owned, double lent, const QString& group) {
        addItem(database, {.card = card, .name = "Karta " + card, .group = group});
        Sortiment item(database);
        item.find(item.KAV, card);
        item.edit();
        item.SOR_MAJ = owned;
        item.SOR_PUJ = lent;
        item.SOR_PLO = 1.5;
        item.SOR_MIP = 5;
        item.post();
    }

    /// From the preview, which goes to the printer and closes.
    Printed printed() {
        keys.expectWindow("Náhled před tiskem");
        keys.press(Qt::Key_F8);
        keys.press(Qt::Key_Escape);
        expectMainWindow();
        return printers.jobs.back();
    }

    void chooseGroups() {
        keys.press(Qt::Key_Down, 3);
        EXPECT_TRUE(keys.isEnabled("Skupina sortimentu"));
        EXPECT_FALSE(keys.isEnabled("Druh sortimentu"));
        keys.enter();
        EXPECT_EQ(keys.focused(), "Skupina sortimentu");
    }
};

TEST_P(StockReportCommands, TheCurrentStockOfAGroupTakesItsCodeWithoutTheBlanksTyped) {
    keys.menu({"Sestava aktuální zásoby na skladě"});
    keys.expectWindow("Aktuální sestava skladu");
    keys.screenshot("current-stock-dialog");
    chooseGroups();
    keys.enter(" G1 ");
    EXPECT_EQ(keys.field("Skupina sortimentu"), "G1");
    EXPECT_EQ(keys.focused(), "Start");
    keys.enter();
    EXPECT_THAT(printed().lines().mid(2),
                ElementsAre("100001 | Karta 100001 | 000 | G1 | 000 | 8,000 | 0,000 | 8,000"));

    // Cancelled, nothing runs.
    keys.menu({"Sestava aktuální zásoby na skladě"});
    keys.press(Qt::Key_Escape);
    expectMainWindow();
    EXPECT_EQ(printers.jobs.size(), 1);
}

TEST_P(StockReportCommands, TheStockAsAreaOfAGroupChosenInThePicker) {
    keys.menu({"Přepočet zásoby skladu na plochu"});
    keys.expectWindow("Aktuální sestava skladu");
    chooseGroups();
    keys.enter("X");
    keys.expectWindow("Přehled skupin sortimentu");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Skupina sortimentu");
    EXPECT_EQ(keys.field("Skupina sortimentu"), "X");

    keys.lookUp("Skupina sortimentu");
    GridReader(keys).select("G2");
    keys.enter();
    EXPECT_EQ(keys.field("Skupina sortimentu"), "G2");
    keys.click("Start");
    EXPECT_THAT(printed().lines().mid(2), ElementsAre("200002 | Karta 200002 | -1 | G2 | 1,5 | -1,5",
                                                      "Celkem za skupinu | -1,5", "Celkem za sestavu | -1,5"));
    EXPECT_TRUE(QFile::exists(folder() + "/StavSkladu.xls"));
}

TEST_P(StockReportCommands, TheStockBelowMinimumNeedsNoDialog) {
    keys.menu({"Sestava podlimitních zásob"});
    EXPECT_THAT(printed().lines().mid(2), ElementsAre("200002 | Karta 200002 | 5 | -1,000 | -6,000 | 4"));
}

ON_BOTH_ENGINES(StockReportCommands);

} // namespace
