/*
 * Checks the stock rentability report, which sets the rent a card earned in a period against the
 * value of the pieces owned. The fixture lays down the cards, a second group and three rental
 * documents. openDialog() enters March and leaves the focus on the group box; a printing test then
 * types the remaining choices and goes through the print settings with printFromTheDialog(). The
 * spreadsheet and the rent asked for a single card are held against the same sums.
 */
#include "core/tables/CodeLists.h"
#include "invoicing/CardEarnings.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rentals.h"
#include "support/keys/GridReader.h"

#include <QFile>

using testing::ElementsAre;

namespace {

/// Frames (group 000, two variants worth 6000 and 3000) are out 4 at 2 a day from 1 to 11 March; props (group STJ,
/// worth 6000) 2 at 3.5 a day from 21 March on. A ladder is owned by nobody.
struct Rentability : Clerk {
    explicit Rentability(db::Engine engine = db::Engine::SQLite) : Clerk(engine) {
        station.configuration.personalFolder = folder();
        // The picker test chooses this group by its name, so it needs a row of its own.
        SortiSkup groups(database);
        groups.append();
        groups.SSK_SKU = QString("STJ");
        groups.SSK_NAC = QString("Stojky");
        groups.post();
        addItem(database, {.card = "100001", .owned = 10});
        // The second variant has the same card number, and the report adds both into one line: 10
        // + 10 = 20 pieces, worth 6000 + 10 x 300 = 9000.
        addVariant(database, {.card = "100001", .variant = "02", .stockPrice = 300, .owned = 10});
        addItem(database, {.card = "100002", .name = "Stojka", .owned = 10, .rentPrice = 3.5, .group = "STJ"});
        addItem(database, {.card = "100003", .name = "Žebřík"});
        addCustomer(database);
        addRentalDocument(station, {.lines = {{"100001", 4}}});
        addRentalDocument(station, {.kind = RentalDocument::Return, .date = {2024, 3, 11}, .lines = {{"100001", 4}}});
        addRentalDocument(station, {.number = "0000000002", .date = {2024, 3, 21}, .lines = {{"100002", 2}}});
    }

    void openDialog() {
        keys.menu({"Sestava rentability skladu"});
        keys.expectWindow("Sestava rentability skladu");
        // Answers the two dates only. The next key reaches the group box, where a space ticks it
        // and an Enter passes it by.
        keys.type("1.3.2024\n31.3.2024\n");
    }

    Printed printFromTheDialog() {
        keys.expectWindow("Nastavení tisku dokladu");
        keys.press(Qt::Key_F8);
        return printouts.take();
    }

