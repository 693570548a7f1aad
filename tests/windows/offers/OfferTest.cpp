/*
 * Takes rent and sale offers by keys through their whole life: header, lines, phases, notes,
 * printing and search in the list. The helpers follow the order of the fields, so a new or moved
 * field in a dialog shifts everything typed after it. startOffer begins in the list and ends in
 * the offer's window, where rentLine and saleLine begin and end. What the screen shows is compared
 * with the rows stored in the database. Each test runs on both engines and ends with an audit.
 */
#include "core/tables/Offers.h"
#include "platform/db/Walk.h"
#include "platform/text/Numbers.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "support/print/Printed.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto list = "Přehled nabídek pronájmu";
constexpr auto window = "Doklad nabídky pronájmu";
constexpr auto rentDialog = "Položka nájem";
constexpr auto saleDialog = "Položka prodej";
const QString frame = "100001", prop = "100002";

/// Frames at 50 a day in list C and 1000 in list A, props at 3 a day and 400; the offer counter stands at 41.
struct Offers : testing::TestWithParam<db::Engine>, Clerk {
    Offers() : Clerk(GetParam()) {
        addItem(database, {.card = frame, .owned = 10, .salePrice = 1000, .rentPrice = 50, .weight = 12.5});
        addItem(database, {.card = prop, .name = "Stojka", .owned = 20, .salePrice = 400, .rentPrice = 3});
        overwrite(data.ffCiselnik.CIS_NAB, QString("41"));
    }

    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    /// From the list, a header with both price lists and a rent discount of 10 %.
    void startOffer(const QString& description = "Lávka Hostivař") {
        keys.press(Qt::Key_F2);
        keys.expectWindow(window);
        for (const QString& text : {description, QString("Ing. Dvořák"), QString("Stavby Novák"),
                                    QString("Na Dlouhé 5"), QString("Praha"), QString("10000")})
            keys.enter(text);
        // The empty Enter keeps one field as it stands. The rent list, the rent discount and the
        // sale list follow.
        keys.enter();
        keys.enter("C");
        keys.enter("10");
        keys.enter("A");
    }

    /// By Enter alone: card, discount, area, phase, days, price, count and "Zapiš".
    void rentLine(QKeyCombination key, const QString& card, const QString& phase, const QString& days,
                  const QString& count) {
        keys.press(key);
        keys.expectWindow(rentDialog);
        // The card is typed even for a copy, so the same run of Enters serves both keys.
        keys.type(card + "\n\n\n" + phase + '\n' + days + "\n\n" + count + "\n\n");
        keys.expectWindow(window);
    }

    void saleLine(QKeyCombination key, const QString& card, const QString& count) {
        keys.press(key);
        keys.expectWindow(saleDialog);
        keys.type(card + "\n\n\n\n\n" + count + "\n\n");
        keys.expectWindow(window);
    }

    QStringList lines() {
        return rowsOf(NabPol(database), {"NAP_KAV", "NAP_FAZ", "NAP_DNI", "NAP_KUS", "NAP_PC1", "NAP_PRD"});
    }
    QStringList headers() { return rowsOf(NabHlav(database), {"NAH_DO1", "NAH_POP", "NAH_CUH", "NAH_DVS", "NAH_DPL"}); }

    /// "Celkem součet" against the lines that are stored.
    void expectTotalOfLines() {
        // The sum is read afresh from the database, so a line that was changed on screen but not
        // stored, or a total left stale, shows up as a difference.
        double sum = 0;
        NabPol line(database);
        for (const NabPol& stored : db::each(line))
            sum += stored.NAP_PCC;
        EXPECT_EQ(keys.field("Celkem součet"), text::general(sum));
    }

    GridReader grid{keys};
    Printouts printouts;
};

ON_BOTH_ENGINES(Offers);

} // namespace

