#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace db {
class Database;
}

/// A planned event of the calendar, as its row keeps it.
struct CalendarEvent {
    QString key;
    QDateTime start;
    QDateTime end; ///< it may lie before the start, as typed
    QString title;
    QString text;
    int icon = 0;          ///< 0 to 3
    int colour = 0;        ///< red + 256 × green + 65,536 × blue, for the item and its caption bar
    bool timeOnly = false; ///< the caption shows the time alone, without the title
    int frame = 0;         ///< 0 rectangle, 1 rounded, 2 hexagon, 3 the user shape

    bool operator==(const CalendarEvent&) const = default;
};

/// The events that start on the seven days from `first`, in the order of their start.
std::vector<CalendarEvent> eventsOfWeek(db::Database& database, QDate first);
/// Stores a new event under a key of its own, which it sets.
void addEvent(db::Database& database, CalendarEvent& event);
/// Writes the event into its row. A frame outside 0 to 3 leaves the stored one.
void storeEvent(db::Database& database, const CalendarEvent& event);
void deleteEvent(db::Database& database, const QString& key);
