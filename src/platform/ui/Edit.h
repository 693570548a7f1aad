#pragma once

#include "platform/ui/Guard.h"
#include "platform/ui/Input.h"

#include <QDateTime>
#include <QLineEdit>

#include <optional>

class QToolButton;

namespace db {
class Field;
}

namespace ui {

class Binding;

/// What an edit takes. All but Text let only digits, signs and separators be typed; dates and times are completed.
enum class Kind { Text, Integer, Number, Date, Time };

Kind kindOf(const db::Field& field);

/// The check on leaving a field. It may rewrite the text, open windows and show messages. False keeps the focus there.
using Check = std::function<bool(QString& text)>;

/// The title of a calendar that asks for a day.
inline constexpr auto calendarTitle = "Vyber datum";
/// What a field says of a text that is no number, date or time of its kind.
inline constexpr auto badFormat = " Chybný formát dat ";

/// When leaving a field runs its check. Otherwise the text is stored unchecked.
enum class CheckWhen { Always, RowInEdit, Changed, Never };

/// Where the codes of a code field come from.
struct Codes {
    /// Whether the trimmed text is a code.
    std::function<bool(const QString& code)> find;
    /// Opens the picker and gives the chosen code, or nothing when it is cancelled.
    std::function<std::optional<QString>(const QString& typed)> pick;
    /// Optional. After either has succeeded: copy what belongs to the code.
    Action taken;
};

/// A single-line edit, free or bound to a field. Its settings chain: `form.edit(...).check(...).onLookup(...)`.
class Edit : public QLineEdit, public Input {
public:
    /// `length` limits a text and gives the width; 0 for the usual width of the kind.
    Edit(QWidget* parent, Kind kind, int length = 0);
    /// Shows the field, and writes it when it is left. A row that is not in edit is put into edit by a change.
    Edit(QWidget* parent, db::Field& field);

    /// For a free edit. Another kind empties it.
    void setKind(Kind kind);

    // ---- Checks

    /// Runs whenever the field is left, changed or not, except towards the cancelling button. A change that has gone
    /// unchecked in that way is not stored, and is checked before the window's next command.
    Edit& check(Check check);
    /// The same, but also towards the cancelling button.
    Edit& checkAlways(Check check);
    /// Makes it a code field: a code that is found stays, any other text opens the picker, and cancelling that
    /// empties the field and keeps the focus. The lookup button opens the picker directly.
    Edit& codes(Codes codes);
    /// The same, but also towards the cancelling button.
    Edit& codesAlways(Codes codes);
    Edit& checkWhen(CheckWhen when);
    /// What a refusal by the check says, unless there is an onRefusal().
    Edit& refusalMessage(const QString& message);

    // ---- Events

    /// Shows the lookup button. It focuses the field, with no check of this field, and runs the action.
    Edit& onLookup(Action action);
    Edit& onDoubleClick(Action action);
    /// Space runs the action instead of being typed.
    Edit& onSpace(Action action);
    /// After the check has refused the text.
    Edit& onRefusal(Action action);
    /// After the text has been accepted and stored.
    Edit& onExit(Action action);
    /// After that, when it was left by Tab or Enter.
    Edit& onTabExit(std::function<void(bool backwards)> action);

    // ---- Looks

    /// A date with a drop-down calendar (also Alt+Down), always shown as "dd.mm.yyyy". Bound dates have it already;
    /// calling it again gives their calendar a title.
    Edit& calendar(const QString& title = {});
    /// A number is rewritten with so many decimals, and first rounded to the significant digits if they are given.
    Edit& decimals(int decimals, int significantDigits = 0);
    /// The text that stands for an empty date or time.
    Edit& blank(const QString& text);
    /// A partly typed date or time is completed from this moment instead of the present one.
    Edit& completeFrom(const QDateTime& moment);
    /// So many characters wide, whatever it can hold.
    Edit& columns(int characters);
    Edit& limit(int characters);
    Edit& password();
    Edit& upperCase();

    // ---- The value. Unreadable text shows the format message and reads as 0; an empty date is an invalid one.

    qint64 integer() const;
    double number() const;
    QDate date() const;
    /// Shows the text and, in a bound edit, stores it, with no check.
    Edit& set(const QString& text);
    Edit& setNumber(double number);
    Edit& setDate(QDate date);

    bool isChanged() const override { return text() != accepted_; }
    bool leave(Leaving leaving) override;
    void tabbedOut(bool backwards) override;
    QSize sizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool convert(QString& text) const;
    bool complete(QString& text) const;
    bool passesFormat(QString& text);
    bool isCheckDue() const;
    void refuse(const QString& text);
    void present(const QString& text);
    void store(const QString& text);
    void dropCalendar();

    Kind kind_;
    int columns_;
    std::optional<int> decimals_;
    int significantDigits_ = 0;
    QString blank_;
    std::optional<QDateTime> reference_;
    Binding* binding_ = nullptr;
    QToolButton* button_ = nullptr;
    QString accepted_;
    Check check_;
    CheckWhen checkWhen_ = CheckWhen::Always;
    QString refusalMessage_;
    Action onLookup_, onDoubleClick_, onSpace_, onRefusal_, onExit_;
    std::function<void(bool)> onTabExit_;
    bool checksAlways_ = false;
    bool hasCalendar_ = false;
    QString calendarTitle_;
    bool isUpperCase_ = false;
    bool selectsOnClick_ = false;
};

} // namespace ui