    Printouts printouts;
};

struct RentabilityByKeys : testing::TestWithParam<db::Engine>, Rentability {
    RentabilityByKeys() : Rentability(GetParam()) {}
};
ON_BOTH_ENGINES(RentabilityByKeys);

// The last column is rent over value: 80 / 9000 = 0.0089 and 70 / 6000 = 0.0117, both printed as
// 0,01. Card 100003 is on file with no pieces owned and gets no line.
TEST_P(RentabilityByKeys, EachOwnedCardEarnsItsRentOnItsValue) {
    openDialog();
    // The first Enter passes the group box unticked, the space ticks the export, and the other two
    // Enters lead on to the print settings.
    keys.type("\n \n\n");
    const Printed all = printFromTheDialog();
    // 10 days of 4 frames at 2; 10 days of 2 props at 3.5.
    EXPECT_THAT(all.lines().mid(1),
                ElementsAre("Nájem vypočten za období 01.03.2024 do 31.03.2024",
                            "Karta | Název skladové položky | Zásoba | Cena majetku | Nájem | Návratnost",
                            "100001 | Rám lešení | 20 | 9000,000 | 80,00 | 0,01",
                            "100002 | Stojka | 10 | 6000,000 | 70,00 | 0,01",
                            "Celkem za sklad | 15000,000 | 150,00 | 0,01"));
    all.screenshot("rentability");
    EXPECT_THAT(spreadsheetRows(folder() + "/Sestava rentability skladu k 15.03.2024.xls"),
                ElementsAre("'Karta'|'Nazev'|'CenaPorizeni'|'NajemObdobi'|'Skup'|'Vyrobce'|'Zasoba'",
                            "'100001'|'Rám lešení'|9000.0|80.0|'000'|'000'|20.0",
                            "'100002'|'Stojka'|6000.0|70.0|'STJ'|'000'|10.0"));
    EXPECT_TRUE(QFile::exists(folder() + "/RentabilitaSkladu.txt"));
    // Asked for directly, the rent of the card has to agree with the report's 80,00.
    EXPECT_DOUBLE_EQ(NajemZaKartu(station, "100001", {{2024, 3, 1}, {2024, 3, 31}}), 80);
}

TEST_P(RentabilityByKeys, OneGroupIsPickedOrTyped) {
    openDialog();
    // The space ticks the box and so moves the focus into the group, where the 9 lands. No group
    // has that code, hence the picker. It can be cancelled, and the same entry opens it again.
    keys.type(" 9\n");
    keys.expectWindow("Přehled skupin sortimentu");
    keys.press(Qt::Key_Escape);
    keys.type("9\n");
    GridReader(keys).select("Stojky");
    keys.enter();
    EXPECT_EQ(keys.focused(), "Export do MS  Excel");
    keys.screenshot("rentability-dialog");
    // No space this time, so the export box stays unticked.
    keys.type("\n\n");
    const Printed group = printFromTheDialog();
    EXPECT_THAT(group.lines().mid(1),
                ElementsAre("Nájem vypočten za období 01.03.2024 do 31.03.2024", "Sestava pouze za  skupinu STJ",
                            "Karta | Název skladové položky | Zásoba | Cena majetku | Nájem | Návratnost",
                            "100002 | Stojka | 10 | 6000,000 | 70,00 | 0,01",
                            "Celkem za sklad | 6000,000 | 70,00 | 0,01"));
    group.screenshot("rentability-group");

    keys.menu({"Sestava rentability skladu"});
    keys.click("Storno");
    expectMainWindow();
}

TEST_P(RentabilityByKeys, TabPastTheUntickedGroupBoxSkipsTheGroup) {
    openDialog();
    // With the box unticked the group field is passed over, so its empty code is not asked about
    // and no picker opens.
    keys.press(Qt::Key_Tab);
    keys.expectWindow("Sestava rentability skladu");
    EXPECT_EQ(keys.focused(), "Export do MS  Excel");
    keys.press(Qt::Key_Backtab);
    EXPECT_EQ(keys.focused(), "Pouze za skupinu sortimentu");
    // Ticked, the box sends the focus into the group.
    keys.type(" STJ");
    // STJ is a group on file, so leaving the field opens no picker here either.
    keys.press(Qt::Key_Tab);
    keys.expectWindow("Sestava rentability skladu");
    EXPECT_EQ(keys.focused(), "Export do MS  Excel");
}

// The 80 further cards hold one piece of 600 each and earn nothing. They raise the value from
// 15000 to 63000 while the rent stays at 150, and 150 / 63000 = 0.0024 prints as 0,00.
TEST(RentabilityPages, CaptionsStandOnEveryPage) {
    Rentability clerk;
    // Counting from 10 to 89 keeps two digits, so the card numbers all have six.
    for (int card = 10; card < 90; ++card)
        addItem(clerk.database, {.card = "2000" + QString::number(card), .name = "Trubka", .owned = 1});
    clerk.openDialog();
    clerk.keys.type("\n\n\n");
    const Printed pages = clerk.printFromTheDialog();
    ASSERT_EQ(pages.pageCount(), 2);
    // Page 2 opens with the captions, not with the title or the period.
    EXPECT_EQ(pages.lines(2).at(0), "Karta | Název skladové položky | Zásoba | Cena majetku | Nájem | Návratnost");
    EXPECT_EQ(pages.lines().last(), "Celkem za sklad | 63000,000 | 150,00 | 0,00");
    pages.screenshot("rentability-pages");
}

} // namespace
