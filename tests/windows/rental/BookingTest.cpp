/*
 * Drives the reservation and damage protocol windows by simulated keys and checks both what the
 * clerk sees and what the tables hold afterwards. Both kinds of document keep their lines in
 * PujcBlokPol, so the tests compare three things: the grid, the booking lines from lines(), and
 * the blocked count per item from reserved(). Booking adds the key sequences and rows these tests
 * share to RentalCounter; BookingStory runs them on SQLite and PostgreSQL, and BookingLocks on
 * PostgreSQL with a second station. Rows written directly to a table are put there before the
 * window that has to show them is opened.
 */
#include "RentalCounter.h"

#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "platform/db/EditLock.h"
#include "platform/system/Clock.h"
#include "rental/Bookings.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The inherited constructors let a plain TEST_F use the default setup, while BookingStory and
// BookingLocks choose the engine.
struct Booking : RentalCounter {
    using RentalCounter::RentalCounter;

    // Window titles are matched as the application shows them, so a changed caption breaks
    // expectWindow here and not the behaviour under test.
    static inline const QString reservationList = "Přehled rezervací v Brelinda";
    static inline const QString reservationWindow = "Doklad o rezervaci v Brelinda";
    static inline const QString protocolList = "Přehled škodních protokolů";
    static inline const QString protocolWindow = "Protokol o poškození zapůjčeného materiálu";

    void openReservations() { keys.press(Qt::SHIFT | Qt::Key_F8); }
    void openProtocols() { keys.press(Qt::SHIFT | Qt::Key_F9); }

    // Expects the document window to be current and its head filled. The first Enter leaves the
    // card, the second leaves the count and the third confirms the line.
    void reserve(const QString& card, const QString& count) {
        keys.press(Qt::Key_F2);
        keys.type(card + '\n' + count + "\n\n");
    }

    /// Of the customer, on price list C.
    template <class Header>
    void addHeader(const QString& number) {
        // Works for either head table, as both have the same HLA_ fields. An existing head of that
        // number is edited, so calling this after addReservation cannot produce a second one.
        // HLA_PRN is set just for a new head, and an edited one keeps its own value.
        Header header(database);
        if (!header.find(header.DO1, number)) {
            header.append();
            header.HLA_DO1 = number;
            header.HLA_DAT = sys::today();
            header.HLA_PRN = true;
        } else {
            header.edit();
        }
        header.HLA_ODB = customer;
        header.HLA_ODP = "001";
        header.HLA_CEN = "C";
        header.HLA_NAC = "Stavby Novák";
        header.post();
    }

    // Unlike a shop with a code and a name alone, this one carries a customer and a branch, which
    // the transfer to a repair shop needs for the contract it makes.
    void addRepairShop() {
        Opravny shops(database);
        shops.append();
        shops.OPR_KOD = "001";
        shops.OPR_NAC = "Svařovna";
        shops.OPR_TYP = "1";
        shops.OPR_EXT = customer;
        shops.OPR_EXP = "001";
        shops.post();
    }

    /// Two frames and a prop in each set.
    void addBulkCard() {
        HroKar cards(database);
        cards.append();
        cards.HKA_HKA = "H00001";
        cards.HKA_NAC = "Věž";
        cards.post();
        HroKarPol components(database);
        // Both components take HKA_UID from the card row posted just before, so the card has to be
        // posted first and stay the current row. One set therefore needs 2 frames and 1 prop.
        for (const auto& [card, count] : {std::pair{frame, 2}, std::pair{prop, 1}}) {
            components.append();
            components.HKP_UID = cards.HKA_UID;
            components.HKP_HKA = "H00001";
            components.HKP_KAV = card;
            components.HKP_KUS = count;
            components.post();
        }
    }

    /// Opens the contract that a transfer made, and prints it.
    void printTheContract() {
        // Expects to start in a list of reservations or protocols, which the first Escape closes.
        // End then goes to the last contract, the one just made, and the final Escape leaves the
        // contract list again.
        keys.press(Qt::Key_Escape);
        openContracts();
        keys.press(Qt::Key_End);
        keys.press(Qt::Key_F4);
        keys.expectWindow(contractWindow);
        printFromTheDialog();
        keys.expectWindow(contractList);
        keys.press(Qt::Key_Escape);
    }

