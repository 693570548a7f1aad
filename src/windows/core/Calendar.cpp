/*
 * Shows one week of stored events on a planner board and lets the user add, edit, recolour and
 * delete them. The planner reports what the user does through callbacks, which pass the item's
 * key; the window looks up the event by that key in events_, changes it and writes it to the
 * database. After each write showWeek() reads the whole week again and rebuilds the board, so the
 * database stays the one source of what is shown. The item editor works on its own copy of an
 * event and hands back the result through event().
 */
#include "windows/core/Calendar.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/ColourDialogs.h"
#include "platform/ui/Memo.h"

#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int newItemSlot = 16; // 8:00
// Colours are stored with red in the lowest byte, then green, then blue. This one is 65535, which
// colourOf() splits into red 255, green 255 and blue 0.
constexpr int yellow = 255 + 256 * 255;

QColor colourOf(int stored) {
    return QColor(stored & 0xff, (stored >> 8) & 0xff, (stored >> 16) & 0xff);
}

int storedColour(const QColor& colour) {
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

QDateTime startOfSlot(QDate day, int slot) {
    // Slots are half hours counted from midnight: slot 17 gives hour 8 and minute 30. The end of
    // the day's last slot has no QTime of its own, as 24:00 is not valid, so it becomes midnight
    // of the next day.
    return slot >= ui::Planner::halfHours ? QDateTime(day.addDays(1), QTime(0, 0))
                                          : QDateTime(day, QTime(slot / 2, slot % 2 * 30));
}

ui::PlannerItem itemOf(const CalendarEvent& event) {
    return {.key = event.key,
            .start = event.start,
            .end = event.end,
            .title = event.title,
            .text = event.text,
            .colour = colourOf(event.colour),
            .icon = event.icon,
            .frame = ui::PlannerItem::Frame(std::clamp(event.frame, 0, 3)),
            .timeOnly = event.timeOnly};
}

QString headerOf(QDate day) {
    // The locale is fixed, so the headings stay Czech whatever the station's settings are.
    return QLocale(QLocale::Czech).toString(day, "ddd dd.MM.yyyy");
}

/// The labels of a form take their access keys to their controls.
void giveAccessKeys(QWidget& form) {
    // Qt gives a label's access key an effect only through its buddy. The pairs are found by
    // comparing the control's accessible name with the label's text, "&" included, so this must
    // run after the fields have been added.
    for (QLabel* label : form.findChildren<QLabel*>())
        for (QWidget* control : form.findChildren<QWidget*>())
            if (label->text().contains('&') && control->accessibleName() == label->text()) label->setBuddy(control);
}

} // namespace

// ---- The window

TKalendar::TKalendar(QWidget* owner) : Window(owner, "Kalendar"), planner_(new ui::Planner(this)) {
    body().addWidget(planner_, 1);
    planner_->setTitle("<b>Plánovací kalendář akcí Brelinda</b>");
    const HalfHours working = Data->configuration.traits().workingTime;
    planner_->setWorkingTime(working.first, working.last);
    // Must precede showWeek(), which asks the planner for its first day to know which week to
    // read.
    planner_->setFirstDay(sys::today());

    planner_->onInsert = [this](std::optional<ui::PlannerCells> cells) { insert(cells); };
    planner_->onEdit = [this](const ui::PlannerItem& item) { edit(item.key); };
    planner_->onDelete = [this](const ui::PlannerItem& item) { remove(item.key); };
    planner_->onIcon = [this](const ui::PlannerItem& item) { stepIcon(item.key); };
    planner_->onMenu = [this](const ui::PlannerItem& item, QPoint where) { showMenu(item.key, where); };
    // The argument is not needed, because showWeek() takes the new first day from the planner.
    planner_->onTurn = [this](int) { showWeek(); };
    onEnter(*planner_, [this] {
        if (const ui::PlannerItem* item = planner_->chosenItem()) edit(item->key);
    });

    menu_ = new QMenu(this);
    // Wraps a method that takes a key into a menu handler. The item is looked up when the command
    // is triggered, not when the menu is built, and without a chosen item nothing happens.
    const auto onChosen = [this](auto action) {
        return ui::guard([this, action] {
            if (const ui::PlannerItem* item = planner_->chosenItem()) (this->*action)(item->key);
        });
    };
    connect(menu_->addAction("Editace položky"), &QAction::triggered, this, onChosen(&TKalendar::edit));
    connect(menu_->addAction("Barva pozadí"), &QAction::triggered, this, ui::guard([this] { changeColour(); }));
    showsTitle_ = menu_->addAction("Zobrazit nadpis");
    showsTitle_->setCheckable(true);
    connect(showsTitle_, &QAction::triggered, this, ui::guard([this] { switchCaption(); }));
    connect(menu_->addAction("Smazat z kalendáře"), &QAction::triggered, this, onChosen(&TKalendar::remove));

    showWeek();
    focus(*planner_);
}

