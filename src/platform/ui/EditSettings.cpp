// The settings that a window chains when it declares an edit.

#include "platform/ui/Edit.h"

#include <QToolButton>

namespace ui {

Edit& Edit::check(Check check) {
    check_ = std::move(check);
    return *this;
}

Edit& Edit::checkAlways(Check check) {
    // Only leave() reads this flag, when the focus goes towards the cancelling button.
    checksAlways_ = true;
    return this->check(std::move(check));
}

Edit& Edit::codes(Codes codes) {
    // The lambdas hold their own copies of the codes, since the parameter is gone when they run.
    check([codes](QString& text) {
        text = text.trimmed();
        // An empty text goes straight to the picker, without asking find().
        if (text.isEmpty() || !codes.find(text)) {
            const std::optional<QString> picked = codes.pick(text);
            // After a cancelled pick the text is empty and the check fails, so refuse() shows the
            // emptied edit.
            text = picked.value_or("");
            if (!picked) return false;
        }
        // This runs before leave() stores the code, so a bound field still holds its old value
        // here.
        if (codes.taken) codes.taken();
        return true;
    });
    return onLookup([this, codes] {
        const std::optional<QString> picked = codes.pick(text().trimmed());
        // Cancelling here leaves the text alone, unlike in the check above.
        if (!picked) return;
        if (codes.taken) codes.taken();
        set(*picked);
    });
}

Edit& Edit::codesAlways(Codes codes) {
    checksAlways_ = true;
    return this->codes(std::move(codes));
}

Edit& Edit::checkWhen(CheckWhen when) {
    checkWhen_ = when;
    return *this;
}

Edit& Edit::refusalMessage(const QString& message) {
    refusalMessage_ = message;
    return *this;
}

Edit& Edit::onLookup(Action action) {
    onLookup_ = std::move(action);
    // The button's handler reads onLookup_ when clicked, so a later call only has to replace the
    // action.
    if (button_) return *this;
    button_ = new QToolButton(this);
    button_->setText("…");
    // The button never takes the focus itself; the handler gives it to the edit before the action
    // runs.
    button_->setFocusPolicy(Qt::NoFocus);
    // A child widget would otherwise inherit the text cursor of the line edit.
    button_->setCursor(Qt::ArrowCursor);
    connect(button_, &QToolButton::clicked, this, [this] {
        setFocus();
        guarded(onLookup_);
    });
    // Keeps the text clear of the button. resizeEvent() and sizeHint() take the button's width
    // from this margin.
    setTextMargins(0, 0, fontMetrics().height(), 0);
    updateGeometry();
    return *this;
}

Edit& Edit::onDoubleClick(Action action) {
    onDoubleClick_ = std::move(action);
    return *this;
}

Edit& Edit::onSpace(Action action) {
    onSpace_ = std::move(action);
    return *this;
}

Edit& Edit::onRefusal(Action action) {
    onRefusal_ = std::move(action);
    return *this;
}

Edit& Edit::onExit(Action action) {
    onExit_ = std::move(action);
    return *this;
}

Edit& Edit::onTabExit(std::function<void(bool)> action) {
    onTabExit_ = std::move(action);
    return *this;
}

Edit& Edit::calendar(const QString& title) {
    hasCalendar_ = true;
    calendarTitle_ = title;
    // This must come before the arrow is set, because onLookup() creates button_.
    onLookup([this] { dropCalendar(); });
    button_->setArrowType(Qt::DownArrow);
    return *this;
}

Edit& Edit::decimals(int decimals, int significantDigits) {
    decimals_ = decimals;
    significantDigits_ = significantDigits;
    return *this;
}

Edit& Edit::blank(const QString& text) {
    const QString previous = std::exchange(blank_, text);
    // An edit that is empty or shows the former blank text is shown anew with the new one; a real
    // value stays.
    if (this->text().isEmpty() || this->text() == previous) store({});
    return *this;
}

Edit& Edit::completeFrom(const QDateTime& moment) {
    reference_ = moment;
    return *this;
}

Edit& Edit::columns(int characters) {
    // Changes the width only; the length limit stays with setMaxLength().
    columns_ = characters;
    updateGeometry();
    return *this;
}

Edit& Edit::limit(int characters) {
    setMaxLength(characters);
    return *this;
}

Edit& Edit::password() {
    setEchoMode(Password);
    // The style property takes a character code, and number() turns '*' into its code, "42".
    setStyleSheet("QLineEdit { lineedit-password-character: " + QString::number('*') + " }");
    return *this;
}

Edit& Edit::upperCase() {
    isUpperCase_ = true;
    return *this;
}

} // namespace ui
