/*
 * Writes, corrects, prints and cancels the four kinds of warehouse documents by keystrokes, and
 * checks what each step leaves behind. A test usually starts a document from its list, adds or
 * corrects lines, and returns with Esc, which makes the list show the new totals. The journal is
 * the common measure: a correction adds a row with the difference and leaves the earlier rows
 * alone. The other tests cover stock limits, locks between stations, failed statements and
 * partners that have been deleted.
 */
#include "catalogue/Postings.h"
#include "platform/db/EditLock.h"
#include "platform/db/Errors.h"
#include "support/firm/Faults.h"
#include "windows/warehouse/Storekeeper.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// What a document shows after its correction. A piece costs 600 in stock, so 7 delivered pieces
// give 4 200; the sale value is 1 210 a piece, 7 x 1 210 = 8 470, but 900 a piece for returns to
// suppliers, 3 x 900 = 2 700.
struct Story {
    const Paper& paper;
    int count;
    QString stockValue;
    QString saleValue;
};

/// The counts are the corrected ones.
const Story stories[] = {{deliveries, 7, "4 200,00", "8 470,00"},
                         {receipts, 5, "3 000,00", "6 050,00"},
                         {issueSlips, 4, "2 400,00", "4 840,00"},
                         {supplierReturns, 3, "1 800,00", "2 700,00"}};

} // namespace

struct InBothPriceModes : Storekeeper, testing::WithParamInterface<bool> {
    // Enters 2 pieces and then corrects them to the count of the story, so that both the first
    // booking and the booking of a difference are exercised. It ends outside the list, ready for
    // the next document.
    void writeAndCorrect(const Story& story) {
        startDocument(story.paper);
        addLine(2);
        correctLine(story.count);
        EXPECT_EQ(keys.field("Celkem v NC"), story.stockValue);
        keys.screenshot("document-" + story.paper.menuItem);
        keys.press(Qt::Key_Escape);
        EXPECT_EQ(grid.selected("HLA_PCA"), story.saleValue);
        keys.screenshot("list-" + story.paper.menuItem);
        keys.press(Qt::Key_Escape);
    }

    // Prints the document once from its window and once from the list, and expects the same lines
    // both times. The print from the window also closes the document, so the second print starts
    // in the list.
    void reopenAndPrint(const Story& story) {
        openList(story.paper);
        search(0, firstNumber);
        keys.press(Qt::Key_F4);
        EXPECT_THAT(grid.column("DOK_KUS"), ElementsAre(QString::number(story.count)));
        EXPECT_EQ(grid.selected("DOK_PCC"), story.saleValue);
        keys.press(Qt::Key_F8, 2);
        const Printed fromWindow = printouts.take();
        EXPECT_THAT(fromWindow.lineWith(frame).toStdString(), HasSubstr("| " + std::to_string(story.count)));

        keys.press(Qt::SHIFT | Qt::Key_F8);
        keys.press(Qt::Key_F8);
        EXPECT_EQ(printouts.take().lines(), fromWindow.lines());
        keys.press(Qt::Key_Escape);
    }
};

// The four documents share the number 0000000001, so lines looked up by number alone would mix.
// That is why all are written before the first is reopened.
TEST_P(InBothPriceModes, FourDocumentsOfOneNumberKeepTheirOwnLines) {
    const bool withVat = GetParam();
    // The price flag and the price mode are switched together. The stories hold in both rounds;
    // what differs is the sale value in the journal.
    overwrite(data.ffCeniky.CEN_DPH, withVat);
    for (const Story& story : stories) {
        SCOPED_TRACE(story.paper.menuItem.toStdString());
        station.configuration.priceMode = withVat ? PriceMode::WithoutVat : PriceMode::WithVat;
        writeAndCorrect(story);
    }
    // A correction books the difference: 7 - 2 = 5 for the delivery. Issues and returns are
    // negative, so going from 2 to 4 issued pieces adds -2.
    EXPECT_THAT(journal(), ElementsAre("001|2", "001|5", "003|2", "003|3", "002|-2", "002|-2", "009|-2", "009|-1"));
    // The first journal row holds 2 pieces: 2 x 1 000 = 2 000 in one mode, 2 x 1 210 = 2 420 in
    // the other.
    EXPECT_EQ(DenikPujc(database).DEN_HPC, withVat ? 2000 : 2420);

    // A slip and a receipt print once they have a type.
    overwrite(VydejkyPujc(database).HLA_TYP, QString("001"));
    overwrite(PrijemkyPujc(database).HLA_TYP, QString("001"));
    for (const Story& story : stories) {
        SCOPED_TRACE(story.paper.menuItem.toStdString());
        reopenAndPrint(story);
    }
    expectMainWindow();
}

