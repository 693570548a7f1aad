/*
 * Checks how BookingLines stores the lines of reservations and damage protocols and keeps the
 * reserved pieces on the cards, SOR_PBL, in step with them. A line goes through start, gets its
 * card and count, and is then added or corrected; a refusal returns false and leaves a message.
 * The fixture keeps both headers numbered and in edit throughout, and its helpers work on one
 * shared line. Most tests run on both engines, the last on a server with two stations. The
 * expected figures start from 10 frames in the firm.
 */
#include "rental/BookingLines.h"

#include "core/NumberSeries.h"
#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "platform/text/Numbers.h"
#include "rental/Bookings.h"
#include "rental/RentalFirm.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Beginning of the refusal, shared by the tests; the number of free pieces follows it directly.
const QString tooFew = "Na skladě Brelinda je pouze volných";

/// A reservation and a damage protocol, each numbered and kept in edit under its lock as its window keeps it.
struct Booking : RentalOnBothEngines {
    Booking() {
        addCustomer(database);
        open(reservation, &Ciselnik::CIS_PBL, reservationLock);
        open(protocol, &Ciselnik::CIS_REP, protocolLock);
    }

    // Fills what both kinds of document need and numbers the header last. The lock is handed back
    // through the parameter into a member, so it lasts as long as the fixture and not just this
    // call.
    void open(BookingHeader& header, Series series, std::optional<db::EditLock>& lock) {
        header.append();
        header.HLA_ODB = "0000002";
        header.HLA_ODP = "001";
        header.HLA_NAC = "Stavby Novák";
        header.HLA_CEN = "C";
        header.HLA_PRN = true;
        // Told apart by address: the protocol states that it belongs to no return, so its lines
        // are not measured against one until a test names a return.
        header.HLA_DO2 = &header == &protocol ? ProtocolReturn::noReturn : "";
        numberDocument(header, series, lock);
    }

    bool add(BookingLines& document, const QString& card, double count) {
        document.start(line);
        line.BLO_KAV = card;
        line.BLO_KUS = count;
        return document.add(line);
    }

    /// The line stored last.
    bool correct(BookingLines& document, double count) {
        // Read before the edit, since correct needs the old count beside the new one to book the
        // difference. From 6 to 4 it releases 2 pieces.
        const double previous = line.BLO_KUS;
        line.edit();
        line.BLO_KUS = count;
        return document.correct(line, previous);
    }

    QStringList lines() {
        return rowsOf(PujcBlokPol(database), {"BLO_DOK", "BLO_TYP", "BLO_KAV", "BLO_KUS", "BLO_REK"});
    }
    // A card that was never booked shows nothing after the bar; one whose pieces were all released
    // shows 0.
    QStringList reserved() { return rowsOf(Sortiment(database), {"SOR_KAV", "SOR_PBL"}); }

    PujcBloHlav reservation{database};
    PujcVadyHlav protocol{database};
    std::optional<db::EditLock> reservationLock, protocolLock;
    PujcBlokPol line{database};
    BookingLines reserving{station, reservation, BookingLineKind::reservation};
    BookingLines damaging{station, protocol, BookingLineKind::damage};
};
ON_BOTH_ENGINES(Booking);

TEST_P(Booking, ALineHoldsWhatItBookedAndARefusalLeavesNoTrace) {
    EXPECT_FALSE(add(reserving, frame, 0));
    EXPECT_TRUE(add(reserving, frame, 6));
    EXPECT_TRUE(correct(reserving, 4));
    // With 4 of 10 booked, 6 are free and raising the line to 11 would take 7 more. After the
    // refusal the line must hold 4 again, or the next correction would reckon from a wrong
    // previous count.
    EXPECT_FALSE(correct(reserving, 11)); // the booking refuses what is not free
    EXPECT_TRUE(correct(reserving, 4));   // its own count books 0
    EXPECT_FALSE(add(reserving, frame, 7));
    EXPECT_FALSE(add(reserving, "999999", 1));

    // Decimals are rounded half to even, and a damage line adds what it books to the pieces it reports.
    EXPECT_TRUE(add(damaging, plank, 2.5));
    EXPECT_TRUE(correct(damaging, 3.5));
    EXPECT_TRUE(add(damaging, frame, 1.5));

    // The reservation ends at 4 frames. The damage lines round 2.5 to 2, 3.5 to 4 and 1.5 to 2, so
    // the cards hold 4 + 2 = 6 frames and 4 planks.
    const QString number = reservation.HLA_DO1, damage = protocol.HLA_DO1;
    EXPECT_THAT(lines(), ElementsAre(number + "|0|100001|4|", damage + "|1|100002|4|4", damage + "|1|100001|2|2"));
    EXPECT_THAT(reserved(), ElementsAre("100001|6", "100002|4"));
    EXPECT_THAT(messages.take(), ElementsAre("Počet kusů 0 nelze zapsat, nejméně je 1 ks", tooFew + "6 kusů !",
                                             tooFew + "6 kusů !", "Nepotvrzen zápis do karty"));
    // Refused or stored, a line is never left in edit here, whereas the headers stay open for the
    // typing that goes on in their windows.
    EXPECT_FALSE(line.isEditing());
    EXPECT_TRUE(reservation.isEditing() && protocol.isEditing());
}

