/*
 * Fills a test database with stock cards and checks the three lists made from their current
 * figures: SesAktStavSkl, PodlimitZas and SesPloSkl. A test describes its cards as Card samples,
 * add stores them, and the report's job is then taken from printouts. What is in the store is the
 * owned quantity less the lent one, which can fall below zero. The list of low stock also takes
 * off what is reserved, and the area list multiplies the store quantity by the card's area and
 * writes two files.
 */
#include "reports/stock/CurrentStock.h"

#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

// A test names only the fields it cares about; the rest stay at zero or at the code 000. Nothing
// ties lent to owned, so a sample may lend more than it has.
struct Card {
    QString card;
    double owned = 0;
    double lent = 0;
    QString kind = "000";
    QString group = "000";
    double area = 0;
    double minimum = 0;
    double reserved = 0;
};

struct CurrentStock : FirmTest {
    CurrentStock() {
        station.configuration.personalFolder = folder();
        data.ffVlastnik.edit();
        // The blanks around the name are deliberate input: the titles are expected to read
        // \"skladu Plzeň\" with single spaces.
        data.ffVlastnik.VLA_NAC = " Plzeň ";
        data.ffVlastnik.post();
    }

    // Creates the card through the shared helper, then finds it again by number and fills in the
    // quantities and codes. The number must be new within a test, as the lookup goes by it alone.
    void add(const Card& sample) {
        addItem(database, {.card = sample.card, .name = "Karta " + sample.card});
        Sortiment item(database);
        // Without this stop the edit below would work on whatever row the table stands on.
        ASSERT_TRUE(item.find(item.KAV, sample.card));
        item.edit();
        item.SOR_MAJ = sample.owned;
        item.SOR_PUJ = sample.lent;
        item.SOR_DRU = sample.kind;
        item.SOR_SKU = sample.group;
        item.SOR_PSK = "P1";
        item.SOR_PLO = sample.area;
        item.SOR_MIP = sample.minimum;
        item.SOR_PBL = sample.reserved;
        item.post();
    }

    /// Named so that the order by name differs from that by number.
    void addFourCards() {
        // The cards go in from the highest number to the lowest, so an ascending list cannot come
        // from the order of insertion. In the store they have 6, 0, -1 and 8 pieces.
        add({.card = "400004", .owned = 10, .lent = 4, .kind = "K1", .group = "G2", .area = 0.5});
        // The blank after K1 makes this a kind of its own, which the choices by kind tell apart.
        add({.card = "300003", .owned = 5, .lent = 5, .kind = "K1 ", .group = "G1", .area = 2});
        add({.card = "200002", .owned = 3, .lent = 4, .kind = "K2", .group = "G1", .area = 1.25});
        add({.card = "100001", .owned = 8, .lent = 0, .kind = "K1", .group = "G1"});
    }

    /// The first cell of each line below the title and the captions.
    QStringList cardsOf(const Printed& printed) const {
        // Skips the first two lines and keeps the rows whose second cell starts with Karta, as add
        // names every card. Group sums and captions repeated on later pages drop out that way.
        QStringList cards;
        for (const QString& line : printed.lines().mid(2))
            if (line.contains(" | Karta ")) cards << line.section(" | ", 0, 0);
        return cards;
    }

    Printouts printouts;
};

TEST_F(CurrentStock, ListsTheChosenCardsByNameWithWhatIsOwnedLentAndInTheStore) {
    addFourCards();
    // An empty choice takes every card, also those with nothing or less than nothing in the store.
    SesAktStavSkl(station, {});
    const Printed printed = printouts.take();
    EXPECT_TRUE(printed.destination.preview);
    EXPECT_THAT(printed.lines(),
                ElementsAre("Sestava skladu Plzeň",
                            "Karta | Název skladové položky | Druh | Skup. | PSkp. | Zásoba | Půjčeno | Na skladě",
                            "100001 | Karta 100001 | K1 | G1 | P1 | 8,000 | 0,000 | 8,000",
                            "200002 | Karta 200002 | K2 | G1 | P1 | 3,000 | 4,000 | -1,000",
                            "300003 | Karta 300003 | K1 | G1 | P1 | 5,000 | 5,000 | 0,000",
                            "400004 | Karta 400004 | K1 | G2 | P1 | 10,000 | 4,000 | 6,000"));

    // InStore wants more than zero, so the cards with 0 and -1 pieces are left out. Kind and group
    // must match exactly: a trailing blank and the case of a letter both count.
    const struct {
        CardChoice choice;
        QStringList cards;
    } choices[] = {
        {{CardChoice::InStore}, {"100001", "400004"}},
        {{CardChoice::OfKind, "K1"}, {"100001", "400004"}},
        {{CardChoice::OfKind, "K1 "}, {"300003"}},
        {{CardChoice::OfGroup, "G1"}, {"100001", "200002", "300003"}},
        {{CardChoice::OfGroup, "g1"}, {}},
    };
    for (const auto& [choice, cards] : choices) {
        SCOPED_TRACE(choice.code.toStdString() + " " + std::to_string(choice.variant));
        SesAktStavSkl(station, choice);
        EXPECT_EQ(cardsOf(printouts.take()), cards);
    }
}