void TKalendar::showWeek() {
    const QDate first = planner_->firstDay();
    QStringList headers;
    for (int day = 0; day < ui::Planner::days; ++day)
        headers << headerOf(first.addDays(day));
    planner_->setHeaders(headers);
    // Replaces the whole vector, so pointers got from eventOf() before this are no longer valid.
    events_ = eventsOfWeek(Data->database, first);
    std::vector<ui::PlannerItem> items;
    for (const CalendarEvent& event : events_)
        items.push_back(itemOf(event));
    planner_->setItems(std::move(items));
}

// Returns null for a key that is not in the week last read. The pointer leads into events_ and
// holds only until the next showWeek().
CalendarEvent* TKalendar::eventOf(const QString& key) {
    const auto found = std::ranges::find(events_, key, &CalendarEvent::key);
    return found == events_.end() ? nullptr : &*found;
}

void TKalendar::store(const CalendarEvent& event) {
    // The event may be an element of events_, so it must be written before showWeek() replaces
    // them, and not be used afterwards.
    storeEvent(Data->database, event);
    showWeek();
}

void TKalendar::insert(std::optional<ui::PlannerCells> cells) {
    // Without marked cells the new item takes one slot of the first day shown. Both ends of the
    // span are inclusive, hence the + 1 below: slots 16 to 16 run from 8:00 to 8:30.
    const ui::PlannerCells span = cells.value_or(ui::PlannerCells{planner_->firstDay(), newItemSlot, newItemSlot});
    CalendarEvent event{
        .start = startOfSlot(span.day, span.first), .end = startOfSlot(span.day, span.last + 1), .colour = yellow};
    addEvent(Data->database, event);
    showWeek();
    // Choosing comes last, since the new item is on the board only after the week has been read
    // again.
    planner_->choose(event.key);
}

void TKalendar::edit(const QString& key) {
    const CalendarEvent* event = eventOf(key);
    if (!event) return;
    TSimplePlannerItemEditForm editor(this, *event);
    // The editor changes only its copy, so cancelling leaves events_ and the database as they
    // were.
    if (editor.run()) store(editor.event());
}

void TKalendar::remove(const QString& key) {
    // The key may belong to an item on the board, so it is used before showWeek() rebuilds the
    // items.
    deleteEvent(Data->database, key);
    showWeek();
}

void TKalendar::stepIcon(const QString& key) {
    CalendarEvent* event = eventOf(key);
    if (!event) return;
    // Steps to the next icon and returns from the last one to 0.
    event->icon = (event->icon + 1) % ui::Planner::icons;
    store(*event);
}

void TKalendar::showMenu(const QString& key, QPoint where) {
    const CalendarEvent* event = eventOf(key);
    if (!event) return;
    // The flag is stored the other way round from the menu's wording: timeOnly false means that
    // the title is shown.
    showsTitle_->setChecked(!event->timeOnly);
    menu_->popup(where);
    // popup() returns at once, unlike exec(), so the first command can be highlighted while the
    // menu is open.
    menu_->setActiveAction(menu_->actions().value(0));
}

