/*
 * Takes a text, number, date or time from the keyboard and stores it when the field is left. The
 * text goes through convert(), which brings it to the form of its kind, then through the check,
 * then to store(), which writes a bound field, shows the result and remembers it in accepted_. A
 * text changed by present() alone, as by the calendar, differs from accepted_ and so still counts
 * as typed. leave() governs this path, and set() takes it without the check.
 */
#include "platform/ui/Edit.h"

#include "platform/db/Table.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Binding.h"
#include "platform/ui/CalendarPopup.h"
#include "platform/ui/Completion.h"
#include "platform/ui/Metrics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <cmath>

namespace ui {
namespace {

bool isNumeric(Kind kind) {
    return kind == Kind::Integer || kind == Kind::Number;
}

/// With no digits given, the number as it is.
double toSignificant(double number, int digits) {
    // Zero has no logarithm, so it must return here. For 1234.5 and 3 digits the unit below is 10
    // to the power 3 + 1 - 3, that is 10; 123.45 rounds to 123, which gives 1230.
    if (digits == 0 || number == 0) return number;
    const double unit = std::pow(10, std::floor(std::log10(std::abs(number))) + 1 - digits);
    return text::roundHalfAway(number / unit) * unit;
}

template <class Number>
Number orComplain(std::optional<Number> number) {
    if (!number) sys::showMessage(badFormat);
    return number.value_or(0);
}

} // namespace

Kind kindOf(const db::Field& field) {
    switch (field.type()) {
    case db::Type::Integer: return Kind::Integer;
    case db::Type::Number: return Kind::Number;
    case db::Type::Date: return Kind::Date;
    case db::Type::Time: return Kind::Time;
    default: return Kind::Text;
    }
}

Edit::Edit(QWidget* parent, Kind kind, int length) : QLineEdit(parent), kind_(kind) {
    constexpr int usualText = 30, usualValue = 10;
    columns_ = length > 0 ? length : kind == Kind::Text ? usualText : usualValue;
    if (length > 0) setMaxLength(length);
    // kind_ already holds this kind, so the call only sets the alignment and does not empty the
    // edit.
    setKind(kind);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Edit::Edit(QWidget* parent, db::Field& field) : Edit(parent, kindOf(field), field.size()) {
    if (kind_ == Kind::Date) calendar();
    setObjectName(field.name());
    // Shows the field's present text and takes it as accepted, so that a refresh does not count as
    // a change. accepted_ is read back from the widget because present() may have shown blank_
    // instead.
    binding_ = new Binding(this, field, [this, &field] {
        present(field.asText());
        accepted_ = text();
    });
}

void Edit::setKind(Kind kind) {
    // kind_ is exchanged first, so the emptying already runs under the new kind.
    if (std::exchange(kind_, kind) != kind) set({});
    setAlignment(isNumeric(kind) ? Qt::AlignRight : Qt::AlignLeft);
}

qint64 Edit::integer() const {
    return orComplain(text::parseInteger(text()));
}

double Edit::number() const {
    return orComplain(text::parseNumber(text()));
}

QDate Edit::date() const {
    // Completes a copy, so that reading the date leaves the typed text as it is. Unlike integer()
    // and number(), this shows no message.
    QString whole = text();
    complete(whole);
    return text::parseDate(whole).value_or(QDate());
}

Edit& Edit::set(const QString& text) {
    QString converted = text;
    // A text of the wrong form is shown and complained about by passesFormat(), but not stored.
    if (passesFormat(converted)) store(converted);
    return *this;
}

Edit& Edit::setNumber(double number) {
    return set(text::general(number));
}

Edit& Edit::setDate(QDate date) {
    return set(text::date(date));
}

bool Edit::leave(Leaving leaving) {
    if (binding_) binding_->catchUp();
    QString typed = text();
    const bool checks = isCheckDue();
    // Escape can't be held up: convert() is used here because passesFormat() would show a message.
    // A text that is due for a check or can't be read stays unstored.
    if (leaving == Leaving::Escape) {
        if (!checks && convert(typed)) store(typed);
        return true;
    }
    // accepted_ stays as it was, so isChanged() goes on reporting the unchecked change.
    if (checks && leaving == Leaving::ToCancel && !checksAlways_) return true;

    // The check of a bound number sees whatever was typed, and may refuse it in its own way.
    if (!(binding_ && isNumeric(kind_)) && !passesFormat(typed)) return false;
    if (checks && !check_(typed)) {
        refuse(typed);
        return false;
    }
    // The check may have rewritten the text, so its form is tested again. For a bound number this
    // is the first test, since the one above was skipped.
    if (!passesFormat(typed)) return false;
    store(typed);
    if (onExit_) onExit_();
    return true;
}

bool Edit::isCheckDue() const {
    if (!check_ || checkWhen_ == CheckWhen::Never) return false;
    if (checkWhen_ == CheckWhen::Always || isChanged()) return true;
    // An unchanged text gets here only under RowInEdit, and a free edit has no row, so it needs no
    // check.
    return checkWhen_ == CheckWhen::RowInEdit && binding_ && binding_->field().table().isEditing();
}

void Edit::refuse(const QString& text) {
    present(text);
    selectAll();
    if (onRefusal_)
        onRefusal_();
    else if (!refusalMessage_.isEmpty())
        sys::showMessage(refusalMessage_);
}

void Edit::tabbedOut(bool backwards) {
    if (onTabExit_) onTabExit_(backwards);
}

bool Edit::complete(QString& text) const {
    // Without a set moment, a bound edit is completed from the current time, but a free one from
    // midnight today.
    const QDateTime reference = reference_.value_or(binding_ ? sys::now() : sys::today().startOfDay());
    if (kind_ == Kind::Date) return CompleteDateText(text, reference.date());
    return CompleteTimeText(text, reference.time());
}

/// Brings the text to the form in which its kind is shown; false when it is no value of that kind.
bool Edit::convert(QString& text) const {
    if (isUpperCase_) text = text.toUpper();
    if (text == blank_) text.clear();
    // An empty text is a valid value of every kind, so a check has to refuse it where a value is
    // required.
    if (kind_ == Kind::Text || text.trimmed().isEmpty()) return true;
    if (kind_ == Kind::Integer) return text::parseInteger(text).has_value();
    if (kind_ == Kind::Time) return complete(text) && text::parseTime(text);
    if (kind_ == Kind::Number) {
        const std::optional<double> number = text::parseNumber(text);
        // The text of a number is rewritten only when decimals were set; otherwise it stays as
        // typed.
        if (number && decimals_) text = text::fixed(toSignificant(*number, significantDigits_), *decimals_);
        return number.has_value();
    }
    if (!hasCalendar_) return complete(text) && text::parseDate(text);

    // The completion works on a copy, so that an unreadable date stays on the screen as the user
    // typed it.
    QString whole = text;
    const std::optional<QDate> date = complete(whole) ? text::parseDate(whole) : std::nullopt;
    if (date) text = text::date(*date);
    return date.has_value();
}

bool Edit::passesFormat(QString& text) {
    if (convert(text)) return true;
    // The text is shown before the message, and selected after it, so that the next key typed
    // replaces it all.
    present(text);
    sys::showMessage(badFormat);
    selectAll();
    return false;
}

void Edit::present(const QString& text) {
    const QString shown = text.isEmpty() ? blank_ : text;
    // Setting the same text again would move the cursor and drop the user's selection.
    if (shown == this->text()) return;
    setText(shown);
    setCursorPosition(0);
    // focusWidget() also names this edit while its window is inactive, as when another window
    // opened by the check is in front; hasFocus() would not.
    if (window()->focusWidget() == this) selectAll();
}

void Edit::store(const QString& text) {
    // An equal text is not written, so walking through a field without changing it does not touch
    // its row.
    if (binding_ && text != binding_->field().asText()) binding_->edited().setText(text);
    // A bound edit shows the text as the field gives it back. With decimals set, it shows the
    // converted text instead, which would otherwise lose its chosen form.
    present(binding_ && !decimals_ ? binding_->field().asText() : text);
    accepted_ = this->text();
}

void Edit::dropCalendar() {
    if (isReadOnly()) return;
    showCalendarPopup(
        *this, date().isValid() ? date() : sys::today(),
        [this](QDate day) {
            // As if typed, so that the check still sees it.
            present(text::date(day));
        },
        calendarTitle_);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    // Keys such as arrows, Backspace and Ctrl+V carry no printable character and go to QLineEdit.
    // Pasted text therefore bypasses the filter below and is tested by convert() on leaving.
    const bool isTyped = event->text().size() == 1 && event->text().front().isPrint() && !isReadOnly();
    const QChar typed = isTyped ? event->text().front() : QChar();
    if (hasCalendar_ && event->keyCombination() == (Qt::ALT | Qt::Key_Down))
        dropCalendar();
    else if (onSpace_ && event->key() == Qt::Key_Space)
        guarded(onSpace_);
    else if (!isTyped || (kind_ == Kind::Text && !isUpperCase_))
        QLineEdit::keyPressEvent(event);
    else if (kind_ == Kind::Text)
        insert(typed.toUpper());
    else if (typed == ',' || typed == '.')
        insert(hasCalendar_ ? "." : ",");
    else if (QStringView(u"0123456789+-:").contains(typed))
        insert(typed);
    else
        QApplication::beep();
}

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectsOnClick_ = event->reason() == Qt::MouseFocusReason;
    // Coming back from another window or from a popup menu keeps the cursor and selection where
    // they were.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) selectAll();
}

void Edit::mousePressEvent(QMouseEvent* event) {
    // Qt gives the focus before it delivers the press. That first press is swallowed, or it would
    // undo the selection made by focusInEvent(); the next one places the cursor.
    if (!std::exchange(selectsOnClick_, false)) QLineEdit::mousePressEvent(event);
}

void Edit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick_)
        guarded(onDoubleClick_);
    else
        QLineEdit::mouseDoubleClickEvent(event);
}

void Edit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int buttonWidth = textMargins().right() + 2;
    if (button_) button_->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
}

QSize Edit::sizeHint() const {
    // The margin kept for the button is added, so that the button takes no room from the
    // characters.
    return {fieldWidth(*this, columns_) + textMargins().right(), QLineEdit::sizeHint().height()};
}

} // namespace ui