TEST_P(Booking, ACountBelowAPieceIsRefusedWithItsNumber) {
    // The message shows the count as typed, with a decimal comma, and not what rounding would make
    // of it: 0.5 is reported as 0,5.
    const std::pair<double, QString> counts[] = {{0, "0"}, {-2, "-2"}, {0.4, "0,4"}, {0.5, "0,5"}};
    for (BookingLines* document : {&reserving, &damaging}) {
        for (const auto& [count, shown] : counts) {
            EXPECT_FALSE(add(*document, frame, count));
            EXPECT_THAT(messages.take(), ElementsAre("Počet kusů " + shown + " nelze zapsat, nejméně je 1 ks"));
        }
        // 1.5 is stored as 2. A correction may go down to 0, while a new line needs at least 1,
        // hence the two different minimums in the messages.
        ASSERT_TRUE(add(*document, frame, 1.5));
        EXPECT_FALSE(correct(*document, -1));
        EXPECT_THAT(messages.take(), ElementsAre("Počet kusů -1 nelze zapsat, nejméně je 0 ks"));
        EXPECT_TRUE(correct(*document, 2)); // the line in edit is its stored one again
        EXPECT_TRUE(correct(*document, 0)); // which releases its pieces
    }
    EXPECT_THAT(lines(),
                ElementsAre(reservation.HLA_DO1.get() + "|0|100001|0|", protocol.HLA_DO1.get() + "|1|100001|0|0"));
    EXPECT_THAT(reserved(), ElementsAre("100001|0", "100002|"));
}

TEST_P(Booking, TheAvailabilityCheckSpeaksForItselfWithTheArgumentsOfTheTable) {
    addRentalDocument(station, {.lines = {{frame, 3}}});
    addBookingLine(database, "0000000099", {frame, 5}, BookingLineKind::reservation); // free: 2
    // A new line passes the check while the store holds more than is reserved; what is free then refuses it.
    EXPECT_FALSE(add(reserving, frame, 3));
    // Together with the other document's 5 this makes 7 reserved frames, the figure that reserve
    // puts back further down.
    EXPECT_TRUE(add(reserving, frame, 2));
    addBookingLine(database, "0000000099", {plank, 100}, BookingLineKind::reservation);
    // The store holds 10 and reserves 10 more than the line's 2: raising it fails the check with its message.
    const auto reserve = [&](double count) {
        Sortiment card(database);
        ASSERT_TRUE(card.findForUpdate(card.KAV, frame));
        card.SOR_PBL = count;
        card.post();
    };
    reserve(12);
    EXPECT_FALSE(correct(reserving, 3));
    reserve(7);

    EXPECT_THAT(messages.take(), ElementsAre(tooFew + "2 kusů !", tooFew + "0 kusů !"));
    EXPECT_THAT(reserved(), ElementsAre("100001|7", "100002|100"));
}

TEST_P(Booking, ALineIsBookedWholeOrNotAtAllAndTheTypedHeaderSurvives) {
    // The name is typed into the field and never posted by the test. Finding it in a table read
    // afresh shows that the bookings stored the header too, although it is still in edit.
    reservation.HLA_KDO = "Dvořák";
    expectAllOrNothing(database, [&] { return add(reserving, frame, 5); });
    expectAllOrNothing(database, [&] { return correct(reserving, 2); });
    expectAllOrNothing(database, [&] { return add(damaging, frame, 3); });

    EXPECT_THAT(rowsOf(PujcBloHlav(database), {"HLA_KDO"}), ElementsAre("Dvořák"));
    EXPECT_TRUE(reservation.isEditing());
    // The reservation's 2 and the protocol's 3 make 5: the steps that were made to fail have left
    // nothing behind.
    EXPECT_THAT(reserved(), ElementsAre("100001|5", "100002|"));
    EXPECT_THAT(lines(),
                ElementsAre(reservation.HLA_DO1.get() + "|0|100001|2|", protocol.HLA_DO1.get() + "|1|100001|3|3"));
}

