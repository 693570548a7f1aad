/*
 * Works the calendar window by keys and mouse against a fixed clock and compares the planner on
 * screen with the stored rows. The fixture opens the window at once; tests that put events
 * straight into the table call reopen to have them shown. Items are looked up by title, so titles
 * must differ within a test. The tests cover making items, editing them, the item menu, the icons
 * and the move from week to week.
 */
#include "core/tables/Calendar.h"
#include "platform/ui/ColourDialogs.h"
#include "support/clerk/Clerk.h"
#include "windows/core/Calendar.h"

#include <QAction>
#include <QScreen>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;

/// Stands in for the colour dialog.
struct AnsweredColours : ui::ColourDialogs {
    std::optional<QColor> answer;
    QColor asked;

    std::optional<QColor> choose(const QColor& initial) override {
        // Kept so that a test can see which colour the dialog was offered at first.
        asked = initial;
        return answer;
    }
};

struct CalendarWindow : ClerkTest {
    const QDate today = clock.time.date(); // a Friday, at 10:30
    const QString pastWarning = "Pozor: tato událost probíhá v minulosti";
    AnsweredColours colours;
    Kalendar row{database};

    CalendarWindow() { open(); }

    void open() {
        keys.menu({"Kalendář"});
        keys.expectWindow("Kalendar");
    }

    void reopen() {
        keys.press(Qt::Key_Escape);
        expectMainWindow();
        open();
    }

    // Asked for anew at each use, because reopen closes the window that owned the planner. With
    // another window in front the cast throws.
    ui::Planner& planner() { return dynamic_cast<TKalendar&>(keys.front()).planner(); }

    // The reference points into the planner's own items, so it should not be held across a step
    // that changes them.
    const ui::PlannerItem& item(const QString& title) {
        for (const ui::PlannerItem& each : planner().items())
            if (each.title == title) return each;
        keys.fail("no item \"" + title + '"');
    }

    QAction& menuEntry(const QString& text) {
        for (QAction* action : keys.front().findChildren<QAction*>())
            if (action->text() == text) return *action;
        keys.fail("no menu entry \"" + text + '"');
    }

    /// In the item menu that is open, by keys.
    void choose(const QString& entry) {
        // In the order of the menu, since the position gives the number of Down presses: "Barva
        // pozadí" is at 1 and takes one. The first entry must be the current one when the menu
        // opens.
        const QStringList entries = {"Editace položky", "Barva pozadí", "Zobrazit nadpis", "Smazat z kalendáře"};
        keys.press(Qt::Key_Down, int(entries.indexOf(entry)));
        keys.enter();
    }

    QPoint centreOf(const QString& title) { return planner().itemRect(item(title)).center(); }

    CalendarEvent add(const QDateTime& start, const QString& title) {
        // One hour long. The colour number has red in its lowest byte, so 255 is pure red, and
        // 65535, that is 255 + 255 * 256, is the yellow of new items.
        CalendarEvent event{.start = start, .end = start.addSecs(3600), .title = title, .colour = 255};
        addEvent(database, event);
        return event;
    }

    /// The rows in the order of their start, as "start-end bar".
    QStringList rows() {
        QStringList lines;
        // Sets the order by start, on which the expected lists of the tests rely.
        row.use(row.STM);
        for (const Kalendar& each : db::each(row))
            lines << each.TPL_STM.get().toString("dd.MM. hh:mm") + "-" + each.TPL_ETM.get().toString("hh:mm") + " " +
                         QString::number(each.TPL_BAR.get());
        return lines;
    }
};