INSTANTIATE_TEST_SUITE_P(Warehouse, InBothPriceModes, testing::Bool());

struct WarehouseDocuments : Storekeeper {};

// With 0 pieces there is no value from which a unit price could be derived, so the correction has
// to find the price elsewhere: 2 x 600 = 1 200 and 2 x 1 210 = 2 420.
TEST_F(WarehouseDocuments, ALineEnteredWithNoQuantityIsValuedWhenItIsCorrectedLater) {
    writeDocument(deliveries, 0);
    openList(deliveries);
    keys.press(Qt::Key_F4);
    correctLine(2);
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(rowsOf(DodavkyPujc(database), {"HLA_NCA", "HLA_PCA"}), QStringList{"1200|2420"});
}

// Esc gives up the print but not the document: its line stays booked and the list comes back.
TEST_F(WarehouseDocuments, ACancelledPrintClosesTheDocumentAllTheSame) {
    startDocument(issueSlips);
    addLine(1);
    keys.press(Qt::Key_F8);
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Přehled výdejek na jiný sklad - odtížení skladu");
    EXPECT_TRUE(printouts.jobs.empty());
    EXPECT_THAT(journal(), ElementsAre("002|-1"));
}

// Follows the moment at which a new document comes into being. Until a line is started nothing is
// stored; from then on the header exists, has its number and is locked, even if the line is
// abandoned.
TEST_F(WarehouseDocuments, TheFirstStartedLineTakesTheNumberAndTheLock) {
    openList(issueSlips);
    // The first F2 opens the document, the second asks for a line. Without a partner the line is
    // refused and the focus goes to the branch number.
    keys.press(Qt::Key_F2, 2);
    EXPECT_EQ(keys.focused(), "Číslo pobočky");
    keys.enter("0002");
    EXPECT_TRUE(keys.shows("Sklad Sever"));
    // F9 has no effect before the document exists, so the single Esc already leaves the window and
    // the list is still empty.
    keys.press(Qt::Key_F9);
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(grid.rows(), IsEmpty());

    keys.press(Qt::Key_F2);
    keys.enter("0002");
    // Two abandoned lines show that the second one does not take another number: exactly one
    // header, 0000000001, is found below.
    for (int abandoned = 0; abandoned < 2; ++abandoned) {
        keys.press(Qt::Key_F2);
        keys.press(Qt::Key_Escape);
    }
    EXPECT_THAT(grid.rows(), IsEmpty());
    const auto other = secondStation();
    VydejkyPujc elsewhere(other->database);
    // The header can be locked from another station only after the window has closed.
    EXPECT_THROW(db::EditLock{elsewhere}, db::RowLocked);

    keys.press(Qt::Key_F9);
    keys.expectWindow("Poznámky k dokladu");
    keys.press(Qt::Key_Escape);
    keys.click("Objednávka");
    keys.type("OBJ-7");
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(rowsOf(VydejkyPujc(database), {"HLA_DO1", "HLA_DAT", "HLA_DVY", "HLA_NAC", "HLA_DO2"}),
                ElementsAre("0000000001|15.03.2024|15.03.2024|Sklad Sever|OBJ-7"));

    // Succeeds because Esc released the lock. It is held to the end of the test, so F4 at the
    // first station must now be refused.
    const db::EditLock editedElsewhere(elsewhere);
    keys.press(Qt::Key_F4);
    keys.expectMessage("Záznam je uzamčen jinou stanicí");
}