TEST_P(Booking, SetsBecomeOneLineForEachComponent) {
    addItem(database, {.card = "100003", .name = "Spona", .owned = 3, .rentPrice = 0.5});
    addItem(database, {.card = "100004", .name = "Klín"});
    addItem(database, {.card = "100005"});
    HroKarPol parts(database);
    // The mixture matters: two parts with a count of 0, one of which loses its card below, and
    // clips of which the firm owns just 3.
    for (const SampleLine& part :
         std::vector<SampleLine>{{frame, 2}, {"100004", 0}, {"100005", 0}, {"100003", 1}, {plank, 5}}) {
        parts.append();
        parts.HKP_HKA = "SESTAV";
        parts.HKP_KAV = part.card;
        parts.HKP_KUS = part.count;
        parts.post();
    }
    item("100005").remove(); // a missing card is skipped
    reservation.HLA_CEN = "A";

    // No sets means no lines and no message. The next two calls show that a shortened name does
    // not find the bulk card and that an empty one is reported.
    EXPECT_EQ(reserving.addSets(line, "SESTAV", 0), 0);
    EXPECT_EQ(reserving.addSets(line, "SESTA", 1), 0);
    EXPECT_EQ(reserving.addSets(line, "PRAZDN", 1), 0);
    EXPECT_THAT(messages.take(),
                ElementsAre("Hromadná karta SESTA nemá žádné položky", "Hromadná karta PRAZDN nemá žádné položky"));
    // Four sets need 4 clips and there are 3, so nothing is booked, not even the parts of which
    // there would be enough.
    EXPECT_EQ(reserving.addSets(line, "SESTAV", 4), 0);
    EXPECT_THAT(messages.take(), ElementsAre("Nedostatečná zásoba na skladě"));

    // Three sets give 3 × 2 = 6 frames, 3 clips and 3 × 5 = 15 planks. The part with count 0 still
    // gets its line, and the removed card gets none, which makes four lines.
    EXPECT_EQ(reserving.addSets(line, "SESTAV", 3), 4);

    const QString number = reservation.HLA_DO1;
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_DOK", "BLO_TYP", "BLO_KAV", "BLO_NAC", "BLO_PC1", "BLO_KUS"}),
                ElementsAre(number + "|0|100001|Rám|2,5|6", number + "|0|100004|Klín|2|0",
                            number + "|0|100003|Spona|0,5|3", number + "|0|100002|Podlážka|2|15"));
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(Booking, ADamageLineTakesNoMoreThanItsReturnBroughtBackOfTheCard) {
    addRentalDocument(station, {.lines = {{frame, 5}, {plank, 3}}});
    addRentalDocument(station, {.kind = RentalDocument::Return, .number = "0000000007", .lines = {{frame, 2}}});
    // The return is looked up in the header at each add, so changing this field between two lines
    // changes what the next one is measured against.
    protocol.HLA_DO2 = "0000000007";

    EXPECT_FALSE(add(damaging, frame, 3));
    // Planks were rented out but did not come back with this return, so even one is refused.
    EXPECT_FALSE(add(damaging, plank, 1));
    EXPECT_TRUE(add(damaging, frame, 2));
    EXPECT_TRUE(add(damaging, frame, 2)); // each line alone
    // No return has this number, and the refusal is the one for a header without a return number.
    protocol.HLA_DO2 = "0000000009";
    EXPECT_FALSE(add(damaging, frame, 1));

    EXPECT_THAT(messages.take(), ElementsAre("Na vratce je 2 kusů", "Karta 100002 nebyla nalezena ve vratce 0000000007",
                                             "Není vyplněno číslo vratky v hlavičce "));
    const QString damage = protocol.HLA_DO1;
    EXPECT_THAT(lines(), ElementsAre(damage + "|1|100001|2|2", damage + "|1|100001|2|2"));
    EXPECT_THAT(reserved(), ElementsAre("100001|4", "100002|"));
}

