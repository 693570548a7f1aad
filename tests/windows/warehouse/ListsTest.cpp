/*
 * Checks how the lists of warehouse documents behave around the documents themselves: which rights
 * open what, where windows appear, how a search moves, how totals are rebuilt, and how an issue
 * slip is exported. The shared fixture tells whether a key opened a document by comparing the
 * front window before and after it. Tests that need several documents write them first and then
 * open the list, which starts at the latest one. The export tests answer the file dialog
 * themselves and look at the file on disk.
 */
#include "windows/warehouse/Storekeeper.h"

#include "core/tables/Stock.h"
#include "platform/files/Files.h"
#include "platform/text/Error.h"

using testing::ElementsAre;
using testing::HasSubstr;

struct WarehouseLists : Storekeeper {
    /// Whether the key opens a document, which is closed again.
    bool opensDocument(Qt::Key key) {
        const QWidget* list = &keys.front();
        keys.press(key);
        const bool opened = &keys.front() != list;
        if (opened) keys.press(Qt::Key_Escape);
        return opened;
    }

    // The documents are numbered in the order of the partners, so the first partner gets
    // 0000000001. The list is left open.
    void writeForPartners(const Paper& paper, const QStringList& partners) {
        for (const QString& partner : partners)
            writeDocument({paper.menuItem, partner}, 1);
        openList(paper);
    }
};

TEST_F(WarehouseLists, TodaysAndOlderDocumentsNeedTheirOwnRights) {
    const std::tuple<Paper, Right, Right> pairs[] = {
        {deliveries, Right::Deliveries, Right::OlderDeliveries},
        {supplierReturns, Right::SupplierReturns, Right::OlderSupplierReturns},
        {issueSlips, Right::IssueSlips, Right::OlderIssueSlips},
        {receipts, Right::Receipts, Right::OlderReceipts}};
    for (const auto& [paper, today, older] : pairs) {
        SCOPED_TRACE(paper.menuItem.toStdString());
        writeDocument(paper, 1);
        // Moves on by a day, so the first document becomes an older one and the second is today's.
        // The list opens at today's, and Up leads to the older one.
        clock.time = clock.time.addDays(1);
        writeDocument(paper, 1);

        denyRight(station, today);
        openList(paper);
        EXPECT_FALSE(opensDocument(Qt::Key_F2));
        EXPECT_FALSE(opensDocument(Qt::Key_F4));
        EXPECT_FALSE(keys.isEnabled("F4 Oprava"));
        keys.press(Qt::Key_Up);
        EXPECT_TRUE(opensDocument(Qt::Key_F4));
        keys.press(Qt::Key_Escape);

        // The first denial stays in force. The older document, which could still be opened above,
        // must now stay closed as well.
        denyRight(station, older);
        openList(paper);
        keys.press(Qt::Key_Up);
        EXPECT_FALSE(opensDocument(Qt::Key_F4));
        keys.press(Qt::Key_Escape);
    }
}

TEST_F(WarehouseLists, AltReachesTheMenusAndEscLeavesOnlyThem) {
    openList(deliveries);
    // While the menu is open it takes the keys: F5 does not reach the list, and both Esc are used
    // up in leaving the menu, so the list stays.
    keys.press(Qt::ALT | Qt::Key_S);
    keys.press(Qt::Key_F5);
    keys.press(Qt::Key_Escape, 2);
    keys.expectWindow("Přehled příjmů od dodavatelů");

    keys.press(Qt::ALT | Qt::Key_S);
    keys.enter();
    keys.expectWindow("Sestava přehledu dokladů");
}

TEST_F(WarehouseLists, ADocumentOpensAtItsOwnPlaceBesideTheList) {
    // Deliveries and returns to suppliers open a little further left than the documents between units.
    const std::pair<Paper, QPoint> places[] = {
        {deliveries, {30, 40}}, {supplierReturns, {30, 40}}, {issueSlips, {35, 40}}, {receipts, {35, 40}}};
    for (const auto& [paper, place] : places) {
        SCOPED_TRACE(paper.menuItem.toStdString());
        writeDocument(paper, 1);
        openList(paper);
        keys.front().move(0, 0); // where the wide window fits on the small screen of the tests
        // A new document and an existing one must open at the same place.
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F4}) {
            keys.press(key);
            EXPECT_EQ(keys.front().pos(), place);
            keys.press(Qt::Key_Escape);
        }
        keys.press(Qt::Key_Escape);
    }
}

TEST_F(WarehouseLists, TheOverviewOpensBesideTheList) {
    const std::tuple<Paper, QString, QPoint> places[] = {{issueSlips, "Přehled výdejek", {130, 70}},
                                                         {receipts, "Přehled příjemek", {130, 70}},
                                                         {deliveries, "Sestava dodávek", {130, 50}}};
    for (const auto& [paper, overview, place] : places) {
        SCOPED_TRACE(paper.menuItem.toStdString());
        openList(paper);
        keys.front().move(0, 0);
        keys.menu({"Sestavy", overview});
        EXPECT_EQ(keys.front().pos(), place);
        // One Esc closes the overview, the other the list.
        keys.press(Qt::Key_Escape, 2);
    }
}