// Two limits apply to the quantity. The store holds 10 pieces of variant 01 and 6 of variant 02,
// of which 4 are reserved, so 12 are free; the variant itself has 10.
TEST_F(WarehouseDocuments, AnIssueSlipTakesOnlyFreePiecesOfTheVariant) {
    addVariant(database, {.variant = "02", .owned = 6});
    addCustomer(database);
    ASSERT_TRUE(
        ZapisPohybuZap(station, {"0000002", "001", "Stavby Novák", frame, firstNumber, "001", 4, sys::today()}));
    startDocument(issueSlips);
    startLine();
    // These are refused in the field itself, which keeps the focus: empty, negative, a fraction,
    // and 13, which exceeds the 12 free pieces.
    for (const char* refused : {"", "-1", "1,5", "13"}) {
        keys.enter(refused);
        EXPECT_EQ(keys.focused(), "Počet vydaných kusů") << refused;
    }
    // 11 passes the limit of 12 free pieces but not that of the variant, so it is refused with a
    // message.
    keys.enter("11");
    keys.expectMessage("Na skladě Brelinda je pouze 10 kusů !");
    confirmCount(3);

    keys.press(Qt::Key_F4);
    // The stock is shown as if this line were not booked: its 3 pieces are counted back in, which
    // gives 10 for the variant, 16 for the store and 16 - 4 = 12 free.
    EXPECT_EQ(keys.field("Zás. varianta (účetně)"), "10");
    EXPECT_EQ(keys.field("Zás. sklad ( účetně )"), "16");
    EXPECT_EQ(keys.field("Zás. sklad  volné"), "12");
    keys.screenshot("issue-line");
    keys.enter("11");
    keys.expectMessage("Na skladě Brelinda je pouze 10 kusů !");
    // Correcting to 0 books the 3 pieces back and leaves the line without value.
    confirmCount(0);
    EXPECT_THAT(journal(), ElementsAre("002|-3", "002|3"));
    EXPECT_EQ(keys.field("Celkem v NC"), "0,00");
}

TEST_F(WarehouseDocuments, WhatCameInCanBeLoweredOnlyWhileTheStoreHoldsIt) {
    writeDocument(deliveries, 4);
    writeDocument(receipts, 4);
    // 10 + 4 + 4 - 16 leaves 2 pieces in the store, so no receipt or delivery can be lowered by
    // more than 2.
    writeDocument(issueSlips, 16);

    openList(receipts);
    keys.press(Qt::Key_F4, 2);
    // The stock without this line's own 4 pieces: 2 - 4 = -2.
    EXPECT_EQ(keys.field("Zás. na skladě (účetně)"), "-2");
    keys.enter("1");
    keys.expectMessage("Na skladě Brelinda je pouze 6 kusů !");
    keys.press(Qt::Key_Escape, 3);

    openList(deliveries);
    keys.press(Qt::Key_F4);
    // Going from 4 to 1 would take away 3 pieces where 2 are left, so the line keeps its 4. Going
    // to 2 takes away exactly 2 and passes.
    correctLine(1);
    keys.expectMessage("Na skladě Brelinda je pouze 2 kusů !");
    EXPECT_EQ(grid.selected("DOK_KUS"), "4");
    correctLine(2);
    EXPECT_EQ(grid.selected("DOK_DPH"), "252,00");
    EXPECT_THAT(journal(), ElementsAre("001|4", "003|4", "002|-16", "001|-2"));
}

// The value is worked out when the quantity is left, so leaving it twice, or leaving it and then
// cancelling, must not add up.
TEST_F(WarehouseDocuments, AReturnIsValuedOnceHoweverOftenItsQuantityIsLeft) {
    startDocument(supplierReturns);
    addLine(2);
    keys.press(Qt::Key_F4);
    keys.enter("5");
    keys.pressButton("Storno");
    keys.press(Qt::Key_F4);
    keys.enter("5");
    // Returns to the quantity, so that it is left a second time before the line is written: 5 x
    // 900 = 4 500 and 5 x 600 = 3 000.
    keys.tabTo("Počet vrácených kusů");
    keys.pressButton("Zapiš");
    EXPECT_EQ(grid.selected("DOK_PCC"), "4 500,00");
    EXPECT_EQ(grid.selected("DOK_NCC"), "3 000,00");

    // A negative return puts a piece back, so its journal row is positive.
    addLine(-1);
    EXPECT_THAT(journal(), ElementsAre("009|-2", "009|-3", "009|1"));
}

