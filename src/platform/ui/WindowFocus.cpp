// How the focus moves in a window, and the check on leaving a field. Checks run from the key or the click that moves
// the focus, before it moves. Losing the focus in any other way (a pop-up, another program) therefore checks nothing.

#include "platform/ui/Desk.h"
#include "platform/ui/Input.h"
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

#include <tuple>

namespace ui {
namespace {

constexpr char passedByEnterProperty[] = "passedByEnter";

Input* inputOf(QWidget* widget) {
    return dynamic_cast<Input*>(widget);
}

/// Of a group of radio buttons only the chosen one is a stop.
bool isUnchosenOption(const QWidget& widget) {
    const auto* option = qobject_cast<const QAbstractButton*>(&widget);
    if (!option || !option->autoExclusive() || option->isChecked()) return false;
    const auto group = widget.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(group, [](const auto* other) { return other->autoExclusive() && other->isChecked(); });
}

bool isTabStop(const QWidget& widget, const QWidget& window) {
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && widget.isEnabled() &&
           widget.isVisibleTo(&window) && !isUnchosenOption(widget);
}

/// The control that a click on this widget works; null for a label, the background and anything disabled.
QWidget* clickedControl(QWidget* widget) {
    for (; widget && !widget->isWindow() && widget->isEnabled(); widget = widget->parentWidget())
        if ((widget->focusPolicy() & Qt::ClickFocus) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QTabBar*>(widget))
            return widget->focusProxy() ? widget->focusProxy() : widget;
    return nullptr;
}

void turnToPageOf(QWidget& control) {
    for (QWidget* outer = &control; !outer->isWindow(); outer = outer->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(outer))
            for (int page = 0; page < pages->count(); ++page)
                if (pages->widget(page)->isAncestorOf(&control)) pages->setCurrentIndex(page);
}

} // namespace

void passedByEnter(QWidget& control) {
    control.setProperty(passedByEnterProperty, true);
}

bool isPassedByEnter(const QWidget& control) {
    return control.property(passedByEnterProperty).toBool();
}

std::vector<QWidget*> Window::tabStops() const {
    const auto isStop = [this](const QWidget& widget) {
        if (isWalkingByEnter_ && isPassedByEnter(widget)) return false;
        return isTabStop(widget, *this);
    };
    std::vector<QWidget*> stops;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (widget->window() == this && (widget == focusWidget() || isStop(*widget))) stops.push_back(widget);
    // The buttons of the bar in the order in which they stand, which is not always that in which they were made;
    // a cancelling button that comes first is reached first, though it stands on the right.
    std::ranges::stable_sort(stops, {}, [this](QWidget* stop) {
        const auto named = std::ranges::find(firstStops_, stop);
        const int onBar = cancelsFirst_ && stop == cancelButton_ ? -1 : buttons_->indexOf(stop);
        return std::tuple(named - firstStops_.begin(), bar_->isAncestorOf(stop), onBar);
    });
    return stops;
}

QWidget* Window::neighbour(bool next) const {
    std::vector<QWidget*> stops = tabStops();
    if (stops.empty()) return nullptr;
    if (!next) std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, focusWidget());
    return current == stops.end() || current + 1 == stops.end() ? stops.front() : *(current + 1);
}

void Window::focus(QWidget& control) {
    turnToPageOf(control);
    control.setFocus(Qt::TabFocusReason);
    // Also in a window that is not active yet, where the field hears nothing of the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) edit->selectAll();
}

bool Window::moveTo(QWidget& control) {
    if (!leave(focusWidget(), &control)) return false;
    focus(control);
    return true;
}

bool Window::focusNextPrevChild(bool next) {
    QWidget* field = focusWidget();
    // Qt also comes here to take the focus from a control that has been disabled or hidden.
    const bool isByUser = field && field->isEnabled() && field->isVisibleTo(this) && !isChecking_;
    if (isByUser && !leave(field, neighbour(next))) return true;

    // The check may have enabled other fields, or have sent the focus somewhere itself.
    if (focusWidget() != field) return true;
    QWidget* target = neighbour(next);
    if (!target || target == field) return isByUser;
    setAttribute(Qt::WA_KeyboardFocusChange);
    focus(*target);
    if (isByUser && inputOf(field)) guarded([&] { inputOf(field)->tabbedOut(!next); });
    return true;
}

bool Window::previewClick(const QMouseEvent& click) {
    QWidget* field = focusWidget();
    QWidget* target = clickedControl(childAt(click.position().toPoint()));
    if (!inputOf(field) || !target || field->isAncestorOf(target)) return false;

    const int openings = Desk::instance().openings();
    if (!leave(field, target)) return true;
    if (Desk::instance().openings() == openings) return false;

    // The check opened a window, and the mouse button was released meanwhile: finish the click here.
    if (target->focusPolicy() & Qt::ClickFocus) focus(*target);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) button->click();
    return true;
}

bool Window::leave(QWidget* field, QWidget* destination) {
    Input* input = inputOf(field);
    if (!input || isChecking_) return true;

    const QScopedValueRollback checking(isChecking_, true);
    const QScopedValueRollback going(destination_, destination);
    const bool toCancel = destination && destination == cancelButton_;
    QWidget* focused = focusWidget();
    bool accepted = false;
    guarded([&] { accepted = input->leave(toCancel ? Leaving::ToCancel : Leaving::Onwards); });
    if (!accepted && focusWidget() == focused) focus(*field);
    return accepted;
}

bool Window::storeFields() {
    for (QWidget* field : findChildren<QWidget*>())
        if (inputOf(field) && field->window() == this && field->isEnabled() && inputOf(field)->isChanged())
            if (!leave(field, nullptr)) return false;
    return true;
}

void Window::leaveByEscape() {
    guarded([this] {
        if (Input* input = inputOf(focusWidget()); input && input->isChanged()) input->leave(Leaving::Escape);
    });
    guarded([this] { escape(); });
}

} // namespace ui
