/*
 * Covers the windows for the firm's own settings: the owner's record, the number series, the texts
 * printed on documents and the notes. Each part types into a window, confirms or cancels, and
 * reads back what was stored. Most of the cases concern input that is refused, cut or left
 * unsaved.
 */
#include "core/DocumentTexts.h"
#include "core/Notes.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Makers.h"
#include "windows/core/NotesEditor.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct OwnerRecord : ClerkTest {
    Vlastnik owner{database};

    OwnerRecord() {
        // A second unit, 0002, must exist before the window opens: the tests enter it by number or
        // pick it as the second row of the list.
        addUnit(database);
        keys.menu({"Údaje o firmě"});
        keys.expectWindow("Základní údaje o firmě");
    }
};

TEST_F(OwnerRecord, BothPagesAreEditedByKeys) {
    keys.enter("Bednění s.r.o.");
    keys.fill("Číslo skladu", "0002");
    keys.screenshot("owner");
    keys.press(Qt::CTRL | Qt::Key_Tab);
    keys.enter("Oddíl C, vložka 123");
    keys.enter("Účtárna");
    keys.screenshot("owner-accounting");
    keys.pressButton("Zapiš");
    expectMainWindow();
    EXPECT_THAT((QStringList{owner.VLA_FIR, owner.VLA_JED, owner.VLA_ZAP, owner.VLA_UNA}),
                ElementsAre("Bednění s.r.o.", "0002", "Oddíl C, vložka 123", "Účtárna"));
}

TEST_F(OwnerRecord, AnUnknownUnitIsPickedFromTheList) {
    // No unit has the number 9, so leaving the field opens the list of units.
    keys.fill("Číslo skladu", "9\n");
    keys.expectWindow("Přehled vnitřních poboček");
    keys.press(Qt::Key_Down);
    keys.enter();
    EXPECT_EQ(keys.focused(), "Zapiš");
    keys.enter();
    EXPECT_EQ(owner.VLA_JED.get(), "0002");
}

TEST_F(OwnerRecord, CancellingAfterARefusedUnitChangesNothing) {
    keys.enter("Jiná firma");
    keys.fill("Číslo skladu", "9\n");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Číslo skladu");
    // Closing the list without a choice clears the refused number; Storno must then close the
    // window although the field is empty.
    EXPECT_EQ(keys.field("Číslo skladu"), "");
    keys.click("Storno");
    expectMainWindow();
    EXPECT_NE(owner.VLA_FIR.get(), "Jiná firma");
    EXPECT_EQ(owner.VLA_JED.get(), "0001");
}

TEST(NumberSeriesWindow, StoresCountersAsTypedAndLocksTheSeriesThatIsNotUsed) {
    for (const bool oneInvoiceSeries : {false, true}) {
        // Each pass needs a clerk of its own, because the setting is handed over when it is built.
        // With it, the series for sale invoices is locked.
        Clerk clerk(db::Engine::SQLite, oneInvoiceSeries ? "UserRequestType=6" : "");
        clerk.keys.menu({"Číselné řady dokladů"});
        EXPECT_EQ(clerk.keys.isEnabled("Faktury odprodej"), !oneInvoiceSeries);
        clerk.keys.fill("Zápůjčky", "0000000100");
        clerk.keys.screenshot("number-series");
        clerk.keys.pressButton("Zapiš");
        clerk.expectMainWindow();
        EXPECT_EQ(Ciselnik(clerk.database).CIS_PUJ.get(), "0000000100");
    }
}

struct DocumentTextsWindow : ClerkTest {
    DocumentTextsWindow() {
        saveDocumentText(database, TextNumber::Contract, {{"1", "2", "3"}, 8});
        keys.menu({"Volitelné texty na doklady"});
        // The contract text is third in the list, two steps below the one shown first.
        keys.press(Qt::Key_Down, 2);
    }
};

