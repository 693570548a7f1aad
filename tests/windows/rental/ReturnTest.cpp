/*
 * Types returns at the counter and compares the movements, stock counts and reservations they
 * leave. Where pieces come back, a contract has put them out first, either typed or stored
 * directly.
 */
#include "RentalCounter.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Return : RentalCounter {};

TEST_F(Return, TakesBackAPartAndBlocksAPieceUnderTheNumberOfItsContract) {
    Ciselnik counters(database);
    // The next return takes the contract's number, so a lookup by number alone would mix the two;
    // the prints at the end, 5 for the return and 8 for the contract, tell them apart.
    overwrite(counters.CIS_VRA, counters.CIS_PUJ.value());
    openContracts();
    startDocument();
    lend(frame, "8");
    lend(prop, "4");
    keys.press(Qt::Key_Escape, 2);

    openReturns();
    startDocument();
    takeBack(frame, "5");
    takeBack(prop, "1", /*blocks=*/true);
    keys.press(Qt::Key_F4);
    // Of 4 props out, 1 is back, which leaves 3.
    EXPECT_EQ(keys.field("Stav zápůjčky") + keys.field("DOK_BLO"), "3Ano");
    EXPECT_FALSE(keys.isEnabled("DOK_BLO"));
    keys.screenshot("return-correction");
    keys.type("2\n\n");
    keys.screenshot("return");
    keys.press(Qt::Key_Escape);

    // A correction does not rewrite the old movement: raising 1 to 2 adds a further -1 under 004.
    EXPECT_THAT(movements(),
                ElementsAre("001|100001|8", "001|100002|4", "002|100001|-5", "002|100002|-1", "004|100002|-1"));
    // Still out are 8 - 5 = 3 frames and 4 - 2 = 2 props; the blocked count follows the corrected
    // 2.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_PUJ", "SOR_PBL"}), ElementsAre("3|", "2|2"));
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_NAC", "BLO_KUS", "BLO_PC1"}), ElementsAre("Stojka|2|3,5"));

    printFromTheDialog();
    EXPECT_THAT(printouts.take().lineWith(frame).toStdString(), testing::HasSubstr("| 5"));
    keys.press(Qt::Key_F4);
    EXPECT_THAT(grid.rows(),
                ElementsAre("100001 | Rám lešení | 5 | 2,00 | 0001000001", "100002 | Stojka | 2 | 3,50 | 0001000001"));
    keys.press(Qt::Key_Escape, 2);

    openContracts();
    printFromTheDialog();
    EXPECT_THAT(printouts.take().lineWith(frame).toStdString(), testing::HasSubstr("| 8"));
    keys.press(Qt::Key_F4);
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("8", "4"));
}

TEST_F(Return, TheCountStaysWithinWhatTheBranchHasOnRent) {
    addRentalDocument(station, {.lines = {{frame, 3}}});
    openReturns();
    startDocument();
    keys.press(Qt::Key_F2);
    keys.type(frame + "\n4\n");
    EXPECT_EQ(keys.focused(), "Počet vrácených kusů");
    keys.click("Storno");
    EXPECT_THAT(grid.rows(), IsEmpty());

    takeBack(frame, "2");
    keys.press(Qt::Key_F4);
    // The line's own 2 count as free for its correction: with 1 still out, 3 is accepted and 4 is
    // not.
    keys.enter("4");
    EXPECT_EQ(keys.focused(), "Počet vrácených kusů");
    keys.enter("3");
    EXPECT_EQ(keys.focused(), "Zapiš");
    keys.enter();
    EXPECT_THAT(movements(), ElementsAre("001|100001|3", "002|100001|-2", "004|100001|-1"));
}

TEST_F(Return, GoesByThePriceListOfTheCustomerAlone) {
    // The branch's list D differs from the customer's C, so the stored letter shows which one was
    // used.
    addBranch(database, {.rentList = "D"});
    openReturns();
    keys.press(Qt::Key_F2);
    keys.type(customer + "\n002\n");
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_Escape, 2);
    EXPECT_THAT(rowsOf(ZapVratky(database), {"HLA_NAC", "HLA_CEN"}), ElementsAre("Stavba Sever|C"));
}

TEST_F(Return, AReopenedOneWithoutAReservationBlocksNothing) {
    addRentalDocument(station, {.lines = {{frame, 3}}});
    addRentalDocument(station, {.kind = RentalDocument::Return, .lines = {{frame, 1}}});
    openReturns();
    keys.press(Qt::Key_F4);
    // The reopened return has no reservation, so the tick on its new line creates none.
    takeBack(frame, "1", /*blocks=*/true);
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("1", "1"));
    EXPECT_EQ(PujcBloHlav(database).count(), 0);
}

} // namespace