TEST_P(Booking, TheReturnOfAProtocolSpeaksAtEachMomentOfItsLine) {
    addRentalDocument(station, {.lines = {{frame, 5}}});
    addRentalDocument(station, {.kind = RentalDocument::Return, .number = "0000000007", .lines = {{frame, 2}}});
    // named stands for a return that brought 2 frames, none for a protocol without a return. The
    // cases below hold references to them.
    const ProtocolReturn named(database, "0000000007"), none(database, ProtocolReturn::noReturn);
    struct Case {
        const ProtocolReturn& of;
        QString card;
        double count;
        ReturnTest moment;
        QString refusal;
    };
    // At the card moment only the card is looked for and the count of 0 does not matter. The same
    // excess of 3 frames over 2 is worded differently for the count and for the whole line.
    // Without a return even 100 planks pass.
    const Case cases[] = {
        {named, frame, 0, ReturnTest::Card, {}},
        {named, plank, 0, ReturnTest::Card, "Karta 100002 nebyla nalezena ve vratce 0000000007"},
        {named, frame, 2, ReturnTest::Count, {}},
        {named, frame, 3, ReturnTest::Count, "Počet kusů 3 karty 100001 je větší nez na vratce 0000000007 kde je 2"},
        {named, plank, 1, ReturnTest::Count, "Karta 100002 nebyla na vratce 0000000007 nalezena "},
        {named, frame, 3, ReturnTest::Line, "Na vratce je 2 kusů"},
        {none, plank, 100, ReturnTest::Line, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.of.allows(c.card, c.count, c.moment, text::general(c.count)), c.refusal.isEmpty()) << c.refusal;
        // An allowed case must also be silent, so the messages are compared for it too.
        EXPECT_THAT(messages.take(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
    }
    EXPECT_EQ(named.returned(frame), 2);
    EXPECT_FALSE(none.returned(frame));

    QString number = " 0000000008";
    EXPECT_FALSE(checkProtocolReturn(database, number));
    EXPECT_THAT(messages.take(), ElementsAre("Doklad vratky 0000000008 nebyl nalezen "));
    // A refused number is wiped from the caller's string, which is why the function takes it by
    // reference.
    EXPECT_TRUE(number.isEmpty());
    // Each number is copied into known, as the function needs a string it may change. The space
    // after the 7 does not keep the return from being found.
    for (QString known : {QString("0000000007 "), QString(ProtocolReturn::noReturn)})
        EXPECT_TRUE(checkProtocolReturn(database, known));
}

/// SQLite lets no second station write while one holds the card.
TEST(BookingOnAServer, OfTwoStationsBookingTheLastPiecesOneIsTold) {
    RentalFirm firm(db::Engine::PostgreSQL);
    addCustomer(firm.database);
    const auto other = firm.secondStation();
    PujcBloHlav ours(firm.database), theirs(other->database);
    std::optional<db::EditLock> ourLock, theirLock;
    // Each station numbers its own reservation and holds its own lock, so the two headers do not
    // get in each other's way and the card is what they compete for.
    for (auto [header, lock] : {std::pair{&ours, &ourLock}, std::pair{&theirs, &theirLock}}) {
        header->append();
        header->HLA_ODB = "0000002";
        header->HLA_ODP = "001";
        header->HLA_CEN = "C";
        header->HLA_PRN = true;
        numberDocument(*header, &Ciselnik::CIS_PBL, *lock);
    }
    PujcBlokPol ourLine(firm.database), theirLine(other->database);
    BookingLines ourLines(firm.station, ours, BookingLineKind::reservation);
    BookingLines theirLines(*other, theirs, BookingLineKind::reservation);
    // Both lines are started before either is booked, so the slower station begins while all 10
    // frames are still free.
    ourLines.start(ourLine);
    theirLines.start(theirLine);
    for (PujcBlokPol* line : {&ourLine, &theirLine}) {
        line->BLO_KAV = frame;
        line->BLO_KUS = 8;
    }

    // The other station takes 8 of 10. Ours also wants 8 and must be told of the 2 now left, not
    // of what was free when it began.
    EXPECT_TRUE(theirLines.add(theirLine));
    EXPECT_FALSE(ourLines.add(ourLine));

    EXPECT_THAT(firm.messages.take(), ElementsAre(tooFew + "2 kusů !"));
    // The card shows 8 and not 16, and the one stored line belongs to the station that was first.
    EXPECT_EQ(firm.item(frame).SOR_PBL, 8);
    EXPECT_THAT(rowsOf(PujcBlokPol(firm.database), {"BLO_DOK", "BLO_KUS"}), ElementsAre(theirs.HLA_DO1.get() + "|8"));
}

} // namespace
