/*
 * Runs a list window over a scratch SQLite table and checks that grid, table cursor and database
 * stay in step. The list shares one Orders object with the test: keys and mouse move its cursor,
 * and moves made through that object show in the grid. Rows written through a second Orders object
 * play the part of another user. Search builds on the same fixture with 300 rows and checks where
 * the search dialog leaves the cursor and which index is then in use.
 */
#include "platform/db/Transaction.h"
#include "platform/text/Strings.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListWindow.h"
#include "platform/ui/SearchDialog.h"
#include "support/ScratchDatabase.h"
#include "support/keys/GridReader.h"

#include <QHeaderView>
#include <QScrollBar>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Orders : db::Table {
    explicit Orders(db::Database& database) : Table(database, "orders") {}

    db::Text number{this, "number", 5, "Číslo"};
    db::Text name{this, "name", 30, "Název"};
    db::Date day{this, "day", "Datum"};
    db::Number price{this, "price", "Cena", "#,##0.00"};

    db::Index byNumber{this, "number", {number}};
    db::Index byName{this, "name", {name}, db::CzechOrder};
    db::Index byDay{this, "day", {day}};
    db::Index byPrice{this, "price", {price}};
};

/// Lets a test declare the list's parts.
struct OrderList : ui::ListWindow {
    explicit OrderList(Orders& order) : ListWindow(nullptr, "Zakázky") {
        columns({order.number, ui::wide(order.name), ui::titled(order.day, "Den"), order.price});
        navigator();
    }

    using ListWindow::closingMenu, ListWindow::command, ListWindow::details, ListWindow::dropDown, ListWindow::menu,
        ListWindow::onOpenRow, ListWindow::rowCommand, ListWindow::statusBar;
};

struct List : testing::Test {
    static constexpr int firstNumber = 10001;

    List() {
        // The table has to exist and the database to be open before an index is used and the list
        // is built on it, which is why the list is an optional filled last.
        db::createDatabase(scratch.settings(), [](db::Database& made) { Orders(made).create(); });
        database.open(scratch.settings());
        order.use(order.byNumber);
        list.emplace(order);
    }

    void addOrders(int count) {
        db::Transaction transaction(database);
        // A second table object does the writing, so the cursor of the one behind the list isn't
        // used for it.
        Orders added(database);
        for (int i = 0; i < count; ++i) {
            added.append();
            added.number = QString::number(firstNumber + i);
            // Names count down while numbers, days and prices go up: of 300 orders, 10001 is
            // "Stavba 300" and 10300 is "Stavba 001". Sorting by name thus reverses the rows.
            added.name = "Stavba " + text::zeroPadded(count - i, 3);
            added.day = QDate(2024, 1, 1).addDays(i);
            added.price = 1000.5 * (i + 1);
            added.post();
        }
        transaction.commit();
    }

    void open() {
        // run() ends only when the window closes, so isConfirmed has no meaning before that.
        keys.start([this] { isConfirmed = list->run(); });
    }

    QString selectedNumber() { return grid.selected("Číslo"); }

    ScratchDatabase scratch{db::Engine::SQLite};
    db::Database database;
    Orders order{database};
    bool isConfirmed = false;
    QStringList done;
    std::optional<OrderList> list;
    Keyboard keys;
    GridReader grid{keys};
};

TEST_F(List, KeysMouseAndScrollBarMoveTheCursor) {
    addOrders(300);
    order.last();
    open();
    EXPECT_THAT(grid.titles(), ElementsAre("Číslo", "Název", "Den", "Cena"));
    EXPECT_EQ(grid.selected(), "10300 | Stavba 001 | 26.10.2024 | " + order.price.displayText());
    const int page = int(grid.rows().size());
    // The cursor was on the last row before opening, so the page is filled above it and the
    // selection sits on its bottom line.
    EXPECT_EQ(grid.grid().selectedLine(), page - 1);

    // Down on the last row does nothing, so two steps up lead from 10300 to 10298.
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Up, 2);
    EXPECT_EQ(order.number, "10298");
    keys.press(Qt::Key_PageUp);
    EXPECT_EQ(order.number, QString::number(10298 - page));
    // A page up changes the rows but keeps the selection on the same line of the window.
    EXPECT_EQ(grid.grid().selectedLine(), page - 3);

    keys.press(Qt::Key_Home);
    keys.press(Qt::Key_Down, page);
    EXPECT_EQ(grid.column("Číslo").first(), "10002") << "scrolled by one row";
    grid.click("10005");
    EXPECT_EQ(order.number, "10005");

    QScrollBar& bar = *grid.grid().verticalScrollBar();
    keys.start([&] { bar.triggerAction(QScrollBar::SliderSingleStepAdd); });
    // The scroll bar moves the cursor, not just the view: one step goes from 10005 to 10006.
    EXPECT_EQ(order.number, "10006");
    keys.start([&] { bar.triggerAction(QScrollBar::SliderToMaximum); });
    EXPECT_EQ(order.number, "10300");
}

