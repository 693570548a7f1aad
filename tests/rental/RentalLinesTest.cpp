/*
 * Posts lines to a contract and to a return and checks the stock, movements and reservations that
 * follow. Lending takes from the free pieces, and returning is limited by what the branch has on
 * rent, so most tests lend first. Both documents share one line record, and a correction applies
 * to the line added last. The books are audited after each test, on both engines.
 */
#include "rental/RentalLines.h"

#include "core/NumberSeries.h"
#include "rental/Bookings.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString frame = "100001", prop = "100002";

// Leaves the header in edit with its number taken but without posting it, which is the state in
// which lines are then added.
void start(RentalHeader& header, Series series) {
    header.append();
    header.HLA_ODB = "0000002";
    header.HLA_ODP = "001";
    header.HLA_CEN = "C";
    header.HLA_DVS = QDate(2024, 3, 14);
    numberDocument(header, series);
}

/// Ten frames and ten props are owned, and a contract and a return have just taken their numbers.
struct Posting : FirmOnBothEngines {
    Posting() {
        addItem(database, {.card = frame, .owned = 10});
        addItem(database, {.card = prop, .name = "Stojka", .owned = 10});
        addCustomer(database);
        start(contract, &Ciselnik::CIS_PUJ);
        start(rentalReturn, &Ciselnik::CIS_VRA);
    }
    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    bool add(RentalLines& document, const QString& card, double count, bool isBlocked = false) {
        // Drops whatever a refused or failed add left pending, so that the helper can be called
        // again straight away.
        line.cancel();
        line.append();
        line.DOK_KAV = card;
        line.DOK_KUS = count;
        line.DOK_BLO = isBlocked;
        return document.add(line);
    }

    /// The line added last.
    bool correct(RentalLines& document, double previous, double count) {
        // The caller passes the count the line had before, because the record already holds the
        // new one when the difference is posted.
        line.edit();
        line.DOK_KUS = count;
        return document.correct(line, previous);
    }

    QStringList movements() { return rowsOf(ZapujDen(database), {"ZAP_OPE", "ZAP_KAV", "ZAP_KUS"}); }
    QStringList blocked() { return rowsOf(PujcBlokPol(database), {"BLO_DOK", "BLO_KAV", "BLO_KUS"}); }

    Pujcky contract{database};
    ZapVratky rentalReturn{database};
    DocumentLines line;
    ContractLines lending{station, contract};
    ReturnLines returning{station, rentalReturn, /*isNew=*/true};
};
ON_BOTH_ENGINES(Posting);

TEST_P(Posting, CorrectionsPostTheDifferenceAndNoLineGoesBeyondWhatThereIs) {
    EXPECT_FALSE(add(lending, frame, 0));
    EXPECT_FALSE(add(lending, frame, 11));
    EXPECT_TRUE(add(lending, frame, 5));
    // Going from 5 to 11 needs 6 more pieces and only 5 are free. The message names those 5, not
    // the 10 owned.
    EXPECT_FALSE(correct(lending, 5, 11));
    EXPECT_TRUE(correct(lending, 5, 3));
    EXPECT_TRUE(correct(lending, 3, 3));
    // What a dialog lets a line grow by: a contract the free pieces, a return what the branch has on rent.
    Sortiment item(database);
    ASSERT_TRUE(item.find(item.KAV, frame));
    EXPECT_EQ(lending.available(item), 7);
    EXPECT_EQ(returning.available(item), 3);

    EXPECT_FALSE(add(returning, frame, 4));
    EXPECT_TRUE(add(returning, frame, 2));
    // Of the 3 pieces lent, 2 are back, so raising the return to 4 asks for 2 more when only 1 is
    // still out.
    EXPECT_FALSE(correct(returning, 2, 4));
    EXPECT_TRUE(correct(returning, 2, 1));
    EXPECT_TRUE(correct(returning, 1, 1));
    EXPECT_FALSE(add(lending, "999999", 1));

    // A correction adds a movement with the difference instead of changing the first: 5 to 3 gives
    // -2, and an unchanged count still gives a 0. Returns count down, so correcting one from 2 to
    // 1 gives +1, and under another ZAP_OPE than the return itself. Refused lines leave no
    // movement.
    EXPECT_THAT(movements(), ElementsAre("001|100001|5", "001|100001|-2", "001|100001|0", "002|100001|-2",
                                         "004|100001|1", "004|100001|0"));
    // Six lines were refused but only five messages appear, as a count of 0 is turned down
    // silently.
    EXPECT_THAT(messages.take(),
                ElementsAre("Na skladě Brelinda je pouze volných10 kusů !",
                            "Na skladě Brelinda je pouze volných5 kusů !", "Vracíte více než bylo půjčeno",
                            "Vracíte více než bylo půjčeno", "Nepotvrzen zápis do karty"));
}

