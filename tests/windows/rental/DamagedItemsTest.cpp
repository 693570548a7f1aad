/*
 * Checks the printed list of damage lines that wait for one repair shop. The constructor builds
 * the documents in the order they depend on each other, contract, return, shops and protocol, then
 * adds lines that the list must leave out. Each test opens the dialog from the menu, gives a shop
 * code and reads the captured printout, which is taken once per run.
 */
#include "RentalCounter.h"

#include "core/tables/Bookings.h"
#include "platform/db/Walk.h"

using testing::ElementsAre;

namespace {

/// Two frames come back damaged for the welder "001", on a protocol made by keys. A reservation and a damage line
/// of no repair shop stand beside them.
struct DamagedItems : RentalCounter, testing::WithParamInterface<db::Engine> {
    DamagedItems() : RentalCounter(GetParam()) {
        addRentalDocument(station, {.lines = {{frame, 5}, {prop, 2}}});
        addRentalDocument(station, {.kind = RentalDocument::Return, .lines = {{frame, 3}}});
        for (const auto& [code, name] : {std::pair{"001", "Svařovna"}, std::pair{"002", "Lakovna"}}) {
            Opravny shops(database);
            shops.append();
            shops.OPR_KOD = QString(code);
            shops.OPR_NAC = QString(name);
            shops.post();
        }
        keys.press(Qt::SHIFT | Qt::Key_F9);
        keys.press(Qt::Key_F2);
        // The protocol is made from return 0000000001, whose 3 frames allow the 2 damaged ones
        // entered below.
        keys.type(customer + "\n\n0000000001\n");
        keys.press(Qt::Key_F2);
        keys.type(frame + "\n2\n001\nohnutý\t\n");
        // The first Escape closes the protocol and the second its list, so that openDialog() finds
        // the main window and its menu.
        keys.press(Qt::Key_Escape, 2);
        expectMainWindow();
        addReservation(database, {.number = "0000000009", .lines = {{prop, 1}}});
        // A damage line with no shop is of the right kind but belongs to nobody. The reservation
        // above is of the wrong kind. Neither may appear under 001.
        addBookingLine(database, "0000000008", {frame, 1}, BookingLineKind::damage);
    }

    void openDialog() {
        keys.menu({"Sestava poškozených položek"});
        keys.expectWindow("Poškozené položky");
    }

    // Drops the title and the line naming the shop, so that an empty list is left with its column
    // headings alone.
    QStringList listed() { return printouts.take().lines().mid(2); }
};
ON_BOTH_ENGINES(DamagedItems);

TEST_P(DamagedItems, OnlyTheOpenDamageLinesOfTheRepairShopAreListed) {
    openDialog();
    // The first Enter confirms the code and the second presses the start button.
    keys.type("001\n\n");
    const Printed damaged = printouts.take();
    EXPECT_THAT(damaged.lines(),
                ElementsAre("Výpis otevřených - nepřevedených poškození zboží", "Pouze za typ opravy 001",
                            "Doklad | Karta | Název položky | Počet kusů | Typ opravy",
                            "0004000001 | 100001 | Rám lešení | 2 | 001"));
    damaged.screenshot("damaged-items");
    expectMainWindow();
}

TEST_P(DamagedItems, AShortCodeIsPickedAndABlankOneIsNotStarted) {
    openDialog();
    // "1" is not completed to 001. It opens the picker, and leaving that with Escape keeps the
    // text as typed.
    keys.enter("1");
    keys.expectWindow("Přehled opraven");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.field("Způsob opravy poškozené položky"), "1");
    keys.press(Qt::SHIFT | Qt::Key_Tab);
    keys.lookUp("Způsob opravy poškozené položky");
    keys.expectWindow("Přehled opraven");
    grid.select("Lakovna");
    keys.enter();
    EXPECT_EQ(keys.field("Způsob opravy poškozené položky"), "002");
    keys.screenshot("damaged-items-dialog");
    keys.type("\n\n");
    // 002 is a real shop with no damage waiting, so a list without rows is still printed.
    EXPECT_THAT(listed(), ElementsAre("Doklad | Karta | Název položky | Počet kusů | Typ opravy"));

    openDialog();
    // With a blank code the dialog stays open and puts the focus back on the field, and nothing is
    // printed.
    keys.pressButton("Start");
    keys.expectWindow("Poškozené položky");
    EXPECT_EQ(keys.focused(), "Způsob opravy poškozené položky");
    // Confirmed by a click, a code is taken as typed.
    keys.type("XY");
    keys.click("Start");
    EXPECT_THAT(listed(), ElementsAre("Doklad | Karta | Název položky | Počet kusů | Typ opravy"));
}

TEST_P(DamagedItems, ALongListGoesOnOnTheNextPage) {
    // 60 new items get one damage line apiece. With the frame line from the constructor that makes
    // 61 lines for shop 002, enough to run onto a second page.
    for (int card = 200'001; card <= 200'060; ++card) {
        addItem(database, {.card = QString::number(card), .name = "Trubka", .owned = 1});
        addBookingLine(database, "0000000008", {QString::number(card), 1}, BookingLineKind::damage);
    }
    PujcBlokPol lines(database);
    for (PujcBlokPol& line : db::each(lines))
        if (line.isDamage() && line.BLO_OPR.get().isEmpty()) {
            line.edit();
            line.BLO_OPR = QString("002");
            line.post();
        }
    openDialog();
    keys.type("002\n\n");
    const Printed damaged = printouts.take();
    ASSERT_EQ(damaged.pageCount(), 2);
    EXPECT_EQ(damaged.lines(1).last(), "Pokračování na další staně");
    EXPECT_EQ(damaged.lines().last(), "0000000008 | 200060 | 1 | 002");
    damaged.screenshot("damaged-items-pages");
}

} // namespace
