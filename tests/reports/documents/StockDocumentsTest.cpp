/*
 * Prints stocktaking listings and repricing documents and compares their rows, sums and page
 * breaks. For a stocktaking the fixture holds the header, and addCard() writes a card, its counted
 * line and a snapshot of its variants under the same number. listing() then prints the same data
 * in whichever of the listings a test asks for. The repricing tests use the fixture only for the
 * database and the number and fill tables of their own.
 */
#include "reports/documents/StockDocuments.h"

#include "Documents.h"
#include "core/tables/Repricing.h"
#include "core/tables/Stocktaking.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The header stays unposted and prints from its buffer. The range set at the end of the
// constructor limits `lines` to this stocktaking, and lines that addCard() appends later fall into
// it because they carry the same number.
struct StockPrint : DocumentPrintTest {
    StockPrint() {
        stocktaking.append();
        stocktaking.HLA_DO1 = number;
        stocktaking.HLA_DAT = QDate(2024, 3, 15);
        stocktaking.HLA_TYP = "002";
        stocktaking.HLA_POP = "Roční";
        lines.setRange(lines.KAV, number);
    }

    /// A card of the stocktaking, at 100 a piece, with its variants' book quantities at 10, 20, 30 ... a piece.
    void addCard(const QString& card, double owned, double counted, const std::vector<double>& variants) {
        // The name is built from the card number, so every printed row shows which card it belongs
        // to.
        addItem(database, {.card = card, .name = "Karta " + card});
        lines.append();
        lines.IPO_DO1 = number;
        lines.IPO_KAV = card;
        lines.IPO_PC1 = 100;
        lines.IPO_STA = owned;
        lines.IPO_PUJ = 0;
        lines.IPO_SKL = counted;
        lines.post();
        InveSklPujc snapshot(database);
        for (std::size_t variant = 0; variant < variants.size(); ++variant) {
            snapshot.append();
            snapshot.IPS_DO1 = number;
            snapshot.IPS_KAV = card;
            // Pads the variant to two digits, counted from 1: the first entry becomes "01" and the
            // twelfth "12".
            snapshot.IPS_IND = QString("%1").arg(variant + 1, 2, 10, QChar('0'));
            snapshot.IPS_SKL = variants[variant];
            // A price that differs by variant makes it visible which variant a difference was
            // booked on, as three pieces of variant 03 cost 90 and three of variant 01 only 30.
            snapshot.IPS_NC1 = 10.0 * double(variant + 1);
            snapshot.post();
        }
    }

    Printed listing(StocktakingListing which) { return pagesOf(stocktakingDocument(station, stocktaking, which)); }

    InveHlavPujc stocktaking{database};
    // Hides the document lines of the base fixture, so its addLines() has no effect on a
    // stocktaking.
    InvePolPujc lines{database};
};

} // namespace

// A shortage is taken from the first variant onwards: the -13 of card 100001 becomes -5, -5 and
// -3. A surplus goes to the last variant, which then prints first, as the +2 of card 100002 shows.
// What the variants can't take up is reported: -3 for 100003, which has none, and -1 for 100005,
// whose two pieces cover only part of -3. Card 100004 has neither variants nor a difference and
// prints nothing.
TEST_F(StockPrint, TheListingsAtStockPricesSpreadEachDifferenceOverTheVariants) {
    addCard("100001", 15, 2, {5, 5, 5});
    addCard("100002", 5, 7, {3, 2});
    addCard("100003", 4, 1, {});
    addCard("100004", 3, 3, {});
    addCard("100005", 3, 0, {1, 1});
    // The differences add up to -50 - 100 - 90 + 40 - 10 - 20 = -230, and the stock to 2 * 30 + 4
    // * 20 + 3 * 10 = 170. The reported remainders enter neither sum.
    const Printed printed = listing(StocktakingListing::CompleteAtStockPrices);
    printed.screenshot("stocktaking-5");
    EXPECT_THAT(printed.lines(),
                ElementsAre("Inventura skladových zásob v NC ( všechny položky )  " + number, "ze dne 15.03.2024",
                            "Typ inventury 002", "popis Roční",
                            "Karta | Název položky | NC v Kč | Zás. PC | Zás. SKL | Dif.kusy | Dif.NC v Kč",
                            "100001/01 | Karta 100001 | 10,00 | 5 | 0 | -5 | -50,00",
                            "100001/02 | Karta 100001 | 20,00 | 5 | 0 | -5 | -100,00",
                            "100001/03 | Karta 100001 | 30,00 | 5 | 2 | -3 | -90,00",
                            "100002/02 | Karta 100002 | 20,00 | 2 | 4 | 2 | 40,00",
                            "100002/01 | Karta 100002 | 10,00 | 3 | 3 | 0 | 0,00",
                            "U karty 100003 nelze vyřešit diferenci ve výši -3",
                            "100005/01 | Karta 100005 | 10,00 | 1 | 0 | -1 | -10,00",
                            "100005/02 | Karta 100005 | 20,00 | 1 | 0 | -1 | -20,00",
                            "U karty 100005 nelze vyřešit diferenci ve výši -1", "Celková diference v NC | -230,00",
                            "Celková cena zásob v NC | 170,00"));
}

