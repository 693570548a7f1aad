/*
 * Takes the price list command from its dialog to the preview and checks what comes out of it: the
 * print, a PDF, an HTML file and the spreadsheet. The fixture opens the dialog in its constructor,
 * so a test starts there and adds its cards before Start is pressed. saveAs() works from the
 * preview only, so previewList() has to come first.
 */
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"

namespace {

struct PriceListCommand : ClerkTest {
    PriceListCommand() {
        // Exports go to the test's own folder, where the spreadsheet test looks for its file.
        station.configuration.personalFolder = folder();
        keys.menu({"Sestava ceníku"});
        keys.expectWindow("Ceník sortimentu");
    }

    void addItems(int count) {
        // One transaction spans the loop, so 130 cards are committed together and not one by one.
        db::Transaction transaction(database);
        for (int card = 1; card <= count; ++card)
            addItem(database, {.card = text::zeroPadded(card, 6), .name = "Žebřík příčný"});
        transaction.commit();
    }

    void previewList(const QString& letter) {
        keys.enter(letter);
        keys.pressButton("Start");
        keys.expectWindow("Náhled před tiskem");
    }

    QString saveAs(const QString& name) {
        // The answer has to be in place before F2, which asks for the file name.
        fileDialogs.answer = folder() + "/" + name;
        keys.press(Qt::Key_F2);
        return *fileDialogs.answer;
    }

    AnsweredFileDialogs fileDialogs;
};

// The letter is typed with blanks around it and is taken all the same. Comparing the number of
// cards page by page shows that the three outputs break at the same places, which equal totals
// would not.
TEST_F(PriceListCommand, PrinterPdfAndHtmlGetThePagesOfThePreview) {
    addItems(130);
    keys.screenshot("price-list-dialog");
    previewList(" C ");
    keys.screenshot("price-list-preview");
    EXPECT_TRUE(keys.shows("Strana 1 z 3"));

    // A layout that ran again would find nothing.
    data.ffSortiment.removeAll();
    keys.press(Qt::Key_F8);
    const QStringList pdf = pdfPages(saveAs("ceník.pdf"));
    // The split leaves the head of the document as piece 0; mid(1) drops it and keeps one piece a
    // page.
    const QStringList html = QString::fromUtf8(files::read(saveAs("ceník.html"))).split("<section>").mid(1);
    keys.press(Qt::Key_Escape);
    expectMainWindow();

    const Printed& printed = printers.jobs.at(0);
    ASSERT_EQ(printed.pageCount(), 3);
    ASSERT_EQ(pdf.size(), 3);
    ASSERT_EQ(html.size(), 3);
    EXPECT_TRUE(pdf[0].contains("000001 Žebřík příčný 000 000 000 2,00")) << pdf[0];
    for (int page = 0; page < 3; ++page) {
        // lines() counts pages from 1, the two lists count from 0.
        const qsizetype cards = printed.lines(page + 1).filter("Žebřík příčný").size();
        EXPECT_EQ(pdf[page].count("Žebřík příčný"), cards);
        EXPECT_EQ(html[page].count("Žebřík příčný"), cards);
    }
}

TEST_F(PriceListCommand, AFileThatCannotBeWrittenIsToldAndTheEarlierOneStaysWhole) {
    previewList("A");
    // The name leaves no room for that of the file written beside it, which stops even an administrator.
    const QString name = QString(250, 'a') + ".pdf";
    // The name has 254 characters, just within the 255 that common file systems allow, so this
    // file itself can be created.
    QFile earlier(folder() + "/" + name);
    // The flush hands the text to the file while it is still open, so the read at the end finds
    // it.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") && earlier.flush());

    // The second path fails for another reason, a folder that does not exist. In both cases the
    // message names the path and the preview stays open.
    for (const QString& failing : {name, QString("missing/a.html")}) {
        const QString path = saveAs(failing);
        EXPECT_TRUE(keys.takeMessage().contains(path));
        keys.expectWindow("Náhled před tiskem");
    }
    EXPECT_EQ(files::read(earlier.fileName()), "earlier");
}

TEST_F(PriceListCommand, TheExportBoxAddsTheSpreadsheet) {
    addItems(2);
    keys.enter("A");
    keys.press(Qt::Key_Space);
    keys.pressButton("Start");

    keys.expectWindow("Náhled před tiskem");
    // Three rows are the captions and the two cards.
    EXPECT_EQ(spreadsheetRows(folder() + "/Sortiment k 15.03.2024.xls").size(), 3);
}

TEST_F(PriceListCommand, OtherTextOpensThePickerAndStaysWhenThatIsCancelled) {
    // A small c opens the picker although C is accepted above, so the letters are told apart by
    // case.
    keys.enter("c");
    keys.expectWindow("Přehled ceníků");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Vytisknout ceny v ceníku");
    EXPECT_EQ(keys.field("Vytisknout ceny v ceníku"), "c");

    keys.lookUp("Vytisknout ceny v ceníku");
    GridReader(keys).select("D");
    keys.enter();
    EXPECT_EQ(keys.field("Vytisknout ceny v ceníku"), "D");

    keys.click("Storno");
    expectMainWindow();
}

} // namespace
