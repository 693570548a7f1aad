/*
 * Turns reservations and damage protocols into rental contracts and checks what that leaves in the
 * contract headers, the movements, the booking lines and the card totals. The fixture gives a
 * reservation and a protocol the same number, so a transfer that ignored the kind of a line would
 * show up in the other document. Reserved pieces have to leave the booking line and the card's
 * reserved total in the same step in which they are lent. Faults, locks held by a second station
 * and shops that cannot be resolved must leave the data as it was.
 */
#include "rental/Transfers.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Bookings.h"
#include "core/tables/Firm.h"
#include "core/tables/RentalHeaders.h"
#include "platform/db/EditLock.h"
#include "platform/db/Walk.h"
#include "rental/Bookings.h"
#include "rental/RentalFirm.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString number = "0000000001";
// Gives the reservation's contract its date, 05.03.2024. The repair shop's contract takes no such
// input and is dated 15.03.2024.
const ReservationTransfer typed{
    .issued = QDate(2024, 3, 5), .order = "OBJ-7", .vehicle = "1A2 3456", .driver = "Novák"};

/// A reservation and a damage protocol of the same number, each with lines of its own, and three repair shops: one
/// that is a customer's first branch, one of the firm's own units and one whose branch is gone.
struct Transfers : RentalOnBothEngines {
    // Reserves 4 + 2 = 6 frames and 20 + 3 + 5 = 28 planks over both documents. The plank line of
    // 0 pieces is there to be passed over.
    Transfers() {
        addCustomer(database, {.saleList = "B"});
        addReservation(database, {.lines = {{frame, 4}, {plank, 0}, {plank, 20}}});
        PujcBloHlav header(database);
        header.first();
        header.edit();
        header.HLA_ODB = "0000002";
        header.HLA_ODP = "001";
        header.HLA_NAC = "Stavba Jih";
        header.HLA_CEN = "D";
        header.HLA_SLE = 10;
        header.post();

        protocol.append();
        protocol.HLA_DO1 = number;
        protocol.HLA_PRN = true;
        protocol.post();
        addDamage(frame, 2, "001");
        addDamage(plank, 3, "001");
        addDamage(plank, 5, "002");

        addShop("001", "0000002", "001");
        addShop("002", "", "");
        addShop("003", "0000002", "009");
        // Puts both tables on their record, which the transfers then work on. A constructor cannot
        // use ASSERT_TRUE, as that returns from the function.
        EXPECT_TRUE(reservation.first() && protocol.first());
    }

    void addDamage(const QString& card, double count, const QString& shop) {
        addBookingLine(database, number, {card, count}, BookingLineKind::damage);
        PujcBlokPol line(database);
        // The line just added has to be the last one in the table's order, otherwise the shop and
        // the reported count would go to another line.
        line.last();
        line.edit();
        line.BLO_REK = count;
        line.BLO_OPR = shop;
        line.post();
    }

    // An empty customer and branch make a unit of the firm's own; a branch that was never added
    // makes a shop whose branch is gone.
    void addShop(const QString& code, const QString& customer, const QString& branch) {
        Opravny shop(database);
        shop.append();
        shop.OPR_KOD = code;
        shop.OPR_EXT = customer;
        shop.OPR_EXP = branch;
        shop.post();
    }

    QStringList lines() { return rowsOf(PujcBlokPol(database), {"BLO_TYP", "BLO_KAV", "BLO_KUS", "BLO_REK"}); }
    QStringList movements() { return rowsOf(ZapujDen(database), {"ZAP_DOK", "ZAP_KAV", "ZAP_KUS", "ZAP_SKU"}); }
    // Pieces lent, then pieces reserved, for each card. The two should move together: what leaves
    // the second number through a transfer appears in the first.
    QStringList cards() { return rowsOf(Sortiment(database), {"SOR_PUJ", "SOR_PBL"}); }

    PujcBloHlav reservation{database};
    PujcVadyHlav protocol{database};
};
ON_BOTH_ENGINES(Transfers);

