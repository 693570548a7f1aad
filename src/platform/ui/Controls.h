#pragma once

#include "platform/ui/Guard.h"
#include "platform/ui/Input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <vector>

class QGridLayout;
class QRadioButton;

namespace db {
class Field;
}

namespace ui {

/// A value that is only shown, in a box of a steady width: set it with setText(), or bind it to a field.
class Display : public QLabel {
public:
    Display(QWidget* parent, int characters);
    /// A number stands on the right, in its display pattern.
    Display(QWidget* parent, db::Field& field);

    Display& alignRight();
    Display& bold();
    /// Without the box, as for the lines of an address.
    Display& plain();
    Display& columns(int characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int columns_;
};

/// A bound check box writes its flag at once.
class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* parent, const QString& caption);
    CheckBox(QWidget* parent, const QString& caption, db::Field& field);

    /// After the user has changed it.
    CheckBox& onChange(Action action);
};

/// A choice from a list. A bound one writes the chosen text at once, and shows nothing for a value outside the list.
class ComboBox : public QComboBox, public Input {
public:
    ComboBox(QWidget* parent, const QStringList& items);
    ComboBox(QWidget* parent, const QStringList& items, db::Field& field);

    /// After the user has chosen.
    ComboBox& onChange(Action action);
    /// Space runs the action instead of dropping the list down.
    ComboBox& onSpace(Action action);
    /// After it has been left by Tab or Enter.
    ComboBox& onTabExit(std::function<void(bool backwards)> action);
    /// Whether it may be left showing its text; false keeps the focus there.
    ComboBox& check(std::function<bool(QString& text)> check);

    bool isChanged() const override { return false; }
    bool leave(Leaving leaving) override;
    void tabbedOut(bool backwards) override;

private:
    void keyPressEvent(QKeyEvent* event) override;

    Action onSpace_;
    std::function<void(bool)> onTabExit_;
    std::function<bool(QString&)> check_;
};

/// Radio buttons, of which the first is chosen. They are one tab stop, and the arrows choose.
class Options : public QWidget {
public:
    Options(QWidget* parent, const QStringList& captions, Qt::Orientation orientation);

    int chosen() const;
    Options& choose(int index);
    QRadioButton& option(int index) const { return *options_.at(index); }
    /// Puts a control of its own, such as the code that the option needs, to the right of the option.
    Options& beside(int index, QWidget* control);
    /// After another has been chosen, by the user or by choose().
    Options& onChange(Action action);

private:
    std::vector<QRadioButton*> options_;
    QGridLayout* layout_;
    Qt::Orientation orientation_;
};

} // namespace ui