    // The blocked count of an item reads as empty when nothing has touched it, and as 0 once a
    // booking was made and released. The expectations tell "100002|" from "100001|0" for that
    // reason.
    QStringList reserved() { return rowsOf(Sortiment(database), {"SOR_KAV", "SOR_PBL"}); }
    // BLO_TYP is what separates the two kinds of line: 0 for a reservation, 1 for damage. The
    // document number alone does not, as one number may occur in both kinds.
    QStringList lines() { return rowsOf(PujcBlokPol(database), {"BLO_DOK", "BLO_KAV", "BLO_KUS", "BLO_TYP"}); }
};

/// The whole of a document's life, on either engine.
struct BookingStory : Booking, testing::WithParamInterface<db::Engine> {
    BookingStory() : Booking(GetParam()) {}
};

// The lambda ends each test name with the engine, so a failure says which database it came from.
INSTANTIATE_TEST_SUITE_P(, BookingStory, testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),
                         [](const auto& engine) {
                             return engine.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
                         });

TEST_P(BookingStory, ReservationIsMadeCorrectedAndPrintedByKeys) {
    openReservations();
    keys.expectWindow(reservationList);
    keys.press(Qt::Key_F2);
    keys.expectWindow(reservationWindow);
    // The first Enter confirms the customer, the second passes the branch, which stays empty.
    keys.type(customer + "\n\n");
    keys.screenshot("reservation-new");
    reserve(frame, "4");
    reserve(prop, "2");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("4,00", "2,00"));
    keys.screenshot("reservation");
    keys.press(Qt::Key_Home);
    keys.press(Qt::Key_F4);
    // The correction dialog is open on the line of 4 frames. Of the 10 owned, 10 - 4 = 6 are free.
    EXPECT_EQ(keys.field("Blokace") + '|' + keys.field("Volně na skladě"), "0|6");
    keys.screenshot("reservation-line");
    // The line is corrected in place: 4 becomes 3 both in the booking line and in the blocked
    // count of the item, with no second line for the difference.
    keys.type("3\n\n");
    printFromTheDialog();
    keys.expectWindow(reservationList);
    EXPECT_THAT(printouts.take().lineWith("Stojka").toStdString(), testing::HasSubstr("100002"));
    keys.screenshot("reservations");
    EXPECT_THAT(reserved(), ElementsAre("100001|3", "100002|2"));
    EXPECT_THAT(lines(), ElementsAre("0003000001|100001|3|0", "0003000001|100002|2|0"));
}