TEST_P(Transfers, LendEachLineWithItsReleaseAndKeepTheKindsApart) {
    const Transferred reserved = transferReservation(station, reservation, typed);
    // Two of the three lines: the one with 0 pieces makes no movement.
    EXPECT_EQ(reserved.lines, 2);
    EXPECT_FALSE(reservation.isEditing());
    EXPECT_FALSE(reservation.HLA_PRN);

    // The blank in front of the code does not keep the shop from being found. Just the two lines
    // meant for shop 001 go; the 5 planks for shop 002 stay reserved.
    const Transferred damaged = transferToRepairShop(station, protocol, " 001");
    EXPECT_EQ(damaged.lines, 2);
    EXPECT_FALSE(protocol.HLA_PRN);
    // Shop 001 has nothing reserved any more, so the second call makes no contract and gives the
    // last of the messages checked below.
    EXPECT_EQ(transferToRepairShop(station, protocol, "001").contract, "");

    // The reservation's discount stays behind; a first branch without a price list gives the customer's.
    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DO1", "HLA_DVS", "HLA_DO2", "HLA_SPZ", "HLA_DRV", "HLA_ODB", "HLA_ODP",
                                          "HLA_NAC", "HLA_CEN", "HLA_SLE", "HLA_REF", "HLA_MAN"}),
                ElementsAre(reserved.contract + "|05.03.2024|OBJ-7|1A2 3456|Novák|0000002|001|Stavba Jih|D||SP|Ano",
                            damaged.contract + "|15.03.2024|" + number + "|||0000002|001|Stavby Novák|B||SP|Ano"));
    EXPECT_THAT(movements(),
                ElementsAre(reserved.contract + "|100001|4|05.03.2024", reserved.contract + "|100002|20|05.03.2024",
                            damaged.contract + "|100001|2|15.03.2024", damaged.contract + "|100002|3|15.03.2024"));
    // A transfer clears the reserved count and leaves the reported one, so the protocol still
    // tells how many pieces were damaged.
    EXPECT_THAT(lines(), ElementsAre("0|100001|0|", "0|100002|0|", "0|100002|0|", "1|100001|0|2", "1|100002|0|3",
                                     "1|100002|5|5"));
    // Frames: 4 + 2 = 6 lent, none reserved. Planks: 20 + 3 = 23 lent, and the 5 of shop 002 still
    // reserved.
    EXPECT_THAT(cards(), ElementsAre("6|0", "23|5"));
    EXPECT_THAT(messages.take(),
                ElementsAre("Převod na zápůjčku " + reserved.contract + " dokončen !",
                            "Převod na zápůjčku " + damaged.contract + " dokončen, převedeno 2 položek !",
                            nothingToTransfer));
}

TEST_P(Transfers, ALineThatCannotBeReleasedStaysReservedOnAReservationThatStaysOpen) {
    // Eight frames leave the store, so it owns two of the four reserved.
    ASSERT_TRUE(ZapisPohybuVarPuj(station, {frame, "01", "V1", JournalOperation::issue, 600, 21, -8}));

    const Transferred done = transferReservation(station, reservation, typed);

    // The 20 planks go although the frames in front of them could not: one refused line does not
    // stop those after it.
    EXPECT_EQ(done.lines, 1);
    // The 4 frames are still reserved, so closing the header would leave them held by a finished
    // document.
    EXPECT_TRUE(reservation.HLA_PRN);
    EXPECT_THAT(movements(), ElementsAre(done.contract + "|100002|20|05.03.2024"));
    EXPECT_THAT(lines(), ElementsAre("0|100001|4|", "0|100002|0|", "0|100002|0|", "1|100001|2|2", "1|100002|3|3",
                                     "1|100002|5|5"));
    EXPECT_THAT(messages.take(), ElementsAre("Na skladě Brelinda je pouze volných0 kusů !",
                                             "Převod na zápůjčku " + done.contract + " dokončen !"));
}

