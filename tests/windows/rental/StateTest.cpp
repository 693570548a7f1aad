/*
 * Follows what a branch has on rent through the state window, the movements, the stock overview
 * and the menu's reports. The fixture stores one contract, and some tests add documents of their
 * own. In the state window pieces are first marked, which moves no stock, and then transferred,
 * which writes a return and resets the marks. Printouts are taken in the order in which they were
 * made.
 */
#include "RentalCounter.h"
#include "platform/files/Paths.h"
#include "support/firm/Faults.h"

#include <QFile>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

/// The customer has six frames and four props out, on the contract with the number that the next return will get.
struct StateOfBranch : RentalCounter {
    StateOfBranch() {
        // Counting on from 0 gives the next return 0000000001, which is also the number of the
        // contract below.
        overwrite(data.ffCiselnik.CIS_VRA, QString("0"));
        addRentalDocument(station, {.lines = {{frame, 6}, {prop, 4}}});
    }

    void openState() {
        keys.press(Qt::SHIFT | Qt::Key_F2);
        grid.select("Stavby Novák");
        keys.press(Qt::Key_F10);
        keys.press(Qt::Key_F10);
        keys.expectWindow("Přehled zápůjčky - aktuální stav");
    }

    void report(const QString& command, const QString& branch, bool exports = false) {
        keys.menu({command});
        // No Enter follows the last field, so the focus stays there and the button is pressed by
        // name; the space ticks the export.
        keys.type(customer + '\n' + branch + '\n' + (exports ? " " : ""));
        keys.pressButton("Zapiš");
    }
};

TEST_F(StateOfBranch, MarkedPiecesAreCheckedPrintedAndTurnedIntoAReturn) {
    openState();
    keys.press(Qt::Key_F4);
    keys.enter("7");
    keys.expectMessage("Vracíte více než bylo půjčeno");
    keys.fill("Počet kusů do vratky", "2");
    keys.type("\nohnuté\n\n");
    EXPECT_THAT(grid.rows(), ElementsAre("100001 | Rám lešení | 6 | 2 | 0 | ohnuté", "100002 | Stojka | 4 |  | 0 | "));
    keys.press(Qt::Key_F11);
    EXPECT_NE(printouts.take().lineWith("Rám lešení"), "");

    keys.press(Qt::Key_F9);
    keys.type("\n12.3.2024\n\n\n\n");
    // The transfer took 6 - 2 = 4 and reset the mark, while the note stays with the card.
    EXPECT_THAT(grid.rows(), Contains("100001 | Rám lešení | 4 | 0 | 0 | ohnuté"));
    keys.press(Qt::Key_F10);
    // The first date is the day of entry and the fourth column that of the document, so the return
    // dated 12 March still has 15 March in front. The sixth column is the running count: 6, then 6
    // - 2 = 4.
    EXPECT_THAT(grid.rows(),
                ElementsAre("15.03.2024 | 001 | 0000000001 | 01.03.2024 | 6 | 6 | 100001 | 0000002 | 001 | 1",
                            "15.03.2024 | 002 | 0000000001 | 12.03.2024 | -2 | 4 | 100001 | 0000002 | 001 | 3"));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F12);
    keys.expectMessage("Rekonstrukce karty 100001 provedena");

    keys.press(Qt::Key_F8);
    const Printed listing = printouts.take();
    // A piece weighs 10 kg, so 4 frames make 40 and, with the 4 props, 80.
    EXPECT_THAT(listing.lines(), IsSupersetOf({"100001 | Rám lešení | 4 | 40,00", "Celkem 2 položek",
                                               "Celkem hmotnost        80,00 Kg"}));
    listing.screenshot("state-listing");
}