TEST_F(DocumentTextsWindow, SavesTheLinesThatAreNotBlankInTheChosenSize) {
    EXPECT_EQ(keys.field("Velikost fontu"), "8");
    keys.fill("Velikost fontu", "9");
    keys.fill("Text hlášky", "A\n \nB");
    keys.pressButton("Uložit");
    keys.screenshot("document-texts");
    // The line holding just a blank is dropped from the field as well as from the stored text.
    EXPECT_EQ(keys.field("Text hlášky"), "A\nB");
    EXPECT_THAT(documentText(database, TextNumber::Contract), testing::FieldsAre(ElementsAre("A", "B"), 9));
}

TEST_F(DocumentTextsWindow, NothingIsSavedWithABadSizeOrByChoosingAnotherText) {
    keys.fill("Velikost fontu", "x");
    keys.fill("Text hlášky", "A");
    keys.pressButton("Uložit");
    keys.takeMessage();
    // Going to another text and back loads the stored lines again, so the typed "A" is gone and
    // was never saved.
    keys.tabTo("Typ hlášky na doklad");
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Up);
    EXPECT_EQ(keys.field("Text hlášky"), "1\n2\n3");
}

TEST_F(DocumentTextsWindow, ALineStopsAtTheSizeOfItsRowWhenTypedAndWhenPasted) {
    const QString full(160, 'x');
    keys.fill("Text hlášky", full + "xyz\nab");
    EXPECT_EQ(keys.field("Text hlášky"), full + "\nab");
    QGuiApplication::clipboard()->setText(QString(170, 'y') + "\n" + QString(170, 'z'));
    keys.press(Qt::Key_Left); // between "a" and "b"; then before the full line
    keys.press(Qt::CTRL | Qt::Key_V);
    keys.press(Qt::CTRL | Qt::Key_Home);
    keys.press(Qt::CTRL | Qt::Key_V);
    // A line holds 160 characters, and what already stands in it goes before what is pasted. After
    // "a" there is room for 159 of the 170 y, and before "b" for 159 z. At the top, 160 y fill the
    // first line, while the line of x is full and takes no z.
    const QString pasted = QString(160, 'y') + '\n' + full + "\na" + QString(159, 'y') + "\n" + QString(159, 'z') + 'b';
    EXPECT_EQ(keys.field("Text hlášky"), pasted);
    keys.pressButton("Uložit");
    EXPECT_EQ(documentText(database, TextNumber::Contract).lines.join('\n'), pasted);
}

struct NotesWindow : ClerkTest {
    void open() {
        // The blanks around the number are dropped: the tests read the note back under 0000000007.
        keys.start([] { GetPoznamky(" 0000000007 "); });
    }

    QStringList confirm() {
        // Ctrl+End leads from the text to the confirming button, and the line feed then presses
        // it.
        keys.press(Qt::CTRL | Qt::Key_End);
        EXPECT_EQ(keys.focused(), "Zapiš");
        keys.type("\n");
        return noteLines(database, "0000000007");
    }
};

TEST_F(NotesWindow, AShortenedNoteKeepsItsRowsAndCancellingStoresNothing) {
    open();
    keys.type("a\nb\nc");
    keys.screenshot("notes");
    EXPECT_THAT(confirm(), ElementsAre("a", "b", "c"));
    open();
    keys.fill("Poznámka", "d");
    // The note had three rows and keeps them; the two no longer needed are emptied, not deleted.
    EXPECT_THAT(confirm(), ElementsAre("d", "", ""));
    open();
    EXPECT_EQ(keys.field("Počet řádků  poznámky"), "3");
    keys.type("e");
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(noteLines(database, "0000000007"), ElementsAre("d", "", ""));
}

TEST_F(NotesWindow, ALongLineGoesOnInFurtherRowsUpToTheLimitOfTheNote) {
    open();
    keys.type("slovo " + QString(300, 'x'));
    const QString fullRow(75, 'x');
    // The run of x does not fit beside "slovo " in a row of 75 and starts a new one. The note ends
    // at 300 characters: 6 for the word and its blank leave 294, which is three full rows and 69.
    EXPECT_THAT(confirm(), ElementsAre("slovo ", fullRow, fullRow, fullRow, QString(69, 'x')));
}

} // namespace
