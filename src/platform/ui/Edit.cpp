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

namespace ui {
namespace {

constexpr auto badFormat = " Chybný formát dat ";

bool isNumeric(Kind kind) {
    return kind == Kind::Integer || kind == Kind::Number;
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
    setKind(kind);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Edit::Edit(QWidget* parent, db::Field& field) : Edit(parent, kindOf(field), field.size()) {
    if (kind_ == Kind::Date) calendar();
    setObjectName(field.name());
    binding_ = new Binding(this, field, [this, &field] { present(accepted_ = field.asText()); });
}

void Edit::setKind(Kind kind) {
    if (std::exchange(kind_, kind) != kind) set({});
    setAlignment(isNumeric(kind) ? Qt::AlignRight : Qt::AlignLeft);
}

Edit& Edit::check(Check check) {
    check_ = std::move(check);
    return *this;
}

Edit& Edit::checkAlways(Check check) {
    checksAlways_ = true;
    return this->check(std::move(check));
}

Edit& Edit::codes(Codes codes) {
    check([codes](QString& text) {
        text = text.trimmed();
        if (text.isEmpty() || !codes.find(text)) {
            const std::optional<QString> picked = codes.pick(text);
            text = picked.value_or("");
            if (!picked) return false;
        }
        if (codes.taken) codes.taken();
        return true;
    });
    return onLookup([this, codes] {
        const std::optional<QString> picked = codes.pick(text().trimmed());
        if (!picked) return;
        if (codes.taken) codes.taken();
        set(*picked);
    });
}

Edit& Edit::codesAlways(Codes codes) {
    checksAlways_ = true;
    return this->codes(std::move(codes));
}

Edit& Edit::onLookup(Action action) {
    onLookup_ = std::move(action);
    if (button_) return *this;
    button_ = new QToolButton(this);
    button_->setText("…");
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    connect(button_, &QToolButton::clicked, this, [this] {
        setFocus();
        guarded(onLookup_);
    });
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

Edit& Edit::onExit(Action action) {
    onExit_ = std::move(action);
    return *this;
}

Edit& Edit::onTabExit(std::function<void(bool)> action) {
    onTabExit_ = std::move(action);
    return *this;
}

Edit& Edit::calendar() {
    hasCalendar_ = true;
    onLookup([this] { dropCalendar(); });
    button_->setArrowType(Qt::DownArrow);
    return *this;
}

Edit& Edit::decimals(int decimals) {
    decimals_ = decimals;
    return *this;
}

Edit& Edit::columns(int characters) {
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
    setStyleSheet("QLineEdit { lineedit-password-character: " + QString::number('*') + " }");
    return *this;
}

Edit& Edit::upperCase() {
    isUpperCase_ = true;
    return *this;
}

Edit& Edit::readOnly() {
    setReadOnly(true);
    QPalette dimmed = palette();
    dimmed.setBrush(QPalette::Base, dimmed.window());
    setPalette(dimmed);
    return *this;
}

qint64 Edit::integer() const {
    return orComplain(text::parseInteger(text()));
}

double Edit::number() const {
    return orComplain(text::parseNumber(text()));
}

QDate Edit::date() const {
    QString whole = text();
    complete(whole);
    return text::parseDate(whole).value_or(QDate());
}

Edit& Edit::set(const QString& text) {
    QString converted = text;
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
    if (leaving == Leaving::Escape) {
        if (!check_ && convert(typed)) store(typed);
        return true;
    }
    if (check_ && leaving == Leaving::ToCancel && !checksAlways_) return true;

    // The check of a bound number sees whatever was typed, and may refuse it in its own way.
    if (!(binding_ && isNumeric(kind_)) && !passesFormat(typed)) return false;
    if (check_ && !check_(typed)) {
        present(typed);
        selectAll();
        return false;
    }
    if (!passesFormat(typed)) return false;
    store(typed);
    if (onExit_) onExit_();
    return true;
}

void Edit::tabbedOut(bool backwards) {
    if (onTabExit_) onTabExit_(backwards);
}

bool Edit::complete(QString& text) const {
    if (kind_ == Kind::Date) return CompleteDateText(text, sys::today());
    return CompleteTimeText(text, binding_ ? sys::now().time() : QTime(0, 0));
}

/// Brings the text to the form in which its kind is shown; false when it is no value of that kind.
bool Edit::convert(QString& text) const {
    if (isUpperCase_) text = text.toUpper();
    if (kind_ == Kind::Text || text.trimmed().isEmpty()) return true;
    if (kind_ == Kind::Integer) return text::parseInteger(text).has_value();
    if (kind_ == Kind::Time) return complete(text) && text::parseTime(text);
    if (kind_ == Kind::Number) {
        const std::optional<double> number = text::parseNumber(text);
        if (number && decimals_) text = text::fixed(*number, *decimals_);
        return number.has_value();
    }
    if (!hasCalendar_) return complete(text) && text::parseDate(text);

    QString whole = text;
    const std::optional<QDate> date = complete(whole) ? text::parseDate(whole) : std::nullopt;
    if (date) text = text::date(*date);
    return date.has_value();
}

bool Edit::passesFormat(QString& text) {
    if (convert(text)) return true;
    present(text);
    sys::showMessage(badFormat);
    selectAll();
    return false;
}

void Edit::present(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    setCursorPosition(0);
    if (window()->focusWidget() == this) selectAll();
}

void Edit::store(const QString& text) {
    if (binding_ && text != binding_->field().asText()) binding_->edited().setText(text);
    present(binding_ && !decimals_ ? binding_->field().asText() : text);
    accepted_ = this->text();
}

void Edit::dropCalendar() {
    if (isReadOnly()) return;
    showCalendarPopup(*this, date().isValid() ? date() : sys::today(), [this](QDate day) {
        // As if typed, so that the check still sees it.
        present(text::date(day));
    });
}

void Edit::keyPressEvent(QKeyEvent* event) {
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
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) selectAll();
}

void Edit::mousePressEvent(QMouseEvent* event) {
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
    return {fieldWidth(*this, columns_) + textMargins().right(), QLineEdit::sizeHint().height()};
}

} // namespace ui
