/*
 * Plays a clerk writing rental contracts by keys, from the head through the lines to printing, and
 * checks the contract list, the Pujcky heads and the ZapujDen movements behind them. A contract is
 * the sum of its movements, so corrections and failures are judged by which movements exist and
 * not by the grid alone. Stock is shared with reservations and other stations, which some tests
 * change between two keystrokes. A test generally opens the list, starts a document, lends lines
 * and leaves with Escape or by printing.
 */
#include "RentalCounter.h"

#include "support/firm/Faults.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

struct Contract : RentalCounter {};

TEST_F(Contract, IsLentCorrectedPrintedAndReopenedByKeys) {
    openContracts();
    startDocument();
    // The short date 13.3. is completed with the current year, which gives the 13.03.2024 expected
    // below.
    keys.type("1AB 2345\nDvořák\nOBJ-7\n13.3.\n");
    lend(frame, "5");
    lend(prop, "2");
    lend(frame, "1");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("5", "2", "1"));
    // Once there are lines, customer and branch are fixed, because the price list of the lines
    // depends on them.
    EXPECT_FALSE(keys.isEnabled("HLA_ODB") || keys.isEnabled("HLA_ODP"));
    keys.screenshot("contract");

    keys.press(Qt::Key_Home);
    keys.press(Qt::Key_F4);
    // The line under correction is left out of the figures. 5 + 1 frames are lent, less this
    // line's 5 leaves 1 lent, and 10 - 1 = 9 are free.
    EXPECT_EQ(keys.field("Půjčeno") + '|' + keys.field("Volně na skladě") + '|' + keys.field("Blokace"), "1|9|");
    keys.screenshot("contract-correction");
    keys.type("3\n\n");
    printFromTheDialog();
    keys.expectWindow(contractList);
    keys.screenshot("contracts");
    EXPECT_THAT(printouts.take().lineWith("Stojka").toStdString(), HasSubstr("100002"));

    // A correction from 5 to 3 does not rewrite the first movement. It adds one of -2, so the
    // history of the contract stays readable.
    EXPECT_THAT(movements(), ElementsAre("001|100001|5", "001|100002|2", "001|100001|1", "001|100001|-2"));
    EXPECT_THAT(rowsOf(ZapujDen(database), {"ZAP_SKU"}), testing::Each("13.03.2024"));
    EXPECT_THAT(grid.rows(), ElementsAre("15.03.2024 | 0001000001 | OBJ-7 | Stavby Novák | Ano | 1AB 2345 | Dvořák | "
                                         "0000002 | 001 | 13.03.2024 |  |  | SP |  | C"));

    keys.press(Qt::Key_F4);
    // A reopened contract shows one row for each card, summed over its movements: 5 + 1 - 2 = 4
    // frames.
    EXPECT_THAT(grid.rows(),
                ElementsAre("100001 | Rám lešení | 4 | 2,00 | 0001000001", "100002 | Stojka | 2 | 3,50 | 0001000001"));
    EXPECT_FALSE(keys.isEnabled("HLA_ODB") || keys.isEnabled("Skut. vydáno"));
    // The driver may still be changed after printing, and Escape stores what was typed without a
    // separate confirmation.
    keys.fill("Jméno řidiče", "Malý");
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DRV"}), ElementsAre("Malý"));
}

