/*
 * Stores events through the calendar functions and reads them back a week at a time, on both
 * engines. The add() helper returns the event as addEvent left it, with its key, so that a test
 * can later change, compare or delete that same record.
 */
#include "core/Calendar.h"

#include "core/tables/Calendar.h"
#include "support/firm/Firm.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;

struct Calendar : FirmOnBothEngines {
    const QDate monday{2024, 3, 11};

    CalendarEvent add(const QDateTime& start, const QString& title) {
        CalendarEvent event{.start = start, .end = start.addSecs(3600), .title = title, .colour = 65535};
        addEvent(database, event);
        return event;
    }
};

TEST_P(Calendar, ReadsTheEventsOfTheSevenDaysInTheOrderOfTheirStart) {
    // Added out of order and at the edges: midnight on Monday belongs to the week, midnight seven
    // days later does not.
    add(QDateTime(monday.addDays(7), QTime(0, 0)), "next week");
    add(QDateTime(monday.addDays(6), QTime(23, 30)), "Sunday");
    add(QDateTime(monday, QTime(0, 0)), "Monday");
    add(QDateTime(monday.addDays(-1), QTime(23, 59)), "last week");
    add(QDateTime(monday.addDays(2), QTime(9, 0)), "Wednesday");

    EXPECT_THAT(eventsOfWeek(database, monday),
                ElementsAre(Field(&CalendarEvent::title, "Monday"), Field(&CalendarEvent::title, "Wednesday"),
                            Field(&CalendarEvent::title, "Sunday")));
}

TEST_P(Calendar, AnEventComesBackAsItWasStoredUnderAKeyOfItsOwn) {
    const CalendarEvent first = add(QDateTime(monday, QTime(8, 0)), "Lešení na Sever");
    CalendarEvent event = add(QDateTime(monday, QTime(8, 0)), "Vůz");
    EXPECT_EQ(first.key.size(), 36);
    EXPECT_NE(first.key, event.key);

    event.end = QDateTime(monday, QTime(7, 0)); // before the start, as typed
    event.text = "Dva řádky\npopisu";
    event.icon = 3;
    // Three different parts, 1971210 in all, so that a mix-up of their order would change the
    // value.
    event.colour = 10 + 256 * 20 + 65536 * 30;
    event.timeOnly = true;
    event.frame = 2;
    storeEvent(database, event);
    EXPECT_THAT(eventsOfWeek(database, monday), ElementsAre(first, event));

    CalendarEvent unknownFrame = event;
    // A frame of 7 can be stored without an error, but the event reads back with 2.
    unknownFrame.frame = 7;
    storeEvent(database, unknownFrame);
    EXPECT_EQ(eventsOfWeek(database, monday).back().frame, 2);

    deleteEvent(database, first.key);
    EXPECT_THAT(eventsOfWeek(database, monday), ElementsAre(event));
    // Counts the whole table, because eventsOfWeek would not show a row left in another week.
    EXPECT_EQ(Kalendar(database).count(), 1);
}

ON_BOTH_ENGINES(Calendar);

} // namespace