TEST_F(StateOfBranch, ATransferThatIsCancelledOrRefusedKeepsItsMarks) {
    addItem(database, {.card = "ZB0001", .name = "Zábradlí", .owned = 3});
    addRentalDocument(station, {.number = "0000000002", .lines = {{"ZB0001", 3}}});
    openState();
    for (const QString& card : {frame, QString("ZB0001")}) {
        grid.select(card);
        keys.press(Qt::Key_F4);
        keys.type("3\n\n\n");
    }
    Sortiment item(database);
    ASSERT_TRUE(item.find(item.KAV, "ZB0001"));
    // Both calls change the record found above; no second search is made, since its key is what
    // changes.
    const auto renumber = [&item](const QString& card) {
        item.edit();
        item.SOR_KAV = card;
        item.post();
    };
    renumber("ZB0002");
    // The snapshot is taken after the renaming and before the two attempts, so it covers the
    // cancelled and the refused one alike. The frames could be posted and ZB0001 could not: an
    // equal database shows that no half of the return was left behind.
    const QStringList marked = contentsOf(database);

    keys.press(Qt::Key_F9);
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F9);
    keys.pressButton("Zapiš");
    keys.expectMessage("Nepotvrzen zápis do karty ZB0001");
    EXPECT_EQ(contentsOf(database), marked);
    EXPECT_THAT(grid.column("Do vratky"), ElementsAre("3", "", "3"));

    renumber("ZB0001");
    keys.press(Qt::Key_F9);
    keys.pressButton("Zapiš");
    // With the card back under its number the kept marks go through: 6 - 3, an untouched 4, and 3
    // - 3.
    EXPECT_THAT(grid.column("Stav."), ElementsAre("3", "4", "0"));

    keys.press(Qt::Key_Escape, 3);
    openReturns();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(keys.field("Vratka číslo"), "0000000001");
    EXPECT_THAT(grid.column("Karta"), ElementsAre(frame, "ZB0001"));
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("3", "3"));
}

TEST_F(StateOfBranch, TheMovementsAreSearchedAndStayInTheOrderOfTheSearch) {
    clock.time = clock.time.addDays(3);
    addRentalDocument(station, {.number = "0000000002", .lines = {{frame, 1}}});
    const auto search = [this](int kind, const QString& text) {
        keys.press(Qt::Key_F5);
        // The kind is the number of steps down from the choice on which the dialog starts.
        keys.press(Qt::Key_Down, kind);
        keys.type('\n' + text + "\n\n");
    };
    keys.menu({"Skladové pohyby - zápůjčky"});
    // Nothing moved on the 16th, so the search goes on to the next date, the 18th; the year is
    // filled in.
    search(1, "16.3.");
    EXPECT_EQ(grid.selected("Datum"), "18.03.2024");
    search(2, prop);
    EXPECT_EQ(grid.selected("Karta"), prop);
    // By card, both frame movements come before the props; opened anew, the list is back in order
    // of entry.
    EXPECT_THAT(grid.column("Pohyb"), ElementsAre("6", "1", "4"));

    keys.press(Qt::Key_Escape);
    keys.menu({"Skladové pohyby - zápůjčky"});
    EXPECT_THAT(grid.column("Pohyb"), ElementsAre("6", "4", "1"));
}

TEST_F(StateOfBranch, TheStockOverviewShowsWhoHoldsAndWhoHasReservedACard) {
    addBranch(database);
    addRentalDocument(station, {.number = "0000000002", .branch = "002", .lines = {{frame, 1}}});
    // Branch 002 brings its frame back, so it must not appear among the holders and the total
    // stays at 6.
    addRentalDocument(station, {.kind = RentalDocument::Return, .branch = "002", .lines = {{frame, 1}}});
    addReservation(database, {.lines = {{frame, 3}}});
    keys.press(Qt::SHIFT | Qt::Key_F1);
    keys.press(Qt::Key_F12);
    EXPECT_EQ(grid.rows().size(), 1);
    keys.press(Qt::Key_F8);
    const Printed holders = printouts.take();
    EXPECT_THAT(holders.lines(), IsSupersetOf({"Název karty Rám lešení", "Celkem půjčeno 6 položek"}));
    holders.screenshot("holders");
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F9);
    EXPECT_EQ(grid.selected("BLO_KUS"), "3,00");
}

TEST_F(StateOfBranch, HistoryAndStateAreReportedFromTheMenu) {
    addRentalDocument(station, {.kind = RentalDocument::Return, .date = {2024, 3, 9}, .lines = {{frame, 6}}});
    report("Sestava historie zápůjčky", "001");
    const Printed history = printouts.take();
    // The last figure is what is out after the movement: 6, then 6 - 6 = 0.
    EXPECT_THAT(history.lines().mid(2), ElementsAre("100001 Rám lešení", "01.03.2024 | 0000000001 | Zápujčka | 6 | 6",
                                                    "09.03.2024 | 0000000001 | Vratka | -6 | 0", "100002 Stojka",
                                                    "01.03.2024 | 0000000001 | Zápujčka | 4 | 4"));
    history.screenshot("history");

    report("Sestava stavu zápůjčky", "001", true);
    const Printed state = printouts.take();
    EXPECT_THAT(state.lines().mid(2), ElementsAre("100001 | Rám lešení | 0", "100002 | Stojka | 4"));
    EXPECT_EQ(spreadsheetRows(files::path(station.configuration.personalFolder, "StavZapujcky0000002_001.xls")).size(),
              3);
    state.screenshot("state");

    addBranch(database);
    report("Sestava stavu zápůjčky", "002");
    keys.expectMessage("Zadání nesplňuje žádný záznam");
}