TEST_F(Contract, ACancelledPrintLeavesEitherDocumentOpenAndEnterAlonePrintsIt) {
    // Contracts and returns go through the same steps, so the loop pairs the method that opens a
    // list with the titles to expect. SCOPED_TRACE names the window in a failure.
    for (const auto& [open, list, window] : {std::tuple(&RentalCounter::openContracts, contractList, contractWindow),
                                             std::tuple(&RentalCounter::openReturns, returnList, returnWindow)}) {
        SCOPED_TRACE(window.toStdString());
        (this->*open)();
        startDocument();
        keys.press(Qt::Key_F8);
        keys.press(Qt::Key_Escape);
        keys.expectWindow(window);
        keys.press(Qt::Key_F8);
        keys.click("Storno");
        keys.expectWindow(window);
        EXPECT_TRUE(printouts.jobs.empty());
        // A preview closed without printing or saving is a cancelled print too.
        printouts.previewIsPrinted = false;
        keys.press(Qt::Key_F8);
        keys.press(Qt::Key_F12);
        keys.type("\n\n\n\n");
        keys.expectWindow(window);
        // Empties the record of print jobs, so the count of 1 below covers the real print alone.
        printouts.take();
        printouts.previewIsPrinted = true;

        keys.press(Qt::Key_F8);
        EXPECT_EQ(keys.focused(), "Počet kopii tisku dokladu");
        // Three Enters lead from the number of copies to the print button and the fourth one
        // prints. The preview above was confirmed with the same four.
        keys.type("\n\n\n");
        EXPECT_EQ(keys.focused(), "Tisk");
        keys.enter();
        keys.expectWindow(list);
        EXPECT_EQ(printouts.jobs.size(), 1U);
        // The jobs have to be emptied before the next round, which begins by expecting none.
        printouts.take();
        keys.press(Qt::Key_Escape);
    }
}

TEST_F(Contract, TakesItsNumberWithTheFirstLineEvenAnAbandonedOne) {
    openContracts();
    // The second F2 asks for a line while the head is still empty, so the focus stays on the
    // customer and no line dialog opens.
    keys.press(Qt::Key_F2, 2);
    EXPECT_EQ(keys.focused(), "Číslo odběratele");
    keys.press(Qt::Key_F8);
    keys.expectWindow(contractList);

    startDocument();
    keys.press(Qt::Key_F9);
    keys.expectWindow(contractWindow);
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(grid.rows(), IsEmpty());

    startDocument();
    // Asking for the first line is what stores the contract and takes its number, even if the line
    // is cancelled or has a count of 0. The contracts left earlier took none, so this one is still
    // 0001000001.
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_Escape);
    lend(frame, "0");
    EXPECT_THAT(grid.rows(), IsEmpty());
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(grid.column("Doklad"), ElementsAre("0001000001"));
    EXPECT_THAT(movements(), IsEmpty());
}

TEST_F(Contract, KeepsADateTypedJustBeforeClosingAndNeverAnEmptyOne) {
    openContracts();
    startDocument();
    keys.tabTo("Skut. vydáno");
    // An emptied date is filled with today's when the line is written, which is why the movement
    // reads 15.03.2024.
    keys.press(Qt::Key_Delete);
    lend(frame, "1");
    keys.fill("Skut. vydáno", "12.3.");
    // Escape comes straight after the typing, without leaving the field. The head takes the new
    // date, while the movement already written keeps its own.
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(rowsOf(ZapujDen(database), {"ZAP_SKU"}), ElementsAre("15.03.2024"));
    EXPECT_EQ(grid.selected("HLA_DVS"), "12.03.2024");
}

TEST_F(Contract, GoesByThePriceListOfTheBranchOrElseOfTheCustomer) {
    addBranch(database, {.rentList = "D"});
    addCustomer(database, {.code = "0000003", .name = "Bez ceníku", .rentList = ""});
    openContracts();
    keys.press(Qt::Key_F2);
    // A customer with no price list is refused, as lines could not be priced.
    keys.enter("0000003");
    keys.expectMessage("U odběratele není zadán ceník !");
    keys.enter(customer);
    EXPECT_EQ(keys.field("HLA_ODP"), "");

    keys.enter();
    keys.expectWindow("Přehled distr. míst Stavby Novák");
    keys.press(Qt::Key_Down);
    keys.enter();
    // The two fields are joined into one text: branch 002 and its own list D.
    EXPECT_EQ(keys.field("HLA_ODP") + keys.field("Odběr. ceník"), "002D");
    EXPECT_TRUE(keys.shows("Stavba Sever"));

    keys.press(Qt::SHIFT | Qt::Key_Return);
    // Back on the branch, 001 is chosen and the price list changes from D to C.
    keys.enter("001");
    EXPECT_EQ(keys.field("Odběr. ceník"), "C");

    keys.lookUp("HLA_ODB");
    keys.enter();
    // Choosing the customer again clears the branch, so the joined text is the customer's code
    // alone.
    EXPECT_EQ(keys.field("HLA_ODB") + keys.field("HLA_ODP"), customer);
}