TEST_F(WarehouseLists, ANewDeliveryNeedsASecondRight) {
    // Deliveries need this right besides the one for today's documents, which is not denied here.
    denyRight(station, Right::NewDelivery);
    openList(deliveries);
    EXPECT_FALSE(opensDocument(Qt::Key_F2));
}

TEST_F(WarehouseLists, OnlyDeliveriesAreSearchedByTheWholeName) {
    addSupplier(database, {.code = "000004", .name = "Železárny"});
    // The new supplier gets document 1 and the usual one document 2, so the order by name differs
    // from the order by number.
    writeForPartners(deliveries, {"000004", "000003"});
    // Part of a name does not lead to "Železárny" among deliveries; the full name does.
    search(1, "Žel");
    EXPECT_EQ(grid.selected("HLA_NAC"), "Ocel Kladno");
    search(1, "Železárny");
    EXPECT_EQ(grid.selected("HLA_DO1"), firstNumber);
    EXPECT_THAT(grid.column("HLA_NAC"), ElementsAre("Ocel Kladno", "Železárny"));
    keys.press(Qt::Key_Escape);

    writeForPartners(supplierReturns, {"000004", "000003"});
    // Returns to suppliers are found by the beginning of the name, and the case of the letters
    // does not matter.
    search(1, "žel");
    EXPECT_EQ(grid.selected("HLA_DO1"), firstNumber);
    keys.press(Qt::Key_Escape);

    // A reopened list forgets the search and stands at the latest document again.
    openList(supplierReturns);
    EXPECT_EQ(grid.selected("HLA_DO1"), "0000000002");
}

TEST_F(WarehouseLists, ADeliverysTotalsAreRebuiltFromTheJournal) {
    writeDocument(deliveries, 2);
    // Spoils the stored total while the journal still holds 2 pieces, from which 2 x 600 = 1 200
    // must be restored.
    overwrite(dataPujc.ffDodavkyPujc.HLA_NCA, 1.0);
    openList(deliveries);
    keys.press(Qt::CTRL | Qt::Key_F12);
    keys.expectMessage("Hlavička dokladu rekonstruována");
    EXPECT_EQ(grid.selected("HLA_NCA"), "1 200,00");
}

struct IssueSlipExport : WarehouseLists {
    AnsweredFileDialogs fileDialogs;
    const QString path = folder() + "/Vydejka.xml";

    // F9 opens a menu here, and Enter takes the entry it stands on.
    void exportFromList() {
        keys.press(Qt::Key_F9);
        keys.enter();
    }
};

TEST_F(IssueSlipExport, WritesTheCurrentSlipFromTheF9MenuAndNothingWhenCancelled) {
    writeDocument(issueSlips, 3);
    openList(issueSlips);
    // No answer has been set yet, which counts as a cancelled dialog.
    exportFromList();
    EXPECT_FALSE(QFile::exists(path));

    fileDialogs.answer = path;
    exportFromList();
    keys.expectWindow("Přehled výdejek na jiný sklad - odtížení skladu");
    // The dialog proposes the number of the slip as the file name.
    EXPECT_EQ(fileDialogs.asked.start, firstNumber);
    const std::string written = files::read(path).toStdString();
    EXPECT_THAT(written, HasSubstr(R"(<HLAVICKA DOKLAD="0000000001" VYSTAVENO=")"));
    EXPECT_THAT(written, HasSubstr(R"(STOCK_DESTINATION="0002")"));
    EXPECT_THAT(written, HasSubstr(R"(KARTA="100001" VARIANTA="01")"));
    // The count is positive in the file although the journal books an issue as a negative one.
    EXPECT_THAT(written, HasSubstr(R"(KUSY="3">)"));
}

TEST_F(IssueSlipExport, AFailureIsShownAndLeavesTheEarlierFileWhole) {
    writeDocument(issueSlips, 1);
    openList(issueSlips);
    // The folder "chybi" does not exist, so the file cannot be created.
    fileDialogs.answer = folder() + "/chybi/Vydejka.xml";
    exportFromList();
    EXPECT_THAT(keys.takeMessage().toStdString(), HasSubstr("nelze zapsat"));
    EXPECT_FALSE(QFile::exists(*fileDialogs.answer));

    files::replace(path, "earlier");
    fileDialogs.answer = path;
    const QString journal = "FROM \"" + DenikPujc(database).name() + '"';
    // Fails the statements that read from the journal, so the export breaks off once it needs the
    // lines. An export that had emptied the target before that would lose the earlier file.
    database.setStatementHook([&journal](const QString& sql) {
        if (sql.contains(journal)) throw Error("Databáze neodpovídá.");
    });
    exportFromList();
    keys.expectMessage("Databáze neodpovídá.");
    // The hook refers to the local string above, so it has to be removed before the test ends.
    database.setStatementHook({});
    EXPECT_EQ(files::read(path), "earlier");
    keys.expectWindow("Přehled výdejek na jiný sklad - odtížení skladu");
}