TEST_F(WarehouseDocuments, TheMouseCannotSkipTheVariantOrTheQuantity) {
    addItem(database, {.card = "100002", .name = "Podlážka", .stockPrice = 50, .salePrice = 80});
    startDocument(deliveries);
    keys.press(Qt::Key_F2);
    keys.enter(frame);
    keys.type("01");
    // The variant was typed without Enter. The click must not write the line but lead on to the
    // quantity, which is still missing.
    keys.click("Zapiš");
    EXPECT_EQ(keys.focused(), "Počet přijatých kusů");
    keys.type("3");
    keys.click("Karta sort.");
    keys.type("100002");
    keys.click("Zapiš");
    // The card was changed after the quantity, so name and prices must come from the new card: 3 x
    // 50 = 150 and 3 x 80 = 240.
    EXPECT_THAT(grid.selected().toStdString(),
                StartsWith("100002 | 01 | Podlážka | 50,00 | 3 | 150,00 | 80,00 | 240,00"));
}

TEST_F(WarehouseDocuments, AFailedLineIsReportedAndDropped) {
    startDocument(deliveries);
    for (const auto& [table, message] :
         {std::pair("dep0001", "Nepotvrzen zápis do karty"), {"ppd0001", "Osetreni vyjimky"}}) {
        startLine();
        // Set after the line has been started, so that only its writing fails. Reading still
        // works, and the fault ends with the round.
        const Fault fault(database,
                          [&](const QString& sql) { return !sql.startsWith("SELECT") && sql.contains(table); });
        confirmCount(3);
        EXPECT_THAT(keys.takeMessage().toStdString(), StartsWith(message));
        EXPECT_THAT(grid.rows(), IsEmpty());
    }
    // One good line after the two failures: a single journal row and 1 x 600 in the total show
    // that nothing of the failed lines remained.
    addLine(1);
    EXPECT_THAT(journal(), ElementsAre("001|1"));
    EXPECT_EQ(keys.field("Celkem v NC"), "600,00");
}

TEST_F(WarehouseDocuments, EachKindOffersItsOwnTypes) {
    for (const auto& [paper, type] :
         {std::pair(receipts, "Převod z jiného skladu"), {issueSlips, "Převod na jiný sklad"}}) {
        startDocument(paper);
        // An unknown type opens the list of types, which must offer just the one that belongs to
        // this kind of document.
        keys.fill("Typ výdeje", "X\n");
        keys.expectWindow("Typy výdeje");
        EXPECT_THAT(grid.column("TYP_NAC"), ElementsAre(type));
        keys.enter();
        addLine(1);
        keys.press(Qt::Key_F8, 2);
        EXPECT_THAT(printouts.take().text().toStdString(), HasSubstr(type));
        keys.press(Qt::Key_Escape);
    }
}

// Opening and leaving a document must not clear the partner's code merely because its record can
// no longer be looked up.
TEST_F(WarehouseDocuments, ADocumentKeepsAPartnerThatNoLongerExists) {
    writeDocument(issueSlips, 1);
    writeDocument(supplierReturns, 1);
    Prodejny(database).removeAll();
    Dodavatele(database).removeAll();
    for (const auto& [paper, field] : {std::pair(issueSlips, "HLA_ORG"), {supplierReturns, "HLA_ODB"}}) {
        openList(paper);
        keys.press(Qt::Key_F4);
        keys.press(Qt::Key_Escape);
        EXPECT_EQ(keys.field(field), paper.partner);
        keys.press(Qt::Key_Escape);
        EXPECT_EQ(grid.selected(field), paper.partner);
        keys.press(Qt::Key_Escape);
    }
    expectMainWindow();
}
