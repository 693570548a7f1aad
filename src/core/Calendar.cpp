/*
 * Keeps the calendar's events in their table and hands them out as plain CalendarEvent values,
 * which hold no cursor. Reading and writing each go through one function that pairs the fields, so
 * a new field has to be added to both. Events are found again by the key that addEvent() gives
 * them.
 */
#include "core/Calendar.h"

#include "core/tables/Calendar.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"

#include <QUuid>

namespace {

constexpr int frames = 4;

CalendarEvent read(const Kalendar& row) {
    return {.key = row.TPL_KEY,
            .start = row.TPL_STM,
            .end = row.TPL_ETM,
            .title = row.TPL_HLA,
            .text = row.TPL_POZ,
            .icon = int(row.TPL_IMG.get()),
            .colour = int(row.TPL_BAR.get()),
            .timeOnly = row.TPL_CAP,
            .frame = int(row.TPL_RAM.get())};
}

// Expects a row already appended or locked for update, and posts it.
void write(Kalendar& row, const CalendarEvent& event) {
    row.TPL_STM = event.start;
    row.TPL_ETM = event.end;
    row.TPL_HLA = event.title;
    row.TPL_POZ = event.text;
    row.TPL_IMG = event.icon;
    row.TPL_BAR = event.colour;
    row.TPL_CAP = event.timeOnly;
    if (event.frame >= 0 && event.frame < frames) row.TPL_RAM = event.frame;
    row.post();
}

} // namespace

std::vector<CalendarEvent> eventsOfWeek(db::Database& database, QDate first) {
    Kalendar row(database);
    // Both ends belong to the range, so the seventh day runs to its last millisecond. Only the
    // start is compared: an event that began the day before and reaches into the week is left out.
    row.setRangeBetween(row.STM, {QDateTime(first, QTime(0, 0))},
                        {QDateTime(first.addDays(6), QTime(23, 59, 59, 999))});
    std::vector<CalendarEvent> events;
    for (const Kalendar& each : db::each(row))
        events.push_back(read(each));
    return events;
}

void addEvent(db::Database& database, CalendarEvent& event) {
    Kalendar row(database);
    // The caller's event gets its key before the row is written, so that it can be stored or
    // deleted later without reading the week again.
    event.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row.append();
    row.TPL_KEY = event.key;
    write(row, event);
}

void storeEvent(db::Database& database, const CalendarEvent& event) {
    db::Transaction transaction(database);
    Kalendar row(database);
    // An event that has been deleted in the meantime is not created again; the change is dropped
    // without a message.
    if (!row.findForUpdate(row.KEY, event.key)) return;
    write(row, event);
    transaction.commit();
}

void deleteEvent(db::Database& database, const QString& key) {
    Kalendar row(database);
    if (row.find(row.KEY, key)) row.remove();
}