void TKalendar::changeColour() {
    const ui::PlannerItem* item = planner_->chosenItem();
    // Covers both a board without a chosen item and an item whose event is not in events_.
    CalendarEvent* event = item ? eventOf(item->key) : nullptr;
    if (!event) return;
    if (const std::optional<QColor> colour = ui::chooseColour(colourOf(event->colour))) {
        event->colour = storedColour(*colour);
        store(*event);
    }
}

void TKalendar::switchCaption() {
    const ui::PlannerItem* item = planner_->chosenItem();
    CalendarEvent* event = item ? eventOf(item->key) : nullptr;
    if (!event) return;
    event->timeOnly = !event->timeOnly;
    store(*event);
}

// ---- The item editor

TSimplePlannerItemEditForm::TSimplePlannerItemEditForm(QWidget* owner, const CalendarEvent& event)
    : Editor(owner, "Editace položky kalendáře", {.confirm = "&Zapiš"}), event_(event),
      colour_(colourOf(event.colour)) {
    ui::Form& fields = form();
    start_ = &fields.edit("&Od", ui::Kind::Time).set(text::time(event.start.time()));
    end_ = &fields.edit("&Do", ui::Kind::Time).set(text::time(event.end.time()));
    frame_ = &fields.comboBox("O&kraje", {"Pravoúhlý", "Zaoblený", "Hexagonální", "Uživatelský"});
    // The list above has four entries, so the index must stay within 0 to 3.
    frame_->setCurrentIndex(std::clamp(event.frame, 0, 3));
    colourPanel_ = new QPushButton(&fields);
    colourPanel_->setFocusPolicy(Qt::NoFocus); // it opens a window, so Enter does not walk into it; Alt+B does
    fields.add("&Barva", colourPanel_);
    connect(colourPanel_, &QPushButton::clicked, this, ui::guard([this] { chooseColour(); }));
    key(Qt::ALT | Qt::Key_B, [this] { chooseColour(); });
    // Needs colourPanel_, so it can run only after the button has been made.
    showColour();
    title_ = &fields.edit("&Nadpis", ui::Kind::Text, 50).set(event.title);
    text_ = new ui::Memo(&fields, 40, 4);
    text_->setPlainText(event.text);
    fields.add("&Popis", text_);
    day_ = &fields.date("&Datum", event.start.date());
    giveAccessKeys(fields);

    const QDateTime now = sys::now();
    const QDate day = event.start.date();
    QLabel& warning = fields.note("Pozor: tato událost probíhá v minulosti");
    warning.setStyleSheet("color: #b00000; font-weight: bold");
    // Decided once, on opening, from the event as given: at 10:00 an event of the same day that
    // starts at 9:30 brings the warning, one at 10:30 does not. Later changes to the fields do not
    // alter it.
    warning.setVisible(day < now.date() || (day == now.date() && event.start.time() < now.time()));
    focus(*start_);

    centreOnScreen();
}

CalendarEvent TSimplePlannerItemEditForm::event() const {
    // Starting from the given event keeps what has no field here, such as the key, the icon and
    // timeOnly.
    CalendarEvent event = event_;
    // An invalid date falls back to the event's former day, whereas a time that cannot be read
    // becomes 0:00.
    const QDate day = day_->date().isValid() ? day_->date() : event_.start.date();
    event.start = QDateTime(day, text::parseTime(start_->text()).value_or(QTime(0, 0)));
    event.end = QDateTime(day, text::parseTime(end_->text()).value_or(QTime(0, 0)));
    event.title = title_->text();
    event.text = text_->toPlainText();
    event.colour = storedColour(colour_);
    event.frame = frame_->currentIndex();
    return event;
}

void TSimplePlannerItemEditForm::chooseColour() {
    if (const std::optional<QColor> colour = ui::chooseColour(colour_)) {
        // Held only in the editor until event() converts it, so cancelling the editor drops the
        // new colour.
        colour_ = *colour;
        showColour();
    }
}

void TSimplePlannerItemEditForm::showColour() {
    colourPanel_->setStyleSheet(
        QString("background-color: %1; min-width: 6em; border: 1px solid #606060").arg(colour_.name()));
}
