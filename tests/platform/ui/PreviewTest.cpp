/*
 * Drives the print preview from the keyboard and checks what comes of it: turning pages, zooming,
 * printing, saving as PDF and cancelling. The fixture starts print::deliver on a three-page
 * document, and the answer reaches isDelivered when that call returns, so tests read the field
 * after Esc. The recorded printers and the screen services are declared before the keyboard and
 * therefore exist before the preview opens. The last test opens no window and prints straight into
 * a PDF.
 */
#include "platform/ui/PrintServices.h"

#include "platform/files/Files.h"
#include "platform/print/Formats.h"
#include "platform/print/Sheet.h"
#include "support/keys/Keyboard.h"
#include "support/print/Printed.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

print::Document numberedPages(int count, QSizeF paper = print::paperA4) {
    print::Sheet sheet(paper);
    for (int page = 1; page <= count; ++page) {
        // A new sheet already has its first page, so a break precedes each later one: count 3
        // makes two breaks and three pages.
        if (page > 1) sheet.newPage();
        sheet.row(print::Stops(1.0, {print::left(5)}).padded().bordered("LRTB"), {QString("List %1").arg(page)});
    }
    return sheet.finish();
}

struct Preview : testing::Test {
    Preview() {
        keys.start([this] { isDelivered = print::deliver(document, {.printer = 1, .copies = 2}); });
        keys.expectWindow("Náhled před tiskem");
    }

    const print::Document document = numberedPages(3);
    std::optional<bool> isDelivered; ///< whether the pages went to a printer or a file before the preview closed
    QTemporaryDir folder;
    RecordedPrinters printers;
    ui::ScreenPreviewer previewer;
    ui::ScreenFileDialogs fileDialogs;
    Keyboard keys;
};

TEST_F(Preview, TurnsPagesAtEveryZoomAndClosesWithEsc) {
    for (const int zoomOut : {0, 5}) {
        // The first pass presses minus zero times, the second five times. Each pass ends on page
        // 1, where the next has to begin; PageDown on page 3 and PageUp on page 1 stay put.
        keys.press(Qt::Key_Minus, zoomOut);
        const std::pair<Qt::Key, int> steps[] = {{Qt::Key_PageDown, 2}, {Qt::Key_End, 3},  {Qt::Key_PageDown, 3},
                                                 {Qt::Key_PageUp, 2},   {Qt::Key_Home, 1}, {Qt::Key_PageUp, 1}};
        for (const auto& [key, page] : steps) {
            keys.press(key);
            EXPECT_TRUE(keys.shows(QString("Strana %1 z 3").arg(page))) << page;
        }
    }
    keys.press(Qt::Key_PageDown);
    // Five steps out and one step in give 50 %, and zooming leaves page 2 in view.
    keys.press(Qt::SHIFT | Qt::Key_Plus);
    EXPECT_TRUE(keys.shows("50 %") && keys.shows("Strana 2 z 3"));

    keys.press(Qt::Key_Escape);
    keys.expectNoWindow();
    EXPECT_EQ(isDelivered, false) << "a cancelled print";
}

TEST_F(Preview, PrintsToTheChosenPrinterOrSaysThatThereIsNone) {
    keys.press(Qt::Key_F8);
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_EQ(printers.jobs[0].destination.printer, 1);
    EXPECT_EQ(printers.jobs[0].destination.copies, 2);

    // Without a printer F8 reports that and the preview stays open. The earlier job still counts,
    // so Esc yields true here.
    printers.installed.clear();
    keys.press(Qt::Key_F8);
    keys.expectMessage("Není nainstalována žádná tiskárna.");
    keys.expectWindow("Náhled před tiskem");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(isDelivered, true);
}

TEST_F(Preview, SavingAddsTheExtensionAndAsksBeforeItOverwrites) {
    // The name typed below ends in ".12", which must not pass for an extension: ".pdf" is still
    // added, and so the name meets this file.
    const QString path = folder.filePath("k 31.12.pdf");
    files::replace(path, "earlier");

    keys.press(Qt::Key_F2);
    keys.screenshot("save-dialog");
    keys.enter(folder.filePath("k 31.12"));
    keys.answer("Soubor " + path + " již existuje. Přepsat?", "Ano");

    keys.expectWindow("Náhled před tiskem");
    EXPECT_EQ(pdfPages(path).size(), 3);
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(isDelivered, true);
}

TEST(Printer, GetsCollatedCopiesLyingAsTheDocumentDoes) {
    const QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(folder.filePath("job.pdf"));

    // Two collated copies of two pages come out as 1, 2, 1, 2 and not as 1, 1, 2, 2.
    ui::printOn(printer, numberedPages(2, print::paperA4.transposed()), 2);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_THAT(pdfPages(folder.filePath("job.pdf")),
                testing::ElementsAre("List 1\n", "List 2\n", "List 1\n", "List 2\n"));
}

} // namespace