TEST_F(List, AGridWithoutTitlesStartsItsRowsAtTheTop) {
    addOrders(3);
    order.first();
    list->grid().hideTitles();
    open();
    const ui::Grid& shown = grid.grid();
    EXPECT_EQ(shown.viewport()->geometry().top(), shown.frameWidth());
    EXPECT_FALSE(shown.findChild<QHeaderView*>()->isVisible());
    grid.click("10002");
    EXPECT_EQ(order.number, "10002");
}

TEST_F(List, FollowsItsCursorAndTheWritesOfOthers) {
    addOrders(3);
    open();
    // Searching through another index also changes the order of the rows, which the open list must
    // follow.
    order.findNearest(order.byName, QString("Stavba 002"));
    EXPECT_THAT(grid.column("Číslo"), ElementsAre("10003", "10002", "10001"));
    EXPECT_EQ(selectedNumber(), "10002");

    Orders other(database);
    other.find(other.byNumber, QString("10002"));
    other.remove();
    EXPECT_THAT(grid.column("Číslo"), ElementsAre("10003", "10001"));
    // The selected row was deleted, so the test asks only that grid and cursor agree on the new
    // one.
    EXPECT_EQ(selectedNumber(), order.number.get());

    order.setRange(order.byNumber, QString("99999"));
    EXPECT_THAT(grid.rows(), IsEmpty());
    other.append();
    other.number = "99999";
    other.post();
    // The range was empty until the new row fell into it, and the cursor must then land on that
    // row.
    EXPECT_EQ(selectedNumber(), "99999");
}

TEST_F(List, ShowsARowInEditInItsPlaceAndDoesNotLeaveIt) {
    addOrders(3);
    open();
    order.edit();
    order.number = "20000";
    keys.press(Qt::Key_Down);
    // Down is ignored during the edit, and the row keeps its place with the new number. Posting
    // moves it to where the index puts it.
    EXPECT_THAT(grid.column("Číslo"), ElementsAre("20000", "10002", "10003"));
    order.post();
    EXPECT_THAT(grid.column("Číslo"), ElementsAre("10002", "10003", "20000"));

    order.append();
    order.number = "00001";
    // The unposted row stands below the current one although "00001" sorts first; cancelling
    // returns to the row before it.
    EXPECT_THAT(grid.column("Číslo"), ElementsAre("10002", "10003", "20000", "00001"));
    EXPECT_EQ(selectedNumber(), "00001");
    order.cancel();
    EXPECT_EQ(selectedNumber(), "20000");
}

TEST_F(List, AsksNothingOfTheDatabaseWhilePaintingOrInATransaction) {
    addOrders(3);
    open();
    db::Transaction transaction(database);
    // The deletion is not yet committed, so the grid must go on showing the three rows it already
    // holds, without a query.
    order.remove();
    int statements = 0;
    database.setStatementHook([&](const QString&) { ++statements; });
    list->grab();
    EXPECT_EQ(grid.rows().size(), 3);
    EXPECT_EQ(statements, 0);

    // The hook is removed first because the reload after the commit does run statements.
    database.setStatementHook({});
    transaction.commit();
    EXPECT_EQ(grid.rows().size(), 2);
}

TEST_F(List, ColoursEachRowByItsOwnFields) {
    addOrders(3);
    // The callback reads the fields of order, which stand for the row being coloured. Prices are
    // 1000.5, 2001 and 3001.5, so only the third is red.
    list->grid().colourRows([this] { return ui::RowColours{order.price > 2500 ? Qt::red : QColor()}; });
    open();
    EXPECT_FALSE(grid.grid().lines()[1].colours.text.isValid());
    EXPECT_EQ(grid.grid().lines()[2].colours.text, Qt::red);
}

TEST_F(List, RowCommandsNeedARowAndFollowTheirConditions) {
    ui::Command& add = list->command("F2 Nový", Qt::Key_F2, [this] { addOrders(40); });
    ui::Command& edit = list->rowCommand("F4 Oprava", Qt::Key_F4, [this] { done << order.number; });
    edit.onlyIf([this] { return order.number != "10002"; });
    list->dropDown("F9 Export", Qt::Key_F9, {{"Do souboru", [this] { done << "export"; }}});
    list->closingMenu();
    // The menu entries refer to the same commands as the buttons and keys, so conditions apply to
    // all of them.
    list->menu("Doklady", {{"Nový doklad", add}, {"Oprava Dokladu", edit}});
    list->details().display("Stavba", order.name);
    list->statusBar();
    open();
    // The table is still empty, so the row command does nothing and logs nothing.
    keys.press(Qt::Key_F4);
    EXPECT_FALSE(keys.isEnabled("F4 Oprava"));

    keys.click("F2 Nový");
    keys.menu({"Doklady", "Oprava Dokladu"});
    keys.press(Qt::Key_Down);
    keys.screenshot("list");
    EXPECT_FALSE(keys.isEnabled("F4 Oprava"));
    // The cursor is on 10002, which the condition excludes; hence the log goes from 10001 straight
    // to 10003.
    keys.press(Qt::Key_F4);
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_F4);
    keys.press(Qt::Key_F9);
    keys.press(Qt::Key_Return);
    EXPECT_THAT(done, ElementsAre("10001", "10003", "export"));

    keys.menu({"Konec"});
    keys.expectNoWindow();
}