TEST_P(Posting, ALineIsWholeOrNotAtAllAndTheTypedHeaderSurvives) {
    // Typed but not posted. It has to reach the database with the first line and outlast the
    // failures before it.
    contract.HLA_DRV = "Dvořák";
    expectAllOrNothing(database, [&] { return add(lending, frame, 5); });
    expectAllOrNothing(database, [&] { return add(returning, frame, 3, /*isBlocked=*/true); });
    expectAllOrNothing(database, [&] { return correct(returning, 3, 2); });

    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DRV"}), ElementsAre("Dvořák"));
    EXPECT_TRUE(contract.isEditing());
    EXPECT_THAT(blocked(), ElementsAre("0003000001|100001|2"));
}

TEST_P(Posting, BlockedLinesShareOneReservationForAsLongAsItIsOpen) {
    // Everything owned is lent out first, so the only pieces that can be blocked are the ones
    // coming back.
    ASSERT_TRUE(add(lending, frame, 10) && add(lending, prop, 10));
    // Blocking replaces this typed text with the number of the reservation it opens.
    rentalReturn.HLA_DO3 = "Z-17";
    ASSERT_TRUE(add(returning, frame, 2, /*isBlocked=*/true) && add(returning, prop, 3, /*isBlocked=*/true));

    PujcBloHlav reservation(database);
    EXPECT_THAT(rowsOf(reservation, {"HLA_DO1", "HLA_KDO", "HLA_EXP", "HLA_ODB", "HLA_ODP", "HLA_REF"}),
                ElementsAre("0003000001|Blokace vratkou 0002000001|20.03.2024|0000001|001|SP"));
    EXPECT_THAT(rowsOf(ZapVratky(database), {"HLA_DO3"}), ElementsAre("0003000001"));

    // Another object for the same return, this time not a new one. It must find the reservation
    // already open and add its line there instead of opening a second.
    ReturnLines reopened(station, rentalReturn, /*isNew=*/false);
    ASSERT_TRUE(add(reopened, frame, 1, /*isBlocked=*/true));
    EXPECT_THAT(blocked(), ElementsAre("0003000001|100001|2", "0003000001|100002|3", "0003000001|100001|1"));

    // Once the reservation is cancelled, the lines can still be corrected and added, but nothing
    // is blocked any more. Frames returned are 2 + 2 and props 3 + 1, which leaves 6 of each on
    // rent.
    DoStornoBlokace(reservation);
    EXPECT_TRUE(correct(reopened, 1, 0) && correct(reopened, 0, 2) && add(reopened, prop, 1, /*isBlocked=*/true));
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_PUJ", "SOR_PBL"}), ElementsAre("6|0", "6|0"));
}

TEST_P(Posting, PiecesThatCannotBeBlockedAreReturnedAllTheSame) {
    // Puts 12 frames on rent although 10 are owned. After one comes back 11 are still out, so none
    // is free to block, and the return goes through without a message.
    addRentalDocument(station, {.number = "0000000009", .lines = {{frame, 12}}});
    EXPECT_TRUE(add(returning, frame, 1, /*isBlocked=*/true));

    EXPECT_EQ(piecesOnRent(rentalReturn, frame), 11);
    EXPECT_THAT(blocked(), IsEmpty());
    EXPECT_THAT(messages.take(), IsEmpty());
}

} // namespace