// The free quantity is owned less lent less reserved, for the first card 10 - 2 - 2 = 6.
TEST_F(CurrentStock, BelowMinimumComparesTheFreeQuantityAndListsByNumber) {
    add({.card = "300003", .owned = 10, .lent = 2, .minimum = 7, .reserved = 2}); // free 6
    add({.card = "100001", .owned = 10, .lent = 2, .minimum = 6, .reserved = 2}); // free 6: not below
    add({.card = "200002", .owned = 1, .lent = 2});                               // free -1, no minimum
    PodlimitZas(station);
    const Printed printed = printouts.take();
    printed.screenshot("below-minimum");
    // The stock column shows the free quantity, not the owned one, and the difference is free less
    // minimum: 6 - 7 = -1. A card without a minimum is compared with 0, so one that is overdrawn
    // is listed too. Card 200002 was added last and is printed first.
    EXPECT_THAT(printed.lines(), ElementsAre("Sestava podlimitních zásob skladu Plzeň k 15.03.2024",
                                             "Karta | Název skladové položky | Min zás. | Zásoba | Diference | Půjčeno",
                                             "200002 | Karta 200002 | 0 | -1,000 | -1,000 | 2",
                                             "300003 | Karta 300003 | 7 | 6,000 | -1,000 | 2"));
}

TEST_F(CurrentStock, TheAreaIsSummedByGroupAndWrittenToBothFiles) {
    addFourCards();
    SesPloSkl(station, {});
    // G1: 8 × 0 + (-1) × 1,25 + 0 × 2 = -1,25; G2: 6 × 0,5 = 3.
    EXPECT_THAT(printouts.take().lines(),
                ElementsAre("Přepočet zásoby skladu na plochu k datu 15.03.2024",
                            "Karta | Název položky | Zásoba | Skup. | PLO | PLO Cel",
                            "100001 | Karta 100001 | 8 | G1 | 0 | 0", "200002 | Karta 200002 | -1 | G1 | 1,25 | -1,25",
                            "300003 | Karta 300003 | 0 | G1 | 2 | 0", "Celkem za skupinu | -1,25",
                            "400004 | Karta 400004 | 6 | G2 | 0,5 | 3", "Celkem za skupinu | 3",
                            "Celkem za sestavu | 1,75"));
    const QStringList text = files::readText(folder() + "/StavSkladu.txt").split("\r\n");
    EXPECT_EQ(text[0],
              R"("Karta","Název","Skup.","SES_PSK","SES_PLO","SES_POC","SES_STA","SES_POH","SES_MJE","SES_CEL",)");
    // SES_POH is empty and leaves nothing between its commas, not even quotes.
    EXPECT_EQ(text[1], R"("100001","Karta 100001","G1","P1","0","8","8",,"ks","0",)");
    const QStringList spreadsheet = spreadsheetRows(folder() + "/StavSkladu.xls");
    // Captions and four cards; the sums by group are only printed.
    ASSERT_EQ(spreadsheet.size(), 5);
    EXPECT_TRUE(spreadsheet[4].startsWith("'400004'|")) << spreadsheet[4];

    // A group that no card has: the captions and two sums of nothing, and the files all the same.
    QFile::remove(folder() + "/StavSkladu.xls");
    // The file of the first run is gone by now, so the single row found below must come from this
    // run.
    SesPloSkl(station, {CardChoice::OfGroup, "G3"});
    EXPECT_THAT(printouts.take().lines().mid(2), ElementsAre("Celkem za skupinu | 0", "Celkem za sestavu | 0"));
    EXPECT_EQ(spreadsheetRows(folder() + "/StavSkladu.xls").size(), 1);

    // The area list takes the same choices: the cards with 0 and -1 pieces are missing here as
    // well.
    SesPloSkl(station, {CardChoice::InStore});
    EXPECT_EQ(cardsOf(printouts.take()), QStringList({"100001", "400004"}));
}

TEST_F(CurrentStock, LongListsGoOnOverPagesUnderTheirCaptions) {
    db::Transaction transaction(database);
    // The owned 1 is less than the minimum of 2, so every card also appears in the list of low
    // stock. Half of them go to each group, which puts a sum in the middle of the area list.
    for (int card = 1; card <= 120; ++card)
        add({.card = text::zeroPadded(card, 6),
             .owned = 1,
             .group = card <= 60 ? "G1" : "G2",
             .area = 1,
             .minimum = 2});
    transaction.commit();

    // One set of cards serves all three reports; the name labels a failure and the screenshot.
    for (const auto& [name, report] : std::initializer_list<std::pair<QString, std::function<void()>>>{
             {"current-stock", [&] { SesAktStavSkl(station, {}); }},
             {"below-minimum-pages", [&] { PodlimitZas(station); }},
             {"stock-as-area", [&] { SesPloSkl(station, {}); }}}) {
        SCOPED_TRACE(name.toStdString());
        report();
        const Printed printed = printouts.take();
        printed.screenshot(name);
        ASSERT_GE(printed.pageCount(), 2);
        EXPECT_TRUE(printed.lines(2).front().startsWith("Karta | Název")) << printed.lines(2).front();
        // The numbers run from 000001 to 000120, so this text is in each card's row and in no
        // caption or sum.
        EXPECT_EQ(printed.lines().filter(" | Karta 0").size(), 120);
    }
}

} // namespace
