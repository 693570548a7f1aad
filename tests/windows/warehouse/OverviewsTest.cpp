/*
 * Prints the overviews of deliveries, issue slips and receipts, both from their lists and from the
 * main menu, and checks the captured printouts. The personal folder is set to the test's own
 * folder, where the exported file is then looked for.
 */
#include "Storekeeper.h"

namespace {

struct OverviewCommands : Storekeeper {
    OverviewCommands() { station.configuration.personalFolder = folder(); }
};

TEST_F(OverviewCommands, EachListShowsItsOwnDocuments) {
    // The store's prices are without VAT, which the overviews add to the sale value.
    const std::tuple<Paper, QString, int, QString> overviews[] = {
        {deliveries, "Sestava dodávek", 1, "| 600,00 | 1464,10 |"},
        {issueSlips, "Přehled výdejek", 2, "| 1200,00 | 2928,20 |"},
        {receipts, "Přehled příjemek", 3, "| 1800,00 | 4392,30 |"}};
    for (const auto& [paper, report, count, totals] : overviews) {
        writeDocument(paper, count);
        openList(paper);
        keys.menu({"Sestavy", report});
        keys.screenshot(report);
        keys.pressButton("Start");
        const QString row = printouts.take().lineWith(firstNumber);
        EXPECT_TRUE(row.contains(totals)) << row;
        keys.press(Qt::Key_Escape);
    }
    expectMainWindow();
}

TEST_F(OverviewCommands, EnterLeadsThroughTheChoicesToStart) {
    openList(deliveries);
    keys.menu({"Sestavy", "Sestava dodávek"});
    // Four Enter pass the choices without changing them; the fifth starts the report.
    keys.press(Qt::Key_Return, 4);
    EXPECT_EQ(keys.focused(), "Start");
    keys.enter();
    // Page 0 means that the text was not printed: by default there are no totals by supplier.
    EXPECT_EQ(printouts.take().pageOf("Celkem dodavatel"), 0);

    keys.menu({"Sestavy", "Sestava dodávek"});
    keys.press(Qt::Key_Return, 2);
    // After two Enter the focus is on a choice, and Down moves it to the setting that prints the
    // totals by supplier.
    keys.press(Qt::Key_Down);
    keys.pressButton("Start");
    EXPECT_EQ(printouts.take().pageOf("Celkem dodavatel"), 1);
}

TEST_F(OverviewCommands, TheMainMenuPassesPeriodAndExportOnAndTellsAFailure) {
    writeDocument(receipts, 1);
    keys.menu({"Sestava vystavených příjemek"});
    // Just the start is typed; the end of the period stays at the current day, 15.03.2024, which
    // also goes into the name of the exported file.
    keys.enter("01.03.2024");
    keys.click("Export data do souboru XLS ( MS Excel )");
    keys.pressButton("Start");
    EXPECT_EQ(printouts.take().pageOf("Přehled příjemek od 01.03.2024 do 15.03.2024"), 1);
    EXPECT_TRUE(QFile::exists(folder() + "/Přehled příjemek k 15.03.2024.xls"));

    // A file is no folder to write into.
    station.configuration.personalFolder = folder() + "/PrehledPrijemek.txt";
    keys.menu({"Sestava vystavených výdejek"});
    keys.pressButton("Start");
    // The failure ends in a message, after which the program goes on in its main window.
    EXPECT_TRUE(keys.takeMessage().startsWith("Ošetření vyjímky"));
    expectMainWindow();
}

} // namespace