TEST_P(BookingStory, ProtocolTakesNoMoreThanItsReturnBroughtBack) {
    // The order matters: the contract lends 5 frames, and the return can then bring 3 of them
    // back. That 3, not the 5 lent, is the limit for the protocol.
    addRentalDocument(station, {.lines = {{frame, 5}}});
    addRentalDocument(station, {.kind = RentalDocument::Return, .lines = {{frame, 3}}});
    Opravny shops(database);
    shops.append();
    shops.OPR_KOD = "001";
    shops.OPR_NAC = "Svařovna";
    shops.post();

    openProtocols();
    keys.expectWindow(protocolList);
    keys.press(Qt::Key_F2);
    keys.expectWindow(protocolWindow);
    keys.type(customer + "\n\n0000000001\n");
    keys.press(Qt::Key_F2);
    // The prop is a known item but is not on the return, so the card is refused before a count can
    // be entered.
    keys.type(prop + "\n");
    keys.expectMessage("Karta 100002 nebyla nalezena ve vratce 0000000001");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(protocolWindow);
    keys.press(Qt::Key_F2);
    keys.type(frame + "\n");
    EXPECT_EQ(keys.field("Vráceno vratkou"), "3");
    // 4 is over the 3 returned. The message leaves the dialog open on the count, so the next keys
    // go on from there with 2.
    keys.type("4\n");
    keys.expectMessage("Počet kusů 4 karty 100001 je větší nez na vratce 0000000001 kde je 3");
    keys.screenshot("damage-line");
    // Tab leaves the description, because Enter inside it would start a new line. The Enter after
    // it confirms the dialog.
    keys.type("2\n001\nohnutý\t\n");
    keys.expectWindow(protocolWindow);
    EXPECT_THAT(grid.column("Blok."), ElementsAre("2,00"));
    keys.screenshot("protocol");
    keys.press(Qt::Key_Space);
    // BLO_KUS and BLO_REK both start at the 2 pieces entered. The transfer test shows them part:
    // there BLO_KUS drops to 0 and BLO_REK keeps the 2.
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_KUS", "BLO_REK", "BLO_OPR", "BLO_POP", "BLO_SEL", "BLO_TYP"}),
                ElementsAre("2|2|001|ohnutý|Ano|1"));
    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(protocolWindow);
    keys.press(Qt::Key_Escape);
    keys.expectWindow(protocolList);
    keys.press(Qt::Key_F9);
    keys.screenshot("protocols");
    // HLA_DO2 of the protocol holds the number of the return it was made from.
    EXPECT_THAT(rowsOf(PujcVadyHlav(database), {"HLA_DO2", "HLA_STA"}), ElementsAre("0000000001| "));
    // Damaged pieces are blocked just as reserved ones are, so the 2 frames count against the
    // item.
    EXPECT_THAT(reserved(), ElementsAre("100001|2", "100002|"));
}

TEST_P(BookingStory, KeepsAReservationAndAProtocolOfOneNumberApart) {
    // One number is given to a reservation of 2 frames and to a protocol of 1 prop. Each window
    // may show and change just the lines of its own kind.
    const QString number = "0000000007";
    addReservation(database, {.number = number, .lines = {{frame, 2}}});
    addHeader<PujcBloHlav>(number);
    addHeader<PujcVadyHlav>(number);
    addBookingLine(database, number, {prop, 1}, BookingLineKind::damage);

    openReservations();
    keys.press(Qt::Key_F4);
    EXPECT_THAT(grid.column("Karta"), ElementsAre(frame));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F12);
    keys.expectMessage("Celková cena blokovaného materiálu je      1200,00");
    keys.press(Qt::Key_F11);
    keys.answer("Skutečně stornovat rezervaci ?", "Ano");
    // Cancelling keeps the reservation line and sets its count to 0, which releases the 2 frames.
    // The damage line of the same number keeps its 1 prop.
    EXPECT_THAT(lines(), ElementsAre(number + "|100001|0|0", number + "|100002|1|1"));
    EXPECT_THAT(reserved(), ElementsAre("100001|0", "100002|1"));

    keys.press(Qt::Key_F4);
    // A cancelled reservation can still be opened and read, but no longer changed. The joined
    // condition fails if even one of the three controls is enabled.
    EXPECT_FALSE(keys.isEnabled("F2 Nová") || keys.isEnabled("F4 Oprava") || keys.isEnabled("Expirace"));
    EXPECT_TRUE(keys.isEnabled("Zablokoval"));
    keys.press(Qt::Key_Escape);
    // The first Escape closed the document window and this one closes the list, so the protocol
    // list opens from the main window.
    keys.press(Qt::Key_Escape);

    openProtocols();
    keys.press(Qt::Key_F4);
    EXPECT_THAT(grid.column("Karta"), ElementsAre(prop));
    EXPECT_TRUE(keys.isEnabled("F2 Nová"));
}

TEST_F(Booking, SearchesReservationsByNumberNameAndOrder) {
    for (const QString number : {"0000000001", "0000000002"})
        addReservation(database, {.number = number});
    openReservations();
    keys.press(Qt::Key_F5);
    EXPECT_FALSE(keys.isEnabled("Hledej dle čísla proformy"));
    // The first Enter goes from the way of searching to the text. A short "1" is enough to find
    // the ten-digit 0000000001.
    keys.type("\n1\n");
    EXPECT_EQ(grid.selected("Rezervace"), "0000000001");
}