TEST_F(CalendarWindow, MakesYellowItemsByInsertAndByARightClickOnTheChosenCells) {
    keys.press(Qt::Key_Insert); // with no cells chosen: at 8:00 today
    keys.press(Qt::Key_Right);
    keys.press(Qt::SHIFT | Qt::Key_Down, 2);
    keys.press(Qt::Key_Insert);
    // The cursor stands at 9:00, the end of the last choice. Four half hours down is 11:00, and
    // widening up by one chooses 10:30 and 11:00, which gives 10:30-11:30.
    keys.press(Qt::Key_Right);
    keys.press(Qt::Key_Down, 4);
    keys.press(Qt::SHIFT | Qt::Key_Up);
    // Cells are given as day and half hour: day 2 is 17.03., and row 21 is 21 * 30 minutes after
    // midnight, 10:30. It lies within the choice, so the whole choice becomes the item.
    keys.rightClick(*planner().viewport(), planner().cellRect(2, 21).center());
    keys.rightClick(*planner().viewport(), planner().cellRect(4, 20).center()); // outside the choice: that cell
    EXPECT_THAT(rows(), ElementsAre("15.03. 08:00-08:30 65535", "16.03. 08:00-09:30 65535", "17.03. 10:30-11:30 65535",
                                    "19.03. 10:00-10:30 65535"));
    EXPECT_EQ(planner().items().size(), 4U);
    EXPECT_EQ(planner().chosenItem()->start, QDateTime(today.addDays(4), QTime(10, 0)));
}

TEST_F(CalendarWindow, TheFirstWideningStartsFromTheCellOfTheCursor) {
    keys.press(Qt::SHIFT | Qt::Key_Down, 2);
    // The cursor starts at 8:00, and two steps down make three cells, so the item ends at 9:30.
    keys.press(Qt::Key_Insert);
    EXPECT_THAT(rows(), ElementsAre("15.03. 08:00-09:30 65535"));
}

TEST_F(CalendarWindow, TheEditorWarnsOfThePastAndStoresWhatIsTypedOnTheChosenDay) {
    // The clock stands at 10:30. The third case is later than that by the hour but lies on the day
    // before, so date and time have to be compared together.
    const struct {
        QDateTime start;
        bool isPast;
    } cases[] = {
        {QDateTime(today, QTime(9, 0)), true},
        {QDateTime(today, QTime(11, 0)), false},
        {QDateTime(today.addDays(-1), QTime(12, 0)), true},
    };
    for (const auto& each : cases) {
        const CalendarEvent event = add(each.start, "Vůz");
        reopen();
        // The planner starts with today, so yesterday is seen only after going a week back.
        if (each.start.date() < today) keys.press(Qt::CTRL | Qt::Key_Left);
        keys.doubleClick(*planner().viewport(), centreOf("Vůz"));
        keys.expectWindow("Editace položky kalendáře");
        EXPECT_EQ(keys.shows(pastWarning), each.isPast) << each.start.toString();
        const QRect screen = keys.front().screen()->availableGeometry();
        EXPECT_LE((keys.front().frameGeometry().center() - screen.center()).manhattanLength(), 20);
        keys.press(Qt::Key_Escape);
        // The next pass adds an item with the same title, and centreOf would find this one first.
        deleteEvent(database, event.key);
    }

    add(QDateTime(today, QTime(11, 0)), "Vůz");
    reopen();
    // From 8:00, six half hours down.
    keys.press(Qt::Key_Down, 6); // onto the item at 11:00
    keys.enter();
    keys.expectWindow("Editace položky kalendáře");
    keys.enter("14:00");
    keys.enter("12:00"); // before the start, and stored so
    keys.press(Qt::Key_Down, 2);
    keys.enter();
    keys.enter("Stavba Sever");
    // Enter makes a new line in this field, so Tab is needed to leave it.
    keys.type("Lešení\n40 rámů\t");
    keys.enter("20.03.2024");
    EXPECT_EQ(keys.focused(), "Zapiš");
    keys.screenshot("calendar-item");
    keys.enter();
    keys.expectWindow("Kalendar");

    ASSERT_TRUE(row.first());
    // The new date applies to the start and the end alike, while the hours stay as typed.
    EXPECT_EQ(row.TPL_STM.get(), QDateTime(QDate(2024, 3, 20), QTime(14, 0)));
    EXPECT_EQ(row.TPL_ETM.get(), QDateTime(QDate(2024, 3, 20), QTime(12, 0)));
    EXPECT_EQ(row.TPL_HLA.get(), "Stavba Sever");
    EXPECT_EQ(row.TPL_POZ.get(), "Lešení\n40 rámů");
    EXPECT_EQ(row.TPL_RAM.get(), 2);
    EXPECT_EQ(row.TPL_BAR.get(), 255);
}