TEST_P(Offers, AnOfferOfRentAndSaleInThreePhasesIsMadeChangedAndPrinted) {
    keys.menu({"Nabídky"});
    keys.expectWindow(list);
    startOffer();
    rentLine(Qt::Key_F2, frame, "1", "5", "4");
    // The first line gives the offer its number, one above the counter's 41. 50 less 10 % is 45,
    // and 4 frames for 5 days at 45 make 900. The second date is 30 days after the first.
    EXPECT_THAT(headers(), ElementsAre("0000000042|Lávka Hostivař|900|15.03.2024|14.04.2024"));
    EXPECT_THAT(lines(), ElementsAre("100001|1|5|4|45|Ne"));
    expectTotalOfLines();

    rentLine(Qt::SHIFT | Qt::Key_F2, frame, "2", "5", "6"); // a copy keeps its price, already discounted
    // A fresh line does get the discount: 3 less 10 % is 2,7.
    rentLine(Qt::Key_F2, prop, "3", "10", "20");
    saleLine(Qt::Key_F3, prop, "2");
    saleLine(Qt::SHIFT | Qt::Key_F3, prop, "1");
    // The copied frame line stays at 45; a second discount would make it 40,5. Sale lines have 0
    // days and the full 400, as the 10 % is for rent. No phase is typed for them: the first gets 1
    // and its copy 2.
    EXPECT_THAT(lines(), ElementsAre("100001|1|5|4|45|Ne", "100001|2|5|6|45|Ne", "100002|3|10|20|2,7|Ne",
                                     "100002|1|0|2|400|Ano", "100002|2|0|1|400|Ano"));
    expectTotalOfLines();

    grid.select("Stojka");
    keys.press(Qt::Key_F4);
    keys.expectWindow(rentDialog);
    // The dialog shows the list price of 3, though 2,7 is stored. The 20 props offered on this
    // line do not lower the 20 free in stock.
    EXPECT_EQ(keys.field("Cena pronájmu za den "), "3");
    EXPECT_EQ(keys.field("Volně na skladě"), "20");
    keys.screenshot("offer-rent-line");
    keys.type("7\n\n\n\n");
    keys.expectWindow(window);
    expectTotalOfLines();

    // End moves to the last line, so that is the one deleted, and the total must drop with it.
    keys.press(Qt::Key_End);
    keys.press(Qt::CTRL | Qt::Key_Delete);
    keys.answer("Delete record?", "Ano");
    expectTotalOfLines();

    keys.press(Qt::Key_F7);
    keys.expectWindow("Přehled fází");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Editace názvu fáze");
    // Phase 2 gets a name, which the printout below shows beside its number.
    keys.type("2\nMontáž mostovky\n\n");
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F9);
    keys.expectWindow("Poznámky k dokladu");
    keys.type("Doprava na stavbu zdarma.");
    keys.press(Qt::CTRL | Qt::Key_End);
    keys.enter();
    keys.screenshot("offer");

    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_F8);
    // Printing from the document closes it, so the next steps start from the list.
    keys.expectWindow(list);
    const Printed printed = printouts.take();
    EXPECT_THAT(printed.lines(), Contains("Fáze 2 ,Montáž mostovky"));
    EXPECT_TRUE(printed.text().contains("Doprava na stavbu zdarma."));
    keys.screenshot("offer-list");

    // The message has to be taken before the next key. The offer is then printed straight from the
    // list, without opening it.
    keys.press(Qt::Key_F10);
    EXPECT_TRUE(keys.takeMessage().startsWith("Celková cena pronajímanéhno materiálu je "));
    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_F8);
    keys.expectWindow(list);
    EXPECT_THAT(printouts.take().lines(), Contains("Maximální počet položek k pronájmu."));
}

TEST_P(Offers, AnIncompleteHeaderTakesNoRentLineAndPrintsNothing) {
    keys.menu({"Nabídky"});
    keys.press(Qt::Key_F2);
    keys.expectWindow(window);
    keys.tabTo("Ceník pronájmu");
    keys.enter("a"); // a code as it is written
    // The lower-case code is not taken for list A, so the choice of lists opens. Leaving that with
    // Escape clears the field and keeps the focus there.
    keys.expectWindow("Přehled ceníků");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(window);
    EXPECT_EQ(keys.focused(), "Ceník pronájmu");
    EXPECT_EQ(keys.field("Ceník pronájmu"), "");
    keys.enter("C");
    // A discount of 100 is refused and holds the focus; 99,99 is entered in its place.
    keys.enter("100");
    EXPECT_EQ(keys.focused(), "Sleva v % ( pronájem )");
    keys.enter("99,99");

    keys.press(Qt::Key_F2);
    keys.expectMessage("Není vyplněna hlavička dokladu !!!");
    keys.press(Qt::Key_F3); // without a description neither line starts, silently
    keys.expectWindow(window);
    // The description alone is enough for a sale line, while F2 still refuses a rent line.
    keys.fill("Popis nabídky pro přehled", "Sklad Zličín");
    keys.press(Qt::Key_F2);
    keys.expectMessage("Není vyplněna hlavička dokladu !!!");
    keys.press(Qt::Key_F3);
    keys.expectWindow(saleDialog);
    keys.press(Qt::Key_Escape);
    keys.expectWindow(window);
    // Opening the sale dialog was enough to store and number the header, so it stays although the
    // line was cancelled.
    EXPECT_THAT(headers(),
                ElementsAre("0000000042|Sklad Zličín||15.03.2024|14.04.2024")); // numbered by the line it started
    EXPECT_THAT(lines(), IsEmpty());

    // A blank description makes F8 leave for the list without printing, and the stored header
    // keeps its old text.
    keys.fill("Popis nabídky pro přehled", " ");
    keys.press(Qt::Key_F8);
    keys.expectWindow(list);
    EXPECT_TRUE(printouts.jobs.empty());
    EXPECT_THAT(headers(), ElementsAre("0000000042|Sklad Zličín||15.03.2024|14.04.2024"));

    // A new offer left before any line is started stores nothing, so there is still one header.
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    EXPECT_EQ(rowsOf(NabHlav(database), {"NAH_DO1"}).size(), 1);
}

TEST_P(Offers, TheListFindsAnOfferByNumberOrDescription) {
    keys.menu({"Nabídky"});
    for (const QString description : {"Lávka", "Most", "Tunel"}) {
        startOffer(description);
        // The line is what gets each offer stored and numbered, here 42, 43 and 44 in turn.
        saleLine(Qt::Key_F3, prop, "1");
        keys.press(Qt::Key_Escape);
    }
    keys.press(Qt::Key_F5);
    keys.expectWindow("Hledej položku databáze");
    // The first Enter accepts the search by number as offered, and 43 finds the offer without its
    // leading zeros.
    keys.type("\n43\n");
    keys.expectWindow(list);
    EXPECT_TRUE(grid.selected().startsWith("0000000043 | Most")) << grid.selected().toStdString();
    keys.press(Qt::Key_F5);
    // Down picks the description instead, where the first letter is enough to find the offer.
    keys.press(Qt::Key_Down);
    keys.type("\nT\n");
    EXPECT_TRUE(grid.selected().startsWith("0000000044 | Tunel")) << grid.selected().toStdString();
}
