/*
 * Drives the repricing windows through simulated key presses and checks the same facts in grids,
 * fields, printouts and database rows. One item in three variants is stocked first; the tests then
 * reprice the whole card, change the stock price of one variant, abandon a document, or import an
 * XML file. New prices are expected in the item and stock tables while the document window is
 * still open, without any closing step. Steps are strictly ordered, because each key press acts on
 * the window the previous one left in front.
 */
#include "core/tables/Repricing.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "platform/ui/Grid.h"
#include "support/print/Printed.h"
#include "windows/warehouse/Storekeeper.h"

#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto list = "Přehled změn cen na skladu";
constexpr auto window = "Doklad přecenění položek skladu";

/// Frames in three variants of 2, 3 and 5 pieces, bought at 600 and sold at 1000 (lists A, B and E).
struct RepricingDocument : testing::TestWithParam<db::Engine>, Clerk {
    RepricingDocument() : Clerk(GetParam()) {
        addItem(database, {.owned = 2});
        addVariant(database, {.variant = "02", .owned = 3});
        addVariant(database, {.variant = "03", .owned = 5});
    }

    // gtest runs this after each test body, even a failed one, so abandoned documents and refused
    // imports must satisfy the audit as well.
    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    GridReader grid{keys};
    Printouts printouts;
};

} // namespace

TEST_P(RepricingDocument, ACardIsRepricedByBothLinesAndTheDocumentPrints) {
    keys.menu({"Doklady", "Doklady o přecenění"});
    keys.expectWindow(list);
    keys.press(Qt::Key_F2);
    keys.expectWindow(window);
    keys.enter("K-17");
    keys.enter("Nové ceny");

    keys.press(Qt::Key_F2);
    keys.expectWindow("Přecenění - prodej-nájem");
    keys.enter(frame);
    EXPECT_EQ(keys.field("Zásoba na skladě (majetek)"), "10");
    // The seven values fill prices 1 to 7 in order: the first, third and fifth come back below as
    // SOR_PC1, SOR_PC3 and SOR_PC5. The XML import further down uses the same set.
    for (const QString price : {"1100", "1000", "3", "2", "1200", "2", "2"})
        keys.enter(price);
    keys.enter();
    keys.expectWindow(window);
    EXPECT_THAT(grid.column("PRP_IND"), ElementsAre("01", "02", "03"));
    // The total follows the fifth price, not the first: 10 pieces × (1200 − 1000) = 2000, whereas
    // the first price would give only 1000.
    EXPECT_EQ(keys.field("Celkem v PC"), "2 000,00");

    keys.press(Qt::Key_F3);
    keys.expectWindow("Přecenění - skladová cena");
    keys.enter(frame);
    keys.enter("02");
    EXPECT_EQ(keys.field("Skladová cena"), "600,00");
    // Text that is no number is refused on confirming, and the price field then takes the next
    // entry, so card and variant need not be entered again.
    keys.enter("šest set");
    keys.enter();
    keys.expectMessage(" Chybný formát dat ");
    keys.enter("550");
    keys.enter();
    keys.expectWindow(window);
    // Only variant 02 is revalued: 3 pieces × (550 − 600) = −150.
    EXPECT_EQ(keys.field("Celkem v NC"), "-150,00");
    keys.screenshot("repricing");

    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_PC1", "SOR_PC3", "SOR_PC5"}), ElementsAre("1100|3|1200"));
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND", "SKL_SNC"}), ElementsAre("01|600", "02|550", "03|600"));
    EXPECT_THAT(rowsOf(PrecHlav(database), {"PRH_DO2", "PRH_POP", "PRH_ZPP", "PRH_ZNP"}),
                ElementsAre("K-17|Nové ceny|2000|-150"));
    const QString number = rowsOf(PrecHlav(database), {"PRH_DO1"}).value(0);

    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_F8);
    keys.expectWindow(list);
    const Printed printed = printouts.take();
    EXPECT_EQ(printed.lineWith("Přecenění"), "Přecenění skladových zásob " + number);
    // The row still shows the stock price 600, although variant 02 now costs 550, because this
    // line was written before the stock price line.
    EXPECT_EQ(printed.lineWith("100001 | 02"),
              "100001 | 02 | Rám lešení | 3 | 2,00 | -> | 3,00 | 2,00 | -> | 2,00 | 1000,00 | -> | 1200,00 | 600,00");
    EXPECT_EQ(printed.lineWith("v odkupních"), "Celkem změna zatížení v odkupních cenách | 2000,00");
    printed.screenshot("repricing-document");

    keys.enter();
    keys.expectWindow(window);
    // One selling price line became three rows, one for each variant; the stock price line adds
    // the fourth.
    EXPECT_EQ(grid.column("PRP_IND").size(), 4);
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F8);
    keys.press(Qt::Key_F8);
    // Printing from the list must give the same lines as printing from the open document.
    EXPECT_EQ(printouts.take().lines(), printed.lines());
    keys.press(Qt::Key_Escape);

    keys.press(Qt::SHIFT | Qt::Key_F1);
    EXPECT_EQ(grid.selected("SOR_PC3"), "3,00");
    keys.press(Qt::Key_Escape);
}