TEST_F(CalendarWindow, TheItemMenuAndTheIconChangeTheItemAtOnceAndAReopenedWindowShowsThem) {
    add(QDateTime(today, QTime(9, 0)), "Vůz");
    CalendarEvent repair = add(QDateTime(today.addDays(1), QTime(10, 0)), "Oprava");
    repair.icon = 3;
    storeEvent(database, repair);
    add(QDateTime(today.addDays(2), QTime(10, 0)), "Pryč");
    add(QDateTime(today.addDays(3), QTime(10, 0)), "Smazat");
    reopen();

    colours.answer = QColor(10, 20, 30);
    keys.rightClick(*planner().viewport(), centreOf("Vůz"));
    choose("Barva pozadí");
    EXPECT_EQ(colours.asked, QColor(Qt::red));
    keys.rightClick(*planner().viewport(), centreOf("Vůz"));
    // Ticked means that the title is shown; choosing the entry takes the tick away, and the item
    // then reads as timeOnly below.
    EXPECT_TRUE(menuEntry("Zobrazit nadpis").isChecked());
    choose("Zobrazit nadpis");

    // A click on the icon moves it on by one and, after 3, back to 0. Space does the same for the
    // item just clicked.
    keys.click(*planner().viewport(), planner().iconRect(item("Oprava")).center());
    EXPECT_EQ(item("Oprava").icon, 0);
    keys.press(Qt::Key_Space);
    EXPECT_EQ(item("Oprava").icon, 1);

    keys.click(*planner().viewport(), centreOf("Pryč"));
    keys.press(Qt::Key_Delete);
    keys.click(*planner().viewport(), centreOf("Smazat"));
    keys.press(Qt::Key_Menu);
    choose("Smazat z kalendáře");
    keys.screenshot("calendar");

    reopen();
    EXPECT_THAT(planner().items(),
                ElementsAre(Field(&ui::PlannerItem::title, "Vůz"), Field(&ui::PlannerItem::title, "Oprava")));
    EXPECT_EQ(item("Vůz").colour, QColor(10, 20, 30));
    EXPECT_TRUE(item("Vůz").timeOnly);
    EXPECT_EQ(item("Oprava").icon, 1);
    EXPECT_FALSE(item("Oprava").timeOnly);
    EXPECT_EQ(Kalendar(database).count(), 2);
}

TEST_F(CalendarWindow, EachItemShowsTheDrawingOfItsIcon) {
    add(QDateTime(today, QTime(9, 0)), "Vůz");
    CalendarEvent flag = add(QDateTime(today.addDays(1), QTime(10, 0)), "Prapor");
    flag.icon = 3;
    storeEvent(database, flag);
    reopen();

    // The whole board is drawn once and then searched within the icon's rectangle. A single pixel
    // of exactly the given colour is enough, so each colour must belong to one drawing alone.
    const QImage board = planner().viewport()->grab().toImage();
    const auto shows = [&](const QString& title, const QColor& colour) {
        const QRect place = planner().iconRect(item(title));
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (board.pixelColor(x, y) == colour) return true;
        return false;
    };
    const QColor lorry("#3d6fb6"), flagCloth("#2e9a48");
    EXPECT_TRUE(shows("Vůz", lorry));
    EXPECT_FALSE(shows("Vůz", flagCloth));
    EXPECT_TRUE(shows("Prapor", flagCloth));
}

TEST_F(CalendarWindow, AWeekForwardAndBackRewritesTheHeaders) {
    EXPECT_THAT(planner().headers(), ElementsAre("pá 15.03.2024", "so 16.03.2024", "ne 17.03.2024", "po 18.03.2024",
                                                 "út 19.03.2024", "st 20.03.2024", "čt 21.03.2024"));
    // A step is seven days from the first day shown, not from a Monday: the 15th leads to the
    // 22nd, and two steps back from there to the 8th.
    keys.press(Qt::CTRL | Qt::Key_Right);
    EXPECT_EQ(planner().headers().front(), "pá 22.03.2024");
    EXPECT_EQ(planner().headers().back(), "čt 28.03.2024");
    keys.press(Qt::CTRL | Qt::Key_Left, 2);
    EXPECT_EQ(planner().headers().front(), "pá 08.03.2024");
    EXPECT_EQ(planner().headers().back(), "čt 14.03.2024");
}

} // namespace
