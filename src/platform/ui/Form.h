#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Edit.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {

/// Rows of labelled controls with the labels aligned. The order of the calls is the tab order.
///
///     Form& address = form().group("Adresa");
///     address.edit("Ulice", customer.EXT_ULI);
///     address.edit("PSČ", customer.EXT_PSC);
///     address.beside().edit("Město", customer.EXT_MES);
///
/// A label may be empty. The form owns what it makes.
class Form : public QWidget {
public:
    explicit Form(QWidget* parent);

    // ---- Controls, each on a row of its own

    Edit& edit(const QString& label, db::Field& field);
    /// Labelled with the title of the field.
    Edit& edit(db::Field& field);
    Edit& edit(const QString& label, Kind kind = Kind::Text, int length = 0);
    /// A free date with a calendar.
    Edit& date(const QString& label, QDate date);
    Display& display(const QString& label, db::Field& field);
    Display& display(const QString& label, int characters);
    CheckBox& checkBox(const QString& caption, db::Field& field);
    CheckBox& checkBox(const QString& caption, bool checked = false);
    ComboBox& comboBox(const QString& label, const QStringList& items, db::Field& field);
    ComboBox& comboBox(const QString& label, const QStringList& items);
    Options& options(const QStringList& captions, Qt::Orientation orientation = Qt::Vertical);
    /// An edit with no label, to the right of one of the options, which it serves; the name is for the user's tools.
    Edit& editBeside(Options& options, int index, const QString& name, Kind kind = Kind::Text);
    /// A button among the fields. Like any command, it first checks and stores what the user has typed.
    QPushButton& button(const QString& caption, Action command);
    /// A button that opens another window. Its key or Tab reaches it; Enter, which walks through the fields, passes it
    /// by, so that what is typed next does not go into that window.
    QPushButton& windowButton(const QString& caption, Action command);
    /// A line of text across the form.
    QLabel& note(const QString& text);
    /// Any other control.
    void add(const QString& label, QWidget* control);
    /// The label of a control, for a window that words it anew; null for one without.
    QLabel* captionOf(const QWidget& control) const;
    /// A control across the whole form, such as a grid. With a stretch it takes the spare height.
    void addWide(QWidget* control, int stretch = 0);

    // ---- Arrangement

    /// The next control goes on the same row as the last.
    Form& beside();
    /// A titled frame across the form.
    Form& group(const QString& title);
    /// Columns asked for one after another stand side by side; a title gives one a frame.
    Form& column(const QString& title = {});
    /// Pages asked for one after another share one row of tabs.
    Form& page(const QString& title);
    /// The same with the tabs at the bottom, for pages within a page.
    Form& sheet(const QString& title);

private:
    template <class Control>
    Control& labelled(const QString& label, Control* control);
    template <class Control>
    Control& unlabelled(Control* control);
    QBoxLayout& startRow(int column);
    int nextRow();

    QGridLayout* grid_;
    int rows_ = 0;
    bool isBeside_ = false;
    QBoxLayout* row_ = nullptr;
    QBoxLayout* columns_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

} // namespace ui
