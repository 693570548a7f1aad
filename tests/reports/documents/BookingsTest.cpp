/*
 * Prints reservations and damage protocols and checks that each picks its own lines out of the
 * table they share. Both headers carry the same number, so the kind of a line alone decides where
 * it belongs. Reservations count and weigh the reserved pieces, protocols the reported ones. The
 * long cases check what is repeated at the top of a page and that the signatures come last.
 */
#include "reports/documents/Bookings.h"

#include "Documents.h"
#include "core/Notes.h"
#include "core/tables/Bookings.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Two cards with weights, 12.5 and 2, are enough to tell the totals apart. The card 100009 used
// below is never added, which makes it one that is gone.
struct BookingPrint : DocumentPrintTest {
    BookingPrint() {
        addCustomer(database);
        addBranch(database);
        addItem(database, {.weight = 12.5});
        addItem(database, {.card = "100002", .weight = 2});
        station.user.phone = "541 111";
        station.user.email = "novak@example.cz";
        // Both headers are filled through their common base with the same values. They are
        // appended but not posted, and a later test changes HLA_DO1 directly in the record in
        // hand.
        for (BookingHeader* header : std::initializer_list<BookingHeader*>{&reservation, &protocol}) {
            header->append();
            header->HLA_DO1 = number;
            header->HLA_DO2 = "X-42";
            header->HLA_ODB = "0000002";
            header->HLA_ODP = "002";
            header->HLA_DAT = QDate(2024, 3, 14);
            header->HLA_EXP = QDate(2024, 3, 28);
            header->HLA_KDO = "Dvořák";
        }
    }

    /// A line of that kind under the common number: `reserved` is BLO_KUS, `reported` BLO_REK.
    void addLine(int kind, const QString& card, double reserved, double reported, const QString& damage = {}) {
        bookings.append();
        bookings.BLO_DOK = number;
        bookings.BLO_TYP = kind;
        bookings.BLO_KAV = card;
        // The name differs by kind, so a line that strays into the wrong document can be found by
        // its text alone.
        bookings.BLO_NAC = kind == 1 ? "Rám poškozený" : "Rám lešení";
        bookings.BLO_KUS = reserved;
        bookings.BLO_REK = reported;
        bookings.BLO_PC1 = 3.5;
        bookings.BLO_POP = damage;
        bookings.post();
    }

    Printed printedReservation() { return pagesOf(reservationDocument(station, reservation)); }
    Printed printedProtocol() { return pagesOf(damageProtocol(station, protocol)); }

    // The reservation ends with this line as it stands; the protocol adds the user's telephone and
    // e-mail to it.
    const QString footer = "Brelinda Vytištěno dne 15.03.2024 v 10:30:45, vypracoval(a) Správce";
    PujcBloHlav reservation{database};
    PujcVadyHlav protocol{database};
    PujcBlokPol bookings{database};
};

TEST_F(BookingPrint, EachDocumentPrintsOnlyTheLinesOfItsKindAndWeighsItsOwnCount) {
    addLine(0, "100001", 4, 0);
    // Reserved and reported differ here, 2 against 3, to show which count the protocol prints. The
    // text has two lines and ends with a line break.
    addLine(1, "100001", 2, 3, "Ohnutý rám\nchybí čep\n");
    addLine(0, "100009", 1, 0); // its card is gone
    // The row itself is printed, with a question mark for the weight, but its description is not.
    addLine(1, "100009", 1, 1, "nevidět");
    bookings.append(); // an older line with no kind is a reservation's
    bookings.BLO_DOK = number;
    bookings.BLO_KAV = "100002";
    bookings.BLO_NAC = "Rám lešení";
    bookings.BLO_KUS = 5;
    bookings.post();
    saveNote(database, number, {"Odvoz vlastní"});

    const Printed reserved = printedReservation();
    reserved.screenshot("reservation");
    EXPECT_EQ(reserved.pageCount(), 1);
    EXPECT_EQ(reserved.lines().front(), "Doklad o rezervaci v Brelinda Brno");
    EXPECT_THAT(
        reserved.lines(),
        IsSupersetOf({"Vlastník: | IČO: | 12345678 | Doklad číslo | 0000000007", "Rezervoval: | Dvořák",
                      "Objednávka | X-42 | Rezervace do: | 28.03.2024",
                      "Karta | Název zboží | Hmot./kus | Kusy | Cena nájmu/kus/den", "100001 | Rám lešení | 12,500 | 4",
                      "100009 | Rám lešení | ? | 1 | 3,50", "100002 | Rám lešení | 2,000 | 5",
                      "Celková hmotnost rezervace zápůjčky | 60,000", "Odvoz vlastní",
                      "Rezervaci vydal, razítko a podpis : | Rezervaci schválil, razítko a podpis :"}));
    EXPECT_EQ(reserved.text().count("poškoz"), 0);
    EXPECT_EQ(reserved.lines().back(), footer);

    const Printed damaged = printedProtocol();
    damaged.screenshot("damage-protocol");
    EXPECT_EQ(damaged.lines().front(), "Protokol o poškození materiálu v zápůjčce Brno");
    EXPECT_THAT(
        damaged.lines(),
        IsSupersetOf({"Vypracoval: | Dvořák", "Vratka | X-42 | Vyřídit do: | 28.03.2024",
                      "Při přebírce vratky zápůjčky bylo nalezeno následující poškození maretiálu :",
                      "100001 | Rám poškozený | 12,500 | 3", "Poškození | Ohnutý rám", "chybí čep",
                      "100009 | Rám poškozený | ? | 1 | 3,50", "Celková hmotnost poškozeného materiálu | 37,500",
                      "Protokol vydal, razítko a podpis : | Protokol schválil, razítko a podpis :"}));
    EXPECT_EQ(damaged.text().count("Rám lešení"), 0);
    EXPECT_EQ(damaged.text().count("nevidět"), 0);
    EXPECT_EQ(damaged.lines().back(), footer + ",tel: 541 111,email: novak@example.cz");
}

