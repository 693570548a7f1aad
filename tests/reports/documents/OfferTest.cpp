/*
 * Writes an offer with its lines, phase names, note and the firm's own text into test tables,
 * prints it and compares the rows that come out. The fixture posts one offer header, each test
 * adds lines under the same number, and printed() builds the pages afresh at every call, so a
 * change made between two calls shows in the second. A row is compared as one text with its cells
 * joined by " | ", so a changed caption, number format or column order fails the comparison.
 */
#include "reports/documents/Offer.h"

#include "Documents.h"
#include "core/DocumentTexts.h"
#include "core/Notes.h"
#include "core/tables/Offers.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The base constructor has already run and posted the owner, so the record is only reopened here
// to add a fax number. `offer` stays on the header posted at the end, and printed() hands over
// that current record.
struct OfferPrint : DocumentPrintTest {
    OfferPrint() {
        station.user.name = "Jan Novák";
        station.user.phone = "541 111";
        station.user.email = "novak@example.cz";
        Vlastnik& owner = data.ffVlastnik;
        owner.edit();
        owner.VLA_FAX = "541 112";
        owner.post();
        offer.append();
        offer.NAH_DO1 = number;
        offer.NAH_AD1 = "Stavby Novák";
        offer.NAH_AD2 = "Na Dlouhé 5";
        offer.NAH_AD3 = "Praha";
        offer.NAH_PSC = "10000";
        offer.NAH_KDO = "Ing. Dvořák";
        offer.NAH_CEN = "C";
        offer.NAH_DVS = QDate(2024, 3, 15);
        offer.NAH_DPL = QDate(2024, 4, 14);
        offer.post();
    }

    /// Rent lines weigh 10 kg and cover 2 m² a piece; sale lines weigh 1 kg.
    void addLine(bool isSale, const QString& card, int phase, double count, double price, double days = 5) {
        // A sale line gets zero days and no area whatever `days` says. A rent line of 10 pieces at
        // 2 for the usual 5 days comes to 10 * 2 * 5 = 100.
        lines.append();
        lines.NAP_DOK = number;
        lines.NAP_KAV = card;
        lines.NAP_NAC = isSale ? "Spona" : "Rám lešení";
        lines.NAP_FAZ = phase;
        lines.NAP_KUS = count;
        lines.NAP_PC1 = price;
        lines.NAP_DNI = isSale ? 0 : days;
        lines.NAP_PRD = isSale;
        lines.NAP_HMO = isSale ? 1 : 10;
        lines.NAP_PLO = isSale ? 0 : 2;
        lines.post();
    }

    void nameThePhase(int phase, const QString& name) {
        // The name is a row in a table of its own, tied to the lines only by the offer number and
        // the phase. A phase without such a row prints its number alone, as phase 2 does in the
        // first test.
        NabFazePopis names(database);
        names.append();
        names.NFA_DO1 = number;
        names.NFA_FAZ = phase;
        names.NFA_NAC = name;
        names.post();
    }

    Printed printed() { return pagesOf(offerDocument(station, offer)); }

    NabHlav offer{database};
    // Hides the `lines` of the base fixture. The inherited addLines() and expectComplete() still
    // work on the hidden table, so they neither fill nor count the lines of an offer.
    NabPol lines{database};
};

} // namespace

// Card 100001 needs 10 pieces in phase 1 and 25 in phase 2, so the totals take 25 and not 35. Rent
// a day is 25 * 2 + 4 * 3 = 62, sales are 30 * 7 + 2 * 400 = 1010, the weight is 29 * 10 + 32 * 1
// = 322 kg and the area 29 * 2 = 58 m². The price for a day and m² is 62 / 58, printed as 1,07.
TEST_F(OfferPrint, TwoPhasesPrintTheLargestCountOfEachCardAndTheTotalsGoByThem) {
    addLine(false, "100001", 1, 10, 2);
    addLine(false, "100001", 2, 25, 2);
    addLine(false, "100002", 2, 4, 3);
    addLine(true, "100001", 1, 30, 7); // more pieces sold than rented at most
    addLine(true, "100003", 2, 2, 400);
    nameThePhase(1, "Pilíře");
    saveNote(database, number, {"Doprava zdarma"});
    const Printed printed = this->printed();
    printed.screenshot("offer-phases");
    // A plain character pointer like the literals around it, because the braced list below has to
    // deduce one element type.
    const char* captions = "Karta | Název položky | Sleva % | Počet mj. | Cena za mj/den | Počet dní | Celkem";
    // A superset check ignores both the order of the rows and any further rows, which is why the
    // table of largest counts is looked up by position afterwards.
    EXPECT_THAT(printed.lines(), IsSupersetOf({"Věc: Cenová kalkulace pronájmu lešení a bednění",
                                               "Vypracováno na základě požadavku od Ing. Dvořák",
                                               "Fáze 1 ,Pilíře",
                                               captions,
                                               "100001 | Rám lešení | 10 | 2,00 | 5 | 100,00",
                                               "Nájem za fázi | 20,00",
                                               "Fáze 2",
                                               "Nájem za fázi | 62,00",
                                               "Maximální počet položek k pronájmu.",
                                               "Karta | Název položky | Sleva % | Počet mj. | Cena za mj/den | Celkem",
                                               "100001 | Spona | 30 | 7,00 | 210,00",
                                               "100003 | Spona | 2 | 400,00 | 800,00",
                                               "Doprava zdarma",
                                               "Celková cena pronájem | 62,00 Kč",
                                               "Celková cena prodej | 1010,00 Kč",
                                               "Celková hmotnost položek nájem i prodej | 322,000 kg",
                                               "Celková plocha položek nájem | 58,000 m2",
                                               "Cena promájmu na 1 den a m2 | 1,07 Kč",
                                               "Evid.číslo nabídky | 0000000007",
                                               "Kontakt | Jan Novák",
                                               "Fax | 541 112",
                                               "Email | novak@example.cz"}));
    // The largest count of card 100001 is its rent line of phase 2, not the larger sale line.
    const QStringList lines = printed.lines();
    const auto largest = lines.indexOf("Maximální počet položek k pronájmu.");
    // The offset of 2 skips the heading and the row of captions.
    EXPECT_EQ(lines.mid(largest + 2, 2), QStringList({"100001 | Rám lešení | 25 | 2,00 | 5 | 250,00",
                                                      "100002 | Rám lešení | 4 | 3,00 | 5 | 60,00"}));
}