TEST_P(RepricingDocument, AStockPriceLineLeavesTheFocusInTheLines) {
    keys.menu({"Doklady", "Doklady o přecenění"});
    keys.press(Qt::Key_F2);
    keys.expectWindow(window);
    keys.enter("K-18");
    keys.enter("Skladová cena");
    keys.press(Qt::Key_F3);
    keys.expectWindow("Přecenění - skladová cena");
    keys.enter(frame);
    keys.enter("02");
    keys.enter("550");
    keys.enter();
    keys.expectWindow(window);
    // The cast yields null both for another kind of widget and for no focus at all, so either
    // fails the check, and the name of the focused field is then printed.
    EXPECT_NE(dynamic_cast<ui::Grid*>(keys.front().focusWidget()), nullptr) << keys.focused().toStdString();
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND", "SKL_SNC"}), ElementsAre("01|600", "02|550", "03|600"));
}

TEST_P(RepricingDocument, ANewDocumentLeftAtOnceLeavesNothing) {
    keys.menu({"Doklady", "Doklady o přecenění"});
    keys.press(Qt::Key_F2);
    keys.enter("K-1");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    EXPECT_THAT(rowsOf(PrecHlav(database), {"PRH_DO1"}), IsEmpty());
    keys.press(Qt::Key_Escape);
}

TEST_P(RepricingDocument, F9ImportsAFileOntoANewDocument) {
    AnsweredFileDialogs fileDialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath("Precen.xml");
    const QString file = R"(<?xml version="1.0" encoding="UTF-8"?><DOKLAD TYP="Prc" VERZE="1.00">)"
                         R"(<HLAVICKA DOKLAD="K-17" VYSTAVENO="2.1.2024" POZNAMKA="Nov&#xE9; ceny" /><POLOZKY>)"
                         R"(<POLOZKA KARTA="100001" NAZEV="R&#xE1;m" PC1="1100" PC2="1000" PC3="3" PC4="2" )"
                         R"(PC5="1200" PC6="2" PC7="2" /><POLOZKA KARTA="999999" PC1="1" /></POLOZKY></DOKLAD>)";
    // Accented letters are written as character references, so the text is pure ASCII and its
    // bytes are the same in Windows-1250 as in the declared UTF-8.
    files::replace(path, text::toWindows1250(file));
    keys.menu({"Doklady", "Doklady o přecenění"});
    keys.expectWindow(list);

    // A cancelled choice stores nothing, and is still told.
    keys.press(Qt::Key_F9);
    keys.expectMessage("Import přecenění dokončen.");
    EXPECT_THAT(rowsOf(PrecHlav(database), {"PRH_DO1"}), IsEmpty());

    fileDialogs.answer = path;
    keys.press(Qt::Key_F9);
    keys.expectMessage("Import přecenění dokončen.");
    keys.expectWindow(list);
    EXPECT_EQ(fileDialogs.asked.types.at(0).name, "CRM Data exchange (*.xml)");
    EXPECT_EQ(grid.selected("PRH_DO2"), "K-17");
    EXPECT_EQ(grid.selected("PRH_ZPP"), "2 000,00");
    keys.screenshot("repricing-import");
    const QString number = grid.selected("PRH_DO1");
    // The single entry for 100001 spreads over all three variants, while card 999999, which the
    // fixture never adds, leaves no row.
    EXPECT_THAT(rowsOf(PrecPol(database), {"PRP_DO1", "PRP_IND", "PRP_PC1", "PRP_PC5"}),
                ElementsAre(number + "|01|1100|1200", number + "|02|1100|1200", number + "|03|1100|1200"));
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_PC1", "SOR_PC3", "SOR_PC5"}), ElementsAre("1100|3|1200"));

    // A file that cannot be read leaves its document numbered and empty, with that message alone.
    files::replace(path, text::toWindows1250(file.left(file.size() - 10)));
    // The cut removes the closing DOKLAD tag and the last character of the one before it. Both
    // item entries are still whole, yet none may be stored: the row count stays at the 3 of the
    // first import.
    keys.press(Qt::Key_F9);
    keys.expectMessage("Soubor poškozen, nebo špatný formát.");
    keys.expectWindow(list);
    EXPECT_EQ(grid.selected("PRH_DO2"), "");
    EXPECT_NE(grid.selected("PRH_DO1"), number);
    EXPECT_EQ(rowsOf(PrecPol(database), {"PRP_DO1"}).size(), 3);

    keys.press(Qt::Key_Enter);
    keys.expectWindow(window);
    EXPECT_THAT(grid.column("PRP_IND"), IsEmpty());
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
}

TEST_P(RepricingDocument, F9ReadsNoFileWhenNoNumberCanBeTaken) {
    AnsweredFileDialogs fileDialogs;
    QTemporaryDir folder;
    fileDialogs.answer = folder.filePath("Precen.xml");
    files::replace(*fileDialogs.answer,
                   R"(<DOKLAD TYP="Prc" VERZE="1.00"><POLOZKA KARTA="100001" PC1="1" /></DOKLAD>)");
    // With the series at 0 the next number is 0000000001, which the header added below already
    // occupies, so the import has to stop before it touches any price.
    overwrite(data.ffCiselnik.CIS_PRC, QString("0"));
    {
        PrecHlav taken(database);
        taken.append();
        taken.PRH_DO1 = firstNumber;
        taken.post();
    }
    keys.menu({"Doklady", "Doklady o přecenění"});
    keys.press(Qt::Key_F9);
    keys.expectMessage("Doklad číslo 0000000001 již existuje. Opravte číselnou řadu v nastavení.");
    keys.expectWindow(list);
    EXPECT_THAT(rowsOf(PrecHlav(database), {"PRH_DO1"}), ElementsAre(firstNumber));
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_PC1"}), ElementsAre("1000"));
    keys.press(Qt::Key_Escape);
}

ON_BOTH_ENGINES(RepricingDocument);