TEST_F(StateOfBranch, TheReportDialogLooksUpCustomerAndBranch) {
    addBranch(database);
    keys.menu({"Sestava stavu zápůjčky"});
    keys.enter(' ' + customer + ' ');
    EXPECT_EQ(keys.field("Číslo odběratele"), customer);

    keys.enter("2");
    keys.expectWindow("Přehled distr. míst " + customer);
    grid.select("Stavba Sever");
    keys.enter();
    EXPECT_TRUE(keys.shows("Stavba Sever"));

    keys.press(Qt::SHIFT | Qt::Key_Tab);
    keys.enter("9");
    keys.press(Qt::Key_Escape);
    // An unknown code left with Escape also clears the name found before, so the dialog does not
    // show a branch that it will not report.
    EXPECT_FALSE(keys.shows("Stavba Sever"));
    keys.pressButton("Zapiš");
    keys.expectMessage("Zadání nesplňuje žádný záznam");
}

TEST_F(StateOfBranch, AnUncheckedCodeCannotLeadTheExportOutOfItsFolder) {
    keys.menu({"Sestava historie zápůjčky"});
    // In the file name the slashes and the backslash become underscores: /../a\b gives _.._a_b,
    // and one more underscore stands before the empty branch.
    keys.type("/../a\\b");
    keys.click("Export do MS Excel");
    keys.click("Zapiš");
    keys.expectMessage("Zadání nesplňuje žádný záznam");
    EXPECT_TRUE(QFile::exists(files::path(station.configuration.personalFolder, "HistoriePujcky_.._a_b_.xls")));
}

TEST_F(StateOfBranch, LongListingsRunOverPagesAndLongNamesKeepClearOfTheCount) {
    const QString name = "BEDNĚNÍ STĚNOVÉ RÁMOVÉ 270x240";
    SampleRentalDocument contract{.number = "0000000002"};
    for (int card = 200'001; card <= 200'070; ++card) {
        addItem(database, {.card = QString::number(card), .name = name, .owned = 1250});
        contract.lines.push_back({QString::number(card), 1250});
    }
    addRentalDocument(station, contract);
    report("Sestava historie zápůjčky", "001");
    report("Sestava stavu zápůjčky", "001");
    openState();
    keys.press(Qt::Key_F8);

    // The rows stand in the order of the three prints: history, state, then the listing with the
    // weight, 1250 x 10. Comparing whole lines shows that the name is neither cut nor run into the
    // count.
    for (const QString& lastCard :
         QStringList{"200070 " + name, "200070 | " + name + " | 1250", "200070 | " + name + " | 1250 | 12500,00"}) {
        const Printed printed = printouts.take();
        EXPECT_GT(printed.pageOf("200070"), 1);
        EXPECT_EQ(printed.lineWith("200070"), lastCard);
    }
}

TEST_F(StateOfBranch, OpenAccountsValueWhatIsOutAtTheAverageStockPrice) {
    // Ten pieces at 600 and ten at 1000 average 800, the value used for a frame below.
    addVariant(database, {.card = frame, .variant = "02", .stockPrice = 1000, .owned = 10});
    ASSERT_TRUE(data.ffOdbPob.find(data.ffOdbPob.KOD, customer));
    overwrite(data.ffOdbPob.POS_SLE, 10.0);
    keys.menu({"Výpis otevřených účtů"});
    const Printed accounts = printouts.take();
    // 6 x 800 + 4 x 600, and (6 x 2 + 4 x 3,50) less a tenth.
    EXPECT_THAT(accounts.lines().mid(2), ElementsAre("0000002/001 | Stavby Novák | 7200,00 | 23,40",
                                                     "Celkem za sestavu | 7200,00 | 23,40", "Celkem 1 položek"));
    accounts.screenshot("open-accounts");
}

} // namespace
