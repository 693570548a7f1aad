/*
 * Opens the item rent report by menu and keyboard, as a clerk would, and compares the printed
 * lines with rents worked out by hand. The fixture fills the stock, the branches and the rental
 * documents before any window opens; its report() then types one card with the dates of March and
 * hands back the printout. The parameterised tests run on both database engines, the plain ones on
 * SQLite alone. The expected sums rest on the documents lent in the constructor, so a change there
 * has to be carried into them.
 */
#include "invoicing/CardEarnings.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rents.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

const QString frame = "100001";
const Period march{{2024, 3, 1}, {2024, 3, 31}};

/// Frames at 2 a day: branch 001 has had 10 since February and gives 4 back on 11 March; branch 002 takes 3 on
/// 21 March at half price; branch 003 takes some only in April.
struct ItemRent : Clerk {
    explicit ItemRent(db::Engine engine = db::Engine::SQLite, const QString& configuration = {})
        : Clerk(engine, configuration) {
        addItem(database, {.card = frame, .owned = 100});
        addCustomer(database);
        addBranch(database, {.code = "002", .name = "Stavba Sever"});
        addBranch(database, {.code = "003", .name = "Stavba Jih"});
        addDiscount(database, {.card = frame, .percent = 50, .branch = "002"});
        // lend() numbers deliveries from 1, so this one and the return numbered by hand after it
        // both bear number 1, one as a delivery and one as a return.
        lend("001", {2024, 2, 20}, 10);
        addRentalDocument(
            station, {.kind = RentalDocument::Return, .number = "1", .date = {2024, 3, 11}, .lines = {{frame, 4}}});
        lend("002", {2024, 3, 21}, 3);
        lend("003", {2024, 4, 2}, 1);
    }

    void lend(const QString& branch, QDate date, double count) {
        addRentalDocument(
            station,
            {.number = QString::number(++documents), .date = date, .branch = branch, .lines = {{frame, count}}});
    }

    Printed report() {
        keys.menu({"Nájem položky skladu"});
        keys.expectWindow("Rentabilita položky skladu");
        keys.type(frame + "\n1.3.2024\n31.3.2024\n\n");
        return printouts.take();
    }

    // Counts on for as long as the fixture lives, so deliveries added by a test start at number 4.
    int documents = 0;
    Printouts printouts;
};

struct ItemRentByKeys : testing::TestWithParam<db::Engine>, ItemRent {
    ItemRentByKeys() : ItemRent(GetParam()) {}
};
ON_BOTH_ENGINES(ItemRentByKeys);

// The opening balance runs from 29 February, so the first interval has 11 days: 11 x 2 x 10 = 220.
// After the return, 20 days of 6 frames give 240, together 460. Branch 002 pays 10 x 1 x 3 = 30.
// Branch 003 has nothing out until April and still gets its block, with a rent of zero; 460 + 30 +
// 0 = 490.
TEST_P(ItemRentByKeys, EachBranchHasItsIntervalsAndTheirRent) {
    const Printed rent = report();
    EXPECT_THAT(
        rent.lines(),
        IsSupersetOf({
            "Nájem karty 100001 od 01.03.2024 do 31.03.2024",
            "Číslo karty | 100001",
            "Odběratel | Stavby Novák",
            "Sleva v % | 0",
            "Denní nájem | 2,00",
            "Dne | Doklad | Typ dokladu | Pohyb | Stav | Od data do data | Dní | Cena/kus/den | Půjčeno | Celkem",
            "01.03.2024 | Stav účtu | 10 | tj od29.02 do 11.03.2024 | 11 | 2,00 | 10 | 220,00",
            "11.03.2024 | 1 | Vratka | -4 | 6 | tj od11.03 do 31.03.2024 | 20 | 2,00 | 6 | 240,00",
            "31.03.2024 | Stav účtu | 6",
            "Nájem celkem za odběratele | 460,00",
            "Sleva v % | 50",
            "21.03.2024 | 2 | Zápůjčka | 3 | 3 | tj od21.03 do 31.03.2024 | 10 | 1,00 | 3 | 30,00",
            "Nájem celkem za odběratele | 30,00",
            "01.03.2024 | Stav účtu | 0 | tj od01.03 do 31.03.2024 | 30 | 2,00 | 0 | 0,00",
            "Nájem celkem za odběratele | 0,00",
            "Nájem celkem za sestavu | 490,00",
        }));
    rent.screenshot("item-rent");
    // Asked for directly, the rent of the card must come to the same 490 over the three branches.
    EXPECT_DOUBLE_EQ(NajemZaKartu(station, frame, march), 490);
}

TEST_P(ItemRentByKeys, TheCardIsPickedAndACardNeverLentPrintsNothing) {
    addItem(database, {.card = "100009", .name = "Žebřík"});
    keys.menu({"Nájem položky skladu"});
    keys.enter("9");
    keys.screenshot("item-rent-picker");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Číslo karty sortimentu");
    // These are the four Enters of report(), with both dates left as the dialog offers them.
    keys.type("100009\n\n\n\n");
    expectMainWindow();
    EXPECT_TRUE(printouts.jobs.empty());
}

/// The report charges the day of return only, also where an installation charges both days.
TEST(ItemRentVariant, ChargesTheDayOfReturnOnlyInEveryInstallation) {
    ItemRent clerk(db::Engine::SQLite, "UserRequestType=6");
    EXPECT_EQ(clerk.report().lines().last(), "Nájem celkem za sestavu | 490,00");
}

TEST(ItemRentPages, ABlockGoesOnOnTheNextPage) {
    ItemRent clerk;
    // Adds 84 deliveries, 28 days for three branches, which takes the report past one page.
    for (int day = 1; day <= 28; ++day)
        for (const QString branch : {"001", "002", "003"})
            clerk.lend(branch, {2024, 3, day}, 1);
    const Printed rent = clerk.report();
    ASSERT_GE(rent.pageCount(), 2);
    EXPECT_EQ(rent.lines(1).last(), "Strana 1, Pokračování na další staně");
    EXPECT_EQ(rent.lines(2).at(0), "Pokračování sestavy");
    rent.screenshot("item-rent-pages");
}

} // namespace