TEST_P(BookingStory, ReservationOfBulkCardsIsTransferredIntoAContract) {
    addBulkCard();
    openReservations();
    keys.press(Qt::Key_F2);
    keys.type(customer + "\n\n");
    keys.press(Qt::Key_F3);
    keys.expectWindow(lineDialog);
    keys.type("H00001\n");
    // Free sets are limited by the scarcest component: 10 frames at 2 a set make 5.
    EXPECT_EQ(keys.field("Volné na skladě"), "5");
    // The price of a set adds up its components: 2 frames at 2,00 and 1 prop at 3,50 give 7,50.
    EXPECT_EQ(keys.field("Cena denního pronájmu").trimmed(), "7,50");
    keys.screenshot("bulk-card");
    // Tab reaches "?", which shows what each component needs; Enter from the count passes it by.
    keys.press(Qt::Key_Tab);
    keys.press(Qt::Key_Space);
    keys.expectWindow("Inforamce o stavu  zásoby ");
    keys.press(Qt::Key_Escape);
    keys.press(Qt::SHIFT | Qt::Key_Tab);
    // Two sets are written as lines of their components, 2 × 2 = 4 frames and 2 × 1 = 2 props. The
    // single frame reserved next stays a line of its own and is not merged with the 4.
    keys.type("2\n\n");
    reserve(frame, "1");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("4,00", "2,00", "1,00"));
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F10);
    keys.expectWindow("Převod blokace na zápůjčku");
    keys.screenshot("reservation-transfer");
    // Alt+Down opens the calendar of the date field. Escape closes just the calendar, so the
    // transfer dialog still takes the text typed next.
    keys.press(Qt::ALT | Qt::Key_Down);
    EXPECT_TRUE(keys.shows("Vyber datum"));
    keys.press(Qt::Key_Escape);
    // The leading Enter accepts the offered date. The order, vehicle and driver follow, and the
    // last Enter confirms.
    keys.type("\nOBJ-1\n1AB 2345\nDvořák\n\n");
    keys.expectMessage("Převod na zápůjčku 0001000001 dokončen !");
    // The transfer moves pieces from booking to rental: the booking lines stay with a count of 0,
    // and the same 4, 2 and 1 pieces appear as movements of the contract.
    EXPECT_THAT(lines(), ElementsAre("0003000001|100001|0|0", "0003000001|100002|0|0", "0003000001|100001|0|0"));
    EXPECT_THAT(movements(), ElementsAre("001|100001|4", "001|100002|2", "001|100001|1"));
    printTheContract();
    EXPECT_THAT(printouts.take().lineWith("Stojka").toStdString(), testing::HasSubstr("100002"));
}

/// A clerk who types fast: F10, held while the window closes, goes to the reservation just written, not to the row that
/// was current before it.
TEST_F(Booking, AKeyTypedAsTheWindowClosesActsOnTheNewReservation) {
    // This reservation has no lines and a higher number than the one the clerk is about to make.
    // If F10 went to it, the 2 props of 0003000001 would stay blocked and the last check would not
    // find 0.
    addHeader<PujcBloHlav>("0004000001");
    openReservations();
    keys.press(Qt::Key_F2);
    keys.type(customer + "\n\n");
    reserve(prop, "2");
    // Both keys are queued together, so F10 is already waiting while Escape closes the window. Two
    // separate presses would not put the list to this test.
    keys.typeAhead({Qt::Key_Escape, Qt::Key_F10});
    keys.expectWindow("Převod blokace na zápůjčku");
    keys.type("\n\n\n\n\n");
    keys.expectMessage("Převod na zápůjčku 0001000001 dokončen !");
    EXPECT_THAT(lines(), ElementsAre("0003000001|100002|0|0"));
}

