/*
 * Runs the stock reports from the main menu and from the stock overview and checks dialogs,
 * pickers and printed figures. The first fixture writes owned and lent pieces straight into two
 * cards, for reports on the present stock, which are shown in a preview. The second posts a
 * delivery and a rental on an earlier day by moving the clock, for reports over a period or at a
 * date. Each has its own printed(), because one closes a preview and the other confirms the print
 * settings.
 */
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Stock.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rentals.h"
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
        // Set directly, without documents, so the stock is exactly owned less lent. The figure 1.5
        // and the minimum of 5 are the same for both cards and serve the reports on area and on
        // low stock.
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
        // Takes the latest job and leaves it in the list, so a test can count the jobs so far.
        return printers.jobs.back();
    }

    void chooseGroups() {
        // Three steps down reach the fourth choice, the one that opens the group field and keeps
        // the field for the kind closed.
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
    // The blanks are dropped when the field is left, and a code on file moves the focus on to
    // Start.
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
    // Still the one job of the first run.
    EXPECT_EQ(printers.jobs.size(), 1);
}

TEST_P(StockReportCommands, TheStockAsAreaOfAGroupChosenInThePicker) {
    keys.menu({"Přepočet zásoby skladu na plochu"});
    keys.expectWindow("Aktuální sestava skladu");
    chooseGroups();
    // No group X exists, so the picker opens. Cancelling it keeps the typed text and the focus.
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
    // 3 owned less 4 lent is -1, and -1 x 1.5 = -1.5. A negative stock is carried into the sums
    // and not cut to zero.
    EXPECT_THAT(printed().lines().mid(2), ElementsAre("200002 | Karta 200002 | -1 | G2 | 1,5 | -1,5",
                                                      "Celkem za skupinu | -1,5", "Celkem za sestavu | -1,5"));
    // The spreadsheet is written although no box was ticked for it.
    EXPECT_TRUE(QFile::exists(folder() + "/StavSkladu.xls"));
}

TEST_P(StockReportCommands, TheStockBelowMinimumNeedsNoDialog) {
    keys.menu({"Sestava podlimitních zásob"});
    // A stock of -1 against the minimum of 5 gives -1 - 5 = -6, followed by the 4 lent. Card
    // 100001 has 8, which is over the minimum, and gets no line.
    EXPECT_THAT(printed().lines().mid(2), ElementsAre("200002 | Karta 200002 | 5 | -1,000 | -6,000 | 4"));
}

ON_BOTH_ENGINES(StockReportCommands);

} // namespace

namespace {

struct StockCardCommands : testing::TestWithParam<db::Engine>, Clerk {
    StockCardCommands() : Clerk(GetParam()) {
        addItem(database);
        addCustomer(database);
        // The clock is set before posting, because the delivery takes its date from it: the stock
        // card shows it on 4 March. The rental is given the same day.
        clock.time.setDate({2024, 3, 4});
        // A failed EXPECT is recorded and the constructor goes on; an ASSERT cannot be used here,
        // as it returns from the function.
        EXPECT_TRUE(
            ZapisPohybuVarPuj(station, {"100001", "01", "0000000001", JournalOperation::delivery, 1000, 21, 10}));
        addRentalDocument(station, {.date = clock.time.date(), .lines = {{"100001", 4}}});
        // The reports are run from this day, which the dialogs offer as a default.
        clock.time.setDate({2024, 3, 15});
    }

    void periodOfMarch() {
        // The default start lies 30 days before 15 March, which in a leap year is 14 February.
        EXPECT_EQ(keys.field("od data"), "14.02.2024");
        keys.fill("od data", "01.03.2024");
        keys.fill("do data ", "31.03.2024");
    }

    Printed printed() {
        keys.expectWindow("Nastavení tisku dokladu");
        keys.press(Qt::Key_F8);
        // Takes the job out of the list, so a later check for an empty list concerns only what was
        // run since.
        return printouts.take();
    }