// The daily rent is 10 * 2 = 20 for phase 1 and 3 * 1.5 = 4.50 for phase 0, together 24.50. Lines
// of phase 0 get a subtotal of their own, yet they do not bring up the table of largest counts.
TEST_F(OfferPrint, OnePhaseHasNoLargestCountsAndTheFirmWordsTheSubject) {
    station.configuration.userRequestType = 2;
    addLine(false, "100001", 1, 10, 2);
    addLine(false, "100002", 0, 3, 1.5);
    saveDocumentText(database, TextNumber::BelowTotals,
                     {.lines = {"Věc: nabídka lešení", "pro stavbu mostu", "Praha 4"}, .fontSize = 14});
    const Printed printed = this->printed();
    printed.screenshot("offer-variant-2");
    EXPECT_THAT(printed.lines(), IsSupersetOf({"Věc: nabídka lešení", "pro stavbu mostu", "Praha 4",
                                               "100002 | Rám lešení | 3 | 1,50 | 5 | 22,50", "Nájem za fázi | 4,50",
                                               "Fáze 1", "Celková cena pronájem na jeden den | 24,50 Kč"}));
    EXPECT_THAT(printed.lines(), Not(Contains("Maximální počet položek k pronájmu.")));
    EXPECT_THAT(printed.lines(), Not(Contains("Položky určené k prodeji.")));
    // Contains() compares whole rows, and a total's row also carries its amount, so the caption is
    // searched for in the running text instead.
    EXPECT_FALSE(printed.text().contains("Celková cena prodej"));
}

TEST_F(OfferPrint, TheFirmsSubjectPrintsInItsOwnSizeOrInThatOfTheUsualOne) {
    // Pairs of the saved size and the size expected in print: 14 is taken as it is, while 0 falls
    // back to 16.
    for (const auto& [saved, printed] : {std::pair{14, 14}, {0, 16}}) {
        saveDocumentText(database, TextNumber::BelowTotals, {.lines = {"Věc: nabídka", "lešení"}, .fontSize = saved});
        const Printed printout = this->printed();
        const print::Text& first = printout.find("Věc: nabídka");
        EXPECT_EQ(first.font.points, printed);
        EXPECT_FALSE(first.font.bold);
        // The second row has to start below the first, with 0.01 allowed for inexact positions.
        // The saved size is added to the message because both rounds share this check.
        EXPECT_GT(printout.find("lešení").area.top(), first.area.bottom() - 0.01) << saved;
    }
}

TEST_F(OfferPrint, LongOffersGoOnOnNewPagesAndANewOneHasNoLines) {
    // The lines are alike in card, phase and price, and each still has to print a row of its own.
    for (int line = 0; line < 60; ++line)
        addLine(false, "100001", 1, 1, 2);
    saveNote(database, number, numbered("Poznámka", 40));
    const Printed printed = this->printed();
    printed.screenshot("offer-long");
    EXPECT_EQ(printed.lines(1).back(), "Pokračování na další staně");
    EXPECT_EQ(printed.lines().filter("Rám lešení").size(), 60);
    EXPECT_EQ(printed.lines().filter("Poznámka").size(), 40);
    EXPECT_THAT(printed.lines(printed.pageCount()), Contains("Email | novak@example.cz"));

    // The number changes only in the edit buffer and is never posted. The offer prints from that
    // buffer, so the 60 stored lines no longer belong to it and the total is zero; cancel() then
    // drops the change.
    offer.edit();
    offer.NAH_DO1 = "";
    EXPECT_THAT(this->printed().lines(), Contains("Celková cena pronájem | 0,00 Kč"));
    offer.cancel();
}