TEST_F(List, AFailedCommandLeavesNoHalfMadeRow) {
    list->command(Qt::Key_F2, [this] {
        order.append();
        throw Error("Nelze");
    });
    open();
    keys.press(Qt::Key_F2);
    keys.expectMessage("Nelze");
    // The error leaves the command after append(), and the list has to cancel the begun row
    // itself.
    EXPECT_FALSE(order.isEditing());
    EXPECT_THAT(grid.rows(), IsEmpty());
}

TEST_F(List, EnterAndDoubleClickChooseOnlyInAPicker) {
    addOrders(3);
    list->onOpenRow([this] { done << order.number; });
    open();
    keys.press(Qt::Key_Return);
    grid.doubleClick("10002");
    EXPECT_THAT(done, ElementsAre("10001", "10002"));

    // From now on opening a row confirms the window instead of leaving it open.
    list->setChoosing(true);
    grid.doubleClick("10003");
    keys.expectNoWindow();
    EXPECT_TRUE(isConfirmed);
    EXPECT_EQ(order.number, "10003");
}

TEST_F(List, ControlDeleteAsksFirstAndOnlyWhereAllowed) {
    addOrders(2);
    open();
    // Without allowDelete() the key does nothing, so no question has to be answered here.
    keys.press(Qt::CTRL | Qt::Key_Delete);
    grid.grid().allowDelete();
    for (const char* answer : {"Ne", "Ano"}) {
        keys.press(Qt::CTRL | Qt::Key_Delete);
        keys.answer("Delete record?", answer);
    }
    EXPECT_THAT(grid.column("Číslo"), ElementsAre("10002"));
}

struct Search : List {
    Search() { addOrders(300); }

    /// Opens the dialog on order 10234 and goes to the text.
    void begin(int way, ui::EnterInText enter = ui::EnterInText::Searches) {
        // Puts the cursor back to the same order each time, because completing a number and a
        // search without a result both depend on it.
        order.find(order.byNumber, QString("10234"));
        keys.start([this, enter] {
            const std::vector<ui::SearchBy> ways{{"Hledej číslo", order.byNumber, ui::Match::CompletedNumber},
                                                 {"Hledej název", order.byName},
                                                 {"Hledej přesný název", order.byName, ui::Match::Exact},
                                                 {"Hledej datum", order.byDay},
                                                 {"Hledej cenu", order.byPrice}};
            ui::SearchDialog(nullptr, ways, enter).run();
        });
        keys.press(Qt::Key_Down, way);
        keys.press(Qt::Key_Return);
    }
};

TEST_F(Search, MovesTheCursorAndLeavesItInTheOrderSearched) {
    const struct {
        int way;
        QString typed;
        QString found;
        const db::Index& order;
    } cases[] = {
        {0, "57", "10257", order.byNumber},      {0, "20000", "10300", order.byNumber},
        {1, " stavba 1", "10201", order.byName}, {1, "", "10300", order.byName},
        {2, "Stavba 1", "10234", order.byName},  {2, "Stavba 001", "10300", order.byName},
        {3, "5.1.2024", "10005", order.byDay},   {4, "2001,5", "10003", order.byPrice},
    };
    for (const auto& search : cases) {
        begin(search.way);
        keys.enter(search.typed);
        keys.expectNoWindow();
        EXPECT_EQ(order.number.get(), search.found) << search.typed.toStdString();
        EXPECT_EQ(order.currentIndex(), &search.order);
    }
}

TEST_F(Search, EnterInTheTextMayStayOrOnlyMoveOn) {
    begin(0, ui::EnterInText::SearchesAndStays);
    EXPECT_FALSE(keys.isEnabled("Hledej"));
    keys.enter("1");
    keys.screenshot("search");
    // The digit 1 replaces the last one of 10234, and the dialog is still open, so Escape is
    // needed to close it.
    EXPECT_EQ(order.number, "10231");
    keys.press(Qt::Key_Escape);

    begin(0, ui::EnterInText::MovesOn);
    keys.enter("2");
    EXPECT_EQ(order.number, "10234");
    // The first Enter only left the text; this one presses the search button, which completes 2 to
    // 10232 and closes the dialog.
    keys.press(Qt::Key_Return);
    keys.expectNoWindow();
    EXPECT_EQ(order.number, "10232");
}

} // namespace