TEST_F(BookingPrint, AnUnnumberedDocumentPrintsItsHeadWithoutLines) {
    addLine(0, "100001", 4, 0);
    // Has no document number, just as the reservation below, and still must not be taken for one
    // of its lines.
    bookings.append();
    bookings.BLO_KAV = "100002";
    bookings.BLO_KUS = 1;
    bookings.post();
    reservation.HLA_DO1 = "";
    const Printed printed = printedReservation();
    EXPECT_THAT(printed.lines(), Contains("Celková hmotnost rezervace zápůjčky | 0,000"));
    // The common beginning of both card numbers, so neither the numbered line nor the unnumbered
    // one was printed.
    EXPECT_EQ(printed.text().count("10000"), 0);
}

TEST_F(BookingPrint, LongTablesAndDescriptionsGoOnUnderTheirTitles) {
    // More rows than one page holds, which forces the table to go on under a title of its own.
    for (int line = 0; line < 70; ++line)
        addLine(0, "100001", 1, 0);
    const Printed reserved = printedReservation();
    reserved.screenshot("reservation-long");
    EXPECT_EQ(reserved.lines(1).back(), "Pokračování na další staně");
    EXPECT_EQ(reserved.lines(2).front(), "Pokračování rezervace zápůjčky 0000000007");
    EXPECT_EQ(reserved.lines().filter("Rám lešení").size(), 70);
    // The signatures stand on the last page, after the whole table.
    EXPECT_EQ(reserved.pageOf("razítko a podpis"), reserved.pageCount());

    addLine(1, "100001", 1, 1, "Prasklý svár");
    // A description of 80 lines, longer than a page, so the break falls inside it. The line
    // without a description that follows shows that the table goes on properly afterwards.
    addLine(1, "100002", 1, 2, numbered("vada", 80).join("\n"));
    addLine(1, "100001", 1, 1);
    const Printed damaged = printedProtocol();
    damaged.screenshot("damage-protocol-long");
    const QString continuation = "Protokol o poškození materiálu v zápůjčce - pokračování 0000000007";
    EXPECT_EQ(damaged.lines(1).back(), "Pokračování na další staně");
    EXPECT_EQ(damaged.lines(2).front(), continuation);
    // The page goes on inside the description, so it carries the title of the continuation but not
    // the captions of the table.
    EXPECT_EQ(damaged.lines(2).filter("Hmot./kus").size(), 0);
    EXPECT_THAT(damaged.lines(), IsSupersetOf({"Poškození | Prasklý svár", "Poškození | vada 1", "vada 80"}));
    // Each of the 80 lines is printed once, with none lost or repeated where the pages break.
    EXPECT_EQ(damaged.text().count("vada "), 80);
    EXPECT_EQ(damaged.lines().filter("Rám poškozený").size(), 3);
    EXPECT_EQ(damaged.pageOf("razítko a podpis"), damaged.pageCount());
}

} // namespace
