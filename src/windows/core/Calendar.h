#pragma once

#include "core/Calendar.h"
#include "platform/ui/Editor.h"
#include "platform/ui/Planner.h"

#include <QColor>

class QAction;
class QMenu;
class QPushButton;

namespace ui {
class ComboBox;
class Memo;
} // namespace ui

/// The board of the store's planned events, a week at a time from today.
class TKalendar : public ui::Window {
public:
    explicit TKalendar(QWidget* owner);

    ui::Planner& planner() { return *planner_; }

private:
    void showWeek();
    CalendarEvent* eventOf(const QString& key);
    void store(const CalendarEvent& event);
    void insert(std::optional<ui::PlannerCells> cells);
    void edit(const QString& key);
    void remove(const QString& key);
    void stepIcon(const QString& key);
    void showMenu(const QString& key, QPoint where);
    void changeColour();
    void switchCaption();

    ui::Planner* planner_;
    QMenu* menu_;
    QAction* showsTitle_;
    std::vector<CalendarEvent> events_;
};

/// The editor of one event of the calendar.
class TSimplePlannerItemEditForm : public ui::Editor {
public:
    TSimplePlannerItemEditForm(QWidget* owner, const CalendarEvent& event);

    /// What the fields say, over the event it was given.
    CalendarEvent event() const;

private:
    void chooseColour();
    void showColour();

    CalendarEvent event_;
    QColor colour_;
    ui::Edit* start_;
    ui::Edit* end_;
    ui::ComboBox* frame_;
    QPushButton* colourPanel_;
    ui::Edit* title_;
    ui::Memo* text_;
    ui::Edit* day_;
};