    Printouts printouts;
};

TEST_P(StockCardCommands, FromTheMenuTheCardIsTypedOrPicked) {
    keys.menu({"Sestava skladové karty - změny majetku"});
    keys.expectWindow("Sestava skladové karty");
    keys.enter("9");
    keys.expectWindow("Přehled položek sortimentu");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Číslo karty sortimentu");
    keys.lookUp("Číslo karty sortimentu");
    keys.expectWindow("Přehled položek sortimentu");
    // Only one card is on file, so Enter on the open picker takes 100001.
    keys.enter();
    EXPECT_EQ(keys.field("Číslo karty sortimentu"), "100001");
    EXPECT_TRUE(keys.shows("Rám lešení"));
    periodOfMarch();
    keys.screenshot("stock-card-dialog");
    keys.pressButton("Start");
    // The opening figures are those of the day before the period, 29 February, when nothing had
    // been posted. The delivery of 10 pieces then shows a value of 6000, or 600 a piece.
    EXPECT_THAT(printed().lines().mid(3),
                ElementsAre("Zásoba na skladě k 29.02.2024 je 0", "Zatížení na skladě k 29.02.2024 je 0", testing::_,
                            "04.03.2024 | 01 | 001 | 0000000001 | 10 | 10 | 6000,00"));
    expectMainWindow();

    keys.menu({"Sestava skladové karty - zápůjčky"});
    keys.enter("100001");
    periodOfMarch();
    keys.pressButton("Start");
    // The same card seen from the rentals: deliveries into stock have no line here, only the 4
    // pieces lent.
    EXPECT_THAT(printed().lines().mid(3), ElementsAre("Půjčeno k 29.02.2024 je 0", testing::_,
                                                      "04.03.2024 | 001 | 0000000001 | Zápůjčka | 4 | 4"));
    expectMainWindow();
}

TEST_P(StockCardCommands, TheStockOverviewOffersTheCardItStandsOn) {
    keys.menu({"Sklad"});
    keys.expectWindow("Přehled skladu Brelinda");
    keys.menu({"Sestavy", "Sestava skladové karty "});
    keys.expectWindow("Sestava skladové karty");
    // The card is filled in from the row the overview stands on, so Start can follow at once.
    EXPECT_EQ(keys.field("Číslo karty sortimentu"), "100001");
    keys.pressButton("Start");
    keys.expectWindow("Nastavení tisku dokladu");
    // Cancelling the print settings prints nothing and leads back to the overview, not to the main
    // window.
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Přehled skladu Brelinda");
    EXPECT_TRUE(printouts.jobs.empty());
}

TEST_P(StockCardCommands, TheStockAtADayFromTheMenuAndTheFreeStockFromTheOverview) {
    data.ffVlastnik.edit();
    data.ffVlastnik.VLA_POC = QDate(2024, 1, 1);
    data.ffVlastnik.post();

    keys.menu({"Sestava zásoby na skladě k datu"});
    keys.expectWindow("Sestava S - skladové zásoby");
    // 10 March lies after the delivery of the 4th, so all 10 pieces count, the 4 on hire included:
    // 10 x 600 = 6000.
    keys.fill("Sestava skladu k datu", "10.03.2024");
    keys.pressButton("Start");
    EXPECT_EQ(printed().lines().mid(2),
              QStringList({"100001/01 | Rám lešení | 000 | 000 | 000 | 600,00 | 10,000 | 6000,00",
                           "Celková skladová zásoba na skladě je      6000,00"}));
    expectMainWindow();

    keys.menu({"Sklad"});
    keys.menu({"Sestavy", "Sestava zásoby  na skladě"});
    keys.expectWindow("Sestava S - skladové zásoby");
    keys.press(Qt::Key_Tab);
    // Moves to the other kind of report, the free stock: 10 - 4 = 6. Its line names the card
    // without a variant and carries no value.
    keys.press(Qt::Key_Down);
    keys.screenshot("stock-at-date-dialog");
    keys.pressButton("Start");
    EXPECT_EQ(printed().lines().mid(2), QStringList{"100001/ | Rám lešení | 000 | 000 | 000 | 0,00 | 6,000 | 0,00"});
    keys.expectWindow("Přehled skladu Brelinda");
}

TEST_P(StockCardCommands, TheTurnoverFromTheMenuAndFromTheOverview) {
    keys.menu({"Dokladová sestava skladových pohybů"});
    keys.expectWindow("Sestava H - obrat skladu");
    EXPECT_EQ(keys.field("Sestava obratu  od  data"), "15.03.2024");
    keys.pressButton("Start");
    EXPECT_EQ(printed().lines().front(), "Sestava obratu od 15.03.2024 do 15.03.2024");
    expectMainWindow();

    keys.menu({"Sklad"});
    keys.menu({"Sestavy", "Přehled obratů skladu - dokladově"});
    keys.expectWindow("Sestava H - obrat skladu");
    keys.click("Storno");
    keys.expectWindow("Přehled skladu Brelinda");
    // The first run's printout was already taken, so an empty list shows that Storno printed
    // nothing.
    EXPECT_TRUE(printouts.jobs.empty());
}

TEST_P(StockCardCommands, TheStockMovementsPreviewAndTellAFailure) {
    station.configuration.personalFolder = folder();
    keys.menu({"Výpis změny stavu skladu"});
    keys.expectWindow("Sestava změny skladu za období");
    EXPECT_TRUE(keys.shows("Doklady zařazeny na základě data vystavení dokladu"));
    // The start is moved back to 1 March so that the rental of the 4th falls into the period; the
    // customer's branch then goes from 0 to 4 pieces.
    keys.enter("01.03.2024");
    keys.pressButton("Start");
    EXPECT_EQ(printouts.take().lines().back(), "0000002/001 | 0 | 4");
    expectMainWindow();

    // A file is no folder to write into.
    station.configuration.personalFolder = folder() + "/VypisPohybuSkladu.txt";
    keys.menu({"Výpis změny stavu skladu"});
    keys.pressButton("Start");
    // The failure ends in a message, and the main window is usable afterwards.
    EXPECT_TRUE(keys.takeMessage().startsWith("Ošetření vyjímky"));
    expectMainWindow();
}

TEST_P(StockCardCommands, TheIssuesByTypeNeedAnIssueType) {
    TypVydeje types(database);
    // One type for issue slips and one for receipts; the dialog may accept only the first.
    for (const QString selection : {TypVydeje::ofIssueSlips, TypVydeje::ofReceipts}) {
        types.append();
        types.TYP_TYP = selection == TypVydeje::ofIssueSlips ? "V1" : "P1";
        types.TYP_NAC = "Typ " + selection;
        types.TYP_SEL = selection;
        types.post();
    }

    keys.menu({"Sestava výdeje dle typu"});
    keys.expectWindow("Přehled výdejů za období");
    // Start without a type leaves the dialog open and puts the focus where the type is to be
    // entered.
    keys.click("Start");
    keys.expectWindow("Přehled výdejů za období");
    EXPECT_EQ(keys.focused(), "Typ skladového pohybu");
    // P1 exists but is a type of receipt, so it is treated like an unknown code. Cancelling the
    // picker empties the field, unlike the group field of the stock reports, which keeps its text.
    keys.enter("P1");
    keys.expectWindow("Typy výdeje");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Typ skladového pohybu");
    EXPECT_EQ(keys.field("Typ skladového pohybu"), "");

    keys.lookUp("Typ skladového pohybu");
    keys.expectWindow("Typy výdeje");
    GridReader(keys).select("V1");
    keys.enter();
    EXPECT_EQ(keys.field("Typ skladového pohybu"), "V1");
    keys.screenshot("issues-by-type-dialog");
    keys.pressButton("Start");
    EXPECT_EQ(printouts.take().lines().front(), "Výpis výdejů typu V1 za období 15.03.2024 do data 15.03.2024");
    expectMainWindow();
}

ON_BOTH_ENGINES(StockCardCommands);

} // namespace
