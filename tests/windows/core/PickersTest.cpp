/*
 * Opens list windows over the main window, works them by keys and clicks, and checks the grid, the
 * data and the returned choice. The fixture starts a list inside keys.start, the test then presses
 * keys in the open window, and the result reaches isChosen when the list closes. Rows are prepared
 * through the table classes before the list opens. Deleting goes through the confirmation
 * question, so a test sees either a shorter grid or a message of refusal.
 */
#include "windows/core/Pickers.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"
#include "windows/core/Overview.h"
#include "windows/core/WarehousePicker.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct Pickers : ClerkTest {
    template <class List>
    void pickFrom() {
        // The assignment happens when choose() returns, so isChosen keeps its former value while
        // the list is still open.
        keys.start([this] { isChosen = List(&mainWindow).choose(); });
    }

    void deleteRow() {
        keys.press(Qt::CTRL | Qt::Key_Delete);
        keys.answer("Delete record?", "Ano");
    }

    bool isChosen = false;
    GridReader grid{keys};
};

TEST_F(Pickers, ATypeListFromTheMenuOnlyShows) {
    TypOdberatele type(database);
    type.append();
    type.ESK_SKU = "STA";
    type.post();

    keys.menu({"Číselníky", "Typ odběratele"});
    // None of these four inputs may close this list or open something over it: the same window is
    // expected after them.
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_F2);
    keys.press(Qt::CTRL | Qt::Key_Delete);
    grid.doubleClick("STA");
    keys.expectWindow("Přehled typů odběretelů");
    keys.screenshot("types");
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

TEST_F(Pickers, PaymentFormsCanBeDeletedAndAnEmptyListStillChooses) {
    pickFrom<TPrehledFormaUhrady>();
    keys.screenshot("payment-forms");
    // Each pass must shorten the grid, since only an empty one ends the loop.
    while (!grid.rows().isEmpty())
        deleteRow();
    keys.press(Qt::Key_Return);
    EXPECT_TRUE(isChosen);
    EXPECT_EQ(data.ffFormaUhrady.FUH_FUH, "");
}

TEST_F(Pickers, AUnitIsDeletedOnlyWhenNoDocumentNamesIt) {
    addUnit(database, {.code = "0002"});
    VydejkyPujc slips(database);
    PrijemkyPujc receipts(database);
    pickFrom<TPrehledPobocek>();
    grid.select("0002");
    keys.screenshot("units");

    for (TransferHeader* document : std::initializer_list<TransferHeader*>{&slips, &receipts}) {
        document->append();
        document->HLA_ORG = "0002";
        document->post();
        deleteRow();
        keys.expectMessage("Jednotku 0002 nelze smazat, odkazují na ni doklady.");
        // Removing the document leaves the other table as the only possible reason for the second
        // refusal, and no reason at all for the deletion after the loop.
        document->remove();
    }
    deleteRow();
    EXPECT_THAT(grid.column("ORG_KOD"), Not(Contains("0002")));
}

TEST_F(Pickers, OnlyLocalWarehousesAreOfferedInTheirOwnOrder) {
    Prodejny unit(database);
    unit.removeAll();
    for (const auto& [code, order, isLocal] : {std::tuple{"0002", 9, true}, {"0003", 1, false}, {"0004", 5, true}}) {
        unit.append();
        unit.ORG_KOD = code;
        unit.ORG_POR = order;
        unit.ORG_LOK = isLocal;
        unit.post();
    }
    pickFrom<TPrehledVyberSkladu>();
    // "0003" has the lowest order, 1, but is not local and drops out; "0004" with 5 then precedes
    // "0002" with 9, against both code and insertion order.
    EXPECT_THAT(grid.column("ORG_KOD"), ElementsAre("0004", "0002"));
}

struct ItemOverview : Overview {
    explicit ItemOverview(QWidget* owner) : Overview(owner, "Sortiment") {
        columns({Data->ffSortiment.SOR_KAV, Data->ffSortiment.SOR_NAC});
        rememberSize(WindowSize::PrsWidth, WindowSize::PrsHeight);
        placeAt({40, 50, ui::Anchor::Screen});
    }
};

TEST_F(Pickers, AnOverviewRecordsItsPositionAndRemembersItsSize) {
    pickFrom<ItemOverview>();
    EXPECT_EQ(keys.front().size(), QSize(592, 223));
    EXPECT_EQ(data.listPosition, keys.front().pos());
    keys.front().resize(500, 400);
    keys.press(Qt::Key_Escape);

    // This is a new window object, so the 500 x 400 has to come from what the first one stored on
    // closing.
    pickFrom<ItemOverview>();
    EXPECT_EQ(keys.front().size(), QSize(500, 400));
}

} // namespace