TEST_P(BookingStory, ProtocolOnABlockedReturnIsTransferredToItsRepairShop) {
    addRentalDocument(station, {.lines = {{frame, 5}}});
    openReturns();
    startDocument();
    // A return that blocks its pieces writes a booking line of its own for the 3 frames, beside
    // which the protocol later adds its damage line.
    takeBack(frame, "3", /*blocks=*/true);
    keys.press(Qt::Key_Escape, 2);
    ZapVratky returns(database);
    returns.last();
    // The return was numbered by the application, so the test reads its number back instead of
    // assuming one.
    const QString returned = returns.HLA_DO1;
    addRepairShop();

    openProtocols();
    keys.press(Qt::Key_F2);
    keys.type(customer + "\n\n" + returned + "\n");
    keys.press(Qt::Key_F2);
    keys.type(frame + "\n4\n");
    keys.expectMessage("Počet kusů 4 karty 100001 je větší nez na vratce " + returned + " kde je 3");
    keys.type("2\n001\nprasklá\nstojka");
    keys.screenshot("damage-line");
    keys.press(Qt::CTRL | Qt::Key_Return); // the description ends the dialog, and takes Enter as a new line
    // 3 frames blocked by the return and 2 by the protocol make 5.
    EXPECT_THAT(reserved(), ElementsAre("100001|5", "100002|"));
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_POP"}), ElementsAre("", "prasklá\nstojka"));
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F10);
    keys.expectWindow("Převod na opravnu");
    keys.screenshot("repair-transfer");
    keys.type("\n"); // an empty code is no repair shop's
    keys.expectWindow("Přehled opraven");
    keys.screenshot("repair-shop-picker");
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Převod na opravnu");
    keys.type("001\n\n");
    keys.expectMessage("Převod na zápůjčku 0001000001 dokončen, převedeno 1 položek !");
    // The transfer empties the damage line alone, from 2 to 0, with BLO_REK still telling how many
    // there were. The 3 pieces blocked by the return are left as they are.
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_KUS", "BLO_REK", "BLO_TYP"}), ElementsAre("3||", "0|2|1"));
    // The damage line now stands at 0, so a second transfer has nothing to move and must not make
    // another contract.
    keys.press(Qt::Key_F10);
    keys.press(Qt::Key_Escape);
    keys.expectMessage("Není co převádět, nebo převod již proveden !");
    printTheContract();
    EXPECT_THAT(printouts.take().lineWith("Rám").toStdString(), testing::HasSubstr("100001"));
}

// PostgreSQL alone is used, because these tests need a second station on the same data with row
// locks between the two connections.
struct BookingLocks : Booking {
    BookingLocks() : Booking(db::Engine::PostgreSQL) {}
};

TEST_F(BookingLocks, AReservationOpenAtAnotherStationIsNeitherCancelledNorTransferred) {
    const QString number = "0000000007";
    addReservation(database, {.number = number, .lines = {{frame, 2}}});
    addHeader<PujcBloHlav>(number);
    const auto other = secondStation();
    PujcBloHlav theirs(other->database);
    // The lock is taken on the current row of this table object, so the find has to succeed before
    // EditLock is built.
    ASSERT_TRUE(theirs.find(theirs.DO1, number));
    {
        // The lock lasts until the end of this block. Both the cancelling and the transfer have to
        // be tried inside it.
        const db::EditLock held(theirs);
        openReservations();
        keys.press(Qt::Key_F11);
        keys.answer("Skutečně stornovat rezervaci ?", "Ano");
        keys.expectMessage("Záznam je uzamčen jinou stanicí");
        keys.press(Qt::Key_F10);
        keys.type("\n\n\n\n\n");
        keys.expectMessage("Záznam je uzamčen jinou stanicí");
        // Both refusals have to leave the line at its 2 frames, with nothing half done.
        EXPECT_THAT(lines(), ElementsAre(number + "|100001|2|0"));
    }
    keys.press(Qt::Key_F4);
    // Now the roles are reversed: the open window holds the row and the other station is refused.
    // The braces matter, as EditLock(theirs) in parentheses would declare a new variable named
    // theirs instead of locking the row.
    EXPECT_THROW(db::EditLock{theirs}, db::RowLocked);
    keys.press(Qt::Key_Escape);
}

} // namespace