TEST_P(Transfers, AreWholeOrNotAtAll) {
    // The callback tells the helper whether a contract came out, which is how a complete transfer
    // is told from one that did nothing.
    expectAllOrNothing(database, [&] { return !transferReservation(station, reservation, typed).contract.isEmpty(); });
    expectAllOrNothing(database, [&] { return !transferToRepairShop(station, protocol, "001").contract.isEmpty(); });

    // Two contracts with consecutive numbers: no attempt left a header behind or used up a number.
    // The card totals likewise are those of one reservation and one protocol, 4 + 2 and 20 + 3.
    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DO1"}), ElementsAre("0001000001", "0001000002"));
    EXPECT_THAT(cards(), ElementsAre("6|0", "23|5"));
    EXPECT_FALSE(reservation.HLA_PRN);
}

TEST_P(Transfers, ADocumentOpenAtAnotherStationIsNotTransferred) {
    const auto other = secondStation();
    PujcBloHlav theirReservation(other->database);
    PujcVadyHlav theirProtocol(other->database);
    ASSERT_TRUE(theirReservation.first() && theirProtocol.first());
    // Both locks belong to the other station's connection and last until the end of the test, so
    // the three calls below meet them in turn.
    const db::EditLock reservationEdited(theirReservation), protocolEdited(theirProtocol);

    EXPECT_THROW(transferReservation(station, reservation, typed), db::RowLocked);
    EXPECT_THROW(transferToRepairShop(station, protocol, "001"), db::RowLocked);
    // Cancelling needs the same lock as transferring, so it is refused too.
    EXPECT_THROW(DoStornoBlokace(reservation), db::RowLocked);

    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DO1"}), IsEmpty());
    // Nothing lent, and the 6 frames and 28 planks still reserved as the fixture left them.
    EXPECT_THAT(cards(), ElementsAre("|6", "|28"));
}

TEST_P(Transfers, ADocumentWhoseLockFileAKilledStationLeftEmptyIsEditedAndTransferred) {
    if (GetParam() != db::Engine::SQLite) GTEST_SKIP() << "the server's locks die with their session";
    leaveEmptyLockFile(reservation);
    leaveEmptyLockFile(protocol);
    // The temporary lock takes over the empty file and is given up at the end of the statement.
    // That is why the file is left anew below, for the transfer to meet it as well.
    EXPECT_NO_THROW(db::EditLock{reservation});
    leaveEmptyLockFile(reservation);

    EXPECT_EQ(transferReservation(station, reservation, typed).lines, 2);
    EXPECT_EQ(transferToRepairShop(station, protocol, "001").lines, 2);
    EXPECT_FALSE(reservation.HLA_PRN || protocol.HLA_PRN);
}

TEST_P(Transfers, ARepairShopWithoutACustomerBranchMovesNothing) {
    // Shop code and the message expected for it. The first three are not found at all, and "00"
    // shows that the beginning of a code is not enough; 002 has no customer and 003 names a
    // missing branch.
    const std::pair<QString, QString> cases[] = {
        {"999", "Typ 999 nenalezen v číselníku opraven."},
        {"", "Typ  nenalezen v číselníku opraven."},
        {"00", "Typ 00 nenalezen v číselníku opraven."},
        {"002", "Odběratel  nenalezen v seznamu odběratelů"},
        {"003", "Pobočka odběratele 0000002/009 nenalezen v seznamu poboček odběratelů"},
    };
    for (const auto& [shop, message] : cases) {
        EXPECT_EQ(transferToRepairShop(station, protocol, shop).contract, "");
        EXPECT_THAT(messages.take(), ElementsAre(message, nothingToTransfer)) << shop.toStdString();
    }
    // Still open, so each of the cases above met the same protocol with its lines in place.
    EXPECT_TRUE(protocol.HLA_PRN);

    // A reservation of nothing closes without a contract and without a word.
    DoStornoBlokace(reservation);
    // Opens the header again by hand after the cancellation, which gives an open reservation
    // without a single reserved piece.
    reservation.edit();
    reservation.HLA_PRN = true;
    reservation.post();
    EXPECT_EQ(transferReservation(station, reservation, typed).contract, "");
    EXPECT_FALSE(reservation.HLA_PRN);
    EXPECT_THAT(messages.take(), IsEmpty());
}

} // namespace
