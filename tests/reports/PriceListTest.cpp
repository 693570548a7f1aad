/*
 * Prints the price list of a chosen letter through `SesCenik` and reads back both the printed
 * pages and the spreadsheet that its last argument asks for. The print and the export are checked
 * apart, since a letter without a price list leaves the one empty and the other full.
 */
#include "reports/stock/PriceList.h"

#include "platform/db/Transaction.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

const QString captions = "Karta | Název skladové položky | Druh | Skupina | Výrobce | Cena";

// The owner's place is stored with blanks around it, while the heading expects it trimmed. The
// personal folder is where the spreadsheet is looked for, under a name that holds the date of the
// test's clock.
struct PriceList : FirmTest {
    PriceList() {
        station.configuration.personalFolder = folder();
        data.ffVlastnik.edit();
        data.ffVlastnik.VLA_NAC = " Plzeň ";
        data.ffVlastnik.post();
    }

    QString spreadsheet = folder() + "/Sortiment k 15.03.2024.xls";
    Printouts printouts;
};

TEST_F(PriceList, ShowsEveryCardInOrderWithThePriceOfTheList) {
    // Added in the wrong order, to show that the rows go by card number. A price of 0 still
    // prints, as 0,00, and 2.345 is rounded to 2,35.
    addItem(database, {.card = "200002", .name = "Žebřík", .rentPrice = 0});
    addItem(database, {.card = "000001", .rentPrice = 2.345});

    SesCenik(station, "C", false);
    const Printed printed = printouts.take();
    EXPECT_TRUE(printed.destination.preview);
    EXPECT_THAT(printed.lines(), ElementsAre("Ceník C sortimentu skladu Plzeň k 15.03.2024", captions,
                                             "000001 | Rám lešení | 000 | 000 | 000 | 2,35",
                                             "200002 | Žebřík | 000 | 000 | 000 | 0,00"));
    EXPECT_FALSE(QFile::exists(spreadsheet));
}

TEST_F(PriceList, AnUnknownLetterPrintsNoRowsButExportsAllCards) {
    addItem(database, {.card = "000001"});

    SesCenik(station, "a", true);
    // The captions are the last line, so no card follows them.
    EXPECT_EQ(printouts.take().lines().back(), captions);
    const QStringList rows = spreadsheetRows(spreadsheet);
    // The captions and the one card.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1].startsWith("'000001'|") && rows[1].contains("|'Rám lešení'|")) << rows[1];
}

TEST_F(PriceList, AnnouncesEachBreakAndRepeatsTheCaptions) {
    // The cards become part of the data at the commit, which therefore has to come before the
    // report.
    db::Transaction transaction(database);
    for (int card = 1; card <= 130; ++card)
        addItem(database, {.card = text::zeroPadded(card, 6)});
    transaction.commit();

    SesCenik(station, "A", false);
    const Printed printed = printouts.take();
    printed.screenshot("price-list");
    ASSERT_EQ(printed.pageCount(), 3);
    EXPECT_EQ(printed.lines(2).front(), captions);
    EXPECT_EQ(printed.lines(2).back(), "Strana 2, pokračování na další staně");
    // One row per card, 130 in all, so none is lost or printed twice where a page ends.
    EXPECT_EQ(printed.lines().filter("1000,00").size(), 130);
}

} // namespace