// The three cards separate the listings: 100001 has a difference, 100004 has stock but no
// difference, and 100006 has neither. At sale prices a card prints as one row without its
// variants, and its difference is -13 * 100 = -1300.
TEST_F(StockPrint, TheListingsAtSalePricesTakeTheirOwnLines) {
    addCard("100001", 15, 2, {5, 5, 5});
    addCard("100004", 3, 3, {});
    addCard("100006", 0, 0, {});
    EXPECT_THAT(listing(StocktakingListing::Differences).lines(),
                ElementsAre("Inventura skladových zásob (výpis k dohledání) " + number, "ze dne 15.03.2024",
                            "Typ inventury 002", "popis Roční",
                            "Karta | Název položky | PC v Kč | Zás. PC | Zás. SKL | Dif.kusy | Dif.PC v Kč",
                            "100001 | Karta 100001 | 100,00 | 15 | 2 | -13 | -1300,00",
                            "Celková diference v PC | -1300,00"));
    // The counted pieces make the stock value: 2 of card 100001 and 3 of card 100004 at 100 each
    // are 500.
    EXPECT_THAT(
        listing(StocktakingListing::NotEmpty).lines(),
        IsSupersetOf({"100004 | Karta 100004 | 100,00 | 3 | 3 | 0 | 0,00", "Celková cena zásob v PC | 500,00"}));
    const Printed complete = listing(StocktakingListing::Complete);
    EXPECT_THAT(complete.lines(), IsSupersetOf({"100006 | Karta 100006 | 100,00 | 0 | 0 | 0 | 0,00",
                                                "Celková diference v PC | -1300,00"}));
    EXPECT_EQ(listing(StocktakingListing::NotEmptyAtStockPrices).lineWith("100006"), "");
}

TEST_F(StockPrint, TheVariantsOfACardStayOnOnePage) {
    for (int card = 1; card <= 44; ++card)
        addCard(QString::number(200000 + card), 1, 1, {1});
    // Twelve variants of one piece each against a count of 0 give twelve rows of -1. After 44
    // cards of one row each the block must not be split, so its first and last rows are looked up
    // on the same page. The parentheses matter: in braces, 12 and 1.0 would be a vector of two
    // elements.
    addCard("300000", 12, 0, std::vector<double>(12, 1.0));
    const Printed printed = listing(StocktakingListing::CompleteAtStockPrices);
    printed.screenshot("stocktaking-5-pages");
    EXPECT_EQ(printed.pageOf("300000/01"), printed.pageOf("300000/12"));
    // value(0) gives a default text if there is no such row, so a missing second page fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(printed.lines(2).value(0),
              "Karta | Název položky | NC v Kč | Zás. PC | Zás. SKL | Dif.kusy | Dif.NC v Kč");
}

TEST_F(StockPrint, ARepricingOfManyLinesRepeatsItsCaptionsOnEveryPage) {
    PrecHlav header(database);
    header.append();
    header.PRH_DO1 = number;
    header.PRH_DAT = QDate(2024, 3, 15);
    header.PRH_DO2 = "K-17";
    header.PRH_POP = "Nové ceny";
    // A local table that hides the fixture's `lines` for the rest of the test. It needs its own
    // range further down, set once the lines are stored.
    PrecPol lines(database);
    for (int line = 0; line < 40; ++line) {
        lines.append();
        lines.PRP_DO1 = number;
        lines.PRP_KAV = QString::number(100001 + line);
        lines.PRP_IND = "01";
        lines.PRP_NAC = "Rám lešení";
        lines.PRP_STP = 2;
        lines.PRP_PS5 = 1000;
        lines.PRP_PC5 = 1100;
        // The stored changes are summed over the 40 lines: 40 * 200 = 8000 at purchase prices and
        // 40 * -10 = -400 at stock prices.
        lines.PRP_ZPP = 200;
        lines.PRP_ZNP = -10;
        lines.post();
    }
    lines.setRange(lines.DO1, number);
    const Printed printed = pagesOf(repricingDocument(header, lines));
    printed.screenshot("repricing-pages");
    EXPECT_THAT(printed.lines(1).mid(0, 5),
                ElementsAre("Přecenění skladových zásob " + number, "ze dne 15.03.2024", "na základě K-17",
                            "popis Nové ceny",
                            "Karta | Var | Název položky | Zas. | cen.C stará | cen.C nová | cen.D stará | cen.D "
                            "nová | cen.E stará | cen.E nová | dif.zat.PC"));
    // More than one row on page 2 means that goods or totals follow the captions there.
    EXPECT_GT(printed.lines(2).size(), 1);
    EXPECT_TRUE(printed.lines(2).value(0).startsWith("Karta | Var"));
    EXPECT_THAT(printed.lines(), IsSupersetOf({"Celkem změna zatížení v odkupních cenách | 8000,00",
                                               "Celkem změna zatížení ve skladových cenách | -400,00"}));
}

TEST_F(StockPrint, ARepricingOfLargePricesSetsThemSmallerRatherThanRunTogether) {
    PrecHlav header(database);
    header.append();
    header.PRH_DO1 = number;
    header.PRH_DAT = QDate(2024, 3, 15);
    PrecPol lines(database);
    lines.append();
    lines.PRP_DO1 = number;
    lines.PRP_KAV = "100001";
    lines.PRP_IND = "01";
    lines.PRP_NAC = "Rám lešení rohový pozink. 2,5m";
    lines.PRP_STP = 5;
    // The price falls from 987654.30 to 1200 on five pieces, which makes the stored change of 5 *
    // -986454.30 = -4932271.50. Together with the long name this makes the row as wide as it gets
    // in these tests.
    lines.PRP_PS5 = 987654.3;
    lines.PRP_PC5 = 1200;
    lines.PRP_ZPP = -4932271.5;
    lines.post();
    lines.setRange(lines.DO1, number);
    const Printed printed = pagesOf(repricingDocument(header, lines)); // which fails on texts that touch
    printed.screenshot("repricing-large-prices");
    EXPECT_TRUE(printed.lineWith("987654,30").endsWith("987654,30 | -> | 1200,00 | -4932271,50"));
    // The size has to fall below 11 for these figures; touching texts alone would already have
    // failed the printing above.
    EXPECT_LT(printed.find("-4932271,50").font.points, 11);
}