TEST_F(Contract, TheCountIsAWholeNumberOfPiecesThatAreStillFree) {
    // Reserved pieces still stand in the books but are not free to lend: 10 - 4 = 6.
    addReservation(database, {.lines = {{frame, 4}}});
    openContracts();
    startDocument();
    keys.press(Qt::Key_F2);
    keys.enter(frame);
    EXPECT_EQ(keys.field("Účetně na skladě") + '|' + keys.field("Blokace") + '|' + keys.field("Volně na skladě"),
              "10|4|6");
    // An empty count, more than the 6 free, a negative one and a fraction are each refused without
    // leaving the field.
    for (const char* refused : {"", "7", "-1", "1,5"}) {
        keys.enter(refused);
        EXPECT_EQ(keys.focused(), "Počet vydaných kusů") << refused;
    }
    keys.enter("6");
    EXPECT_EQ(keys.focused(), "Zapiš");

    // The count of 6 was accepted a moment ago. Another station now takes 1, so the check made on
    // writing finds 10 - 4 - 1 = 5 and has to refuse it.
    addRentalDocument(*secondStation(), {.lines = {{frame, 1}}});
    keys.enter();
    keys.expectMessage("Na skladě Brelinda je pouze volných5 kusů !");
    lend(frame, "5");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("5"));
}

TEST_F(Contract, ALineThatFailsIsReportedAndLeavesNothingBehind) {
    openContracts();
    startDocument();
    lend(frame, "2");
    {
        // The fault lasts for this block and makes the statements starting with INSERT fail. The
        // second block lets the writes pass and fails at COMMIT, so both ends of the transaction
        // are covered.
        const Fault writer(database, [](const QString& sql) { return sql.startsWith("INSERT"); });
        lend(prop, "1");
        keys.expectMessage("Nepotvrzen zápis do karty");
    }
    // Typed between the two failures, the vehicle has to survive the failed commit, as the last
    // check shows.
    keys.fill("SPZ vozidla", "1AB 2345");
    {
        const Fault commit(database, [](const QString& sql) { return sql.startsWith("COMMIT"); });
        lend(prop, "1");
        EXPECT_THAT(keys.takeMessage().toStdString(), StartsWith("Osetreni vyjimky"));
    }
    keys.press(Qt::Key_Up);
    EXPECT_THAT(grid.column("Karta"), ElementsAre(frame));
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(movements(), ElementsAre("001|100001|2"));
    EXPECT_EQ(grid.selected("HLA_SPZ"), "1AB 2345");
}

TEST_F(Contract, ReopensUnderTodaysBranchAndKeepsTheCodesOfADeletedOne) {
    addBranch(database, {.rentList = "D"});
    // No branch 009 exists, so its contract has nothing to be renewed from and keeps its code and
    // list C. The other one belongs to 002 and takes over that branch's list D.
    addRentalDocument(station, {.number = "0000000001", .branch = "009", .lines = {{frame, 1}}});
    addRentalDocument(station, {.number = "0000000002", .branch = "002", .lines = {{frame, 1}}});
    openContracts();
    // Opening and closing is enough to renew the head. The loop walks upward, so it relies on the
    // list opening on its last row.
    for (int contract = 0; contract < 2; ++contract) {
        keys.press(Qt::Key_F4);
        keys.expectWindow(contractWindow);
        keys.press(Qt::Key_Escape);
        keys.press(Qt::Key_Up);
    }
    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_ODP", "HLA_CEN"}), ElementsAre("009|C", "002|D"));
    EXPECT_EQ(grid.column("HLA_NAC").last(), "Stavba Sever");
}

} // namespace
