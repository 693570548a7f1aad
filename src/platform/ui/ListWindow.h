#pragma once

#include "platform/ui/Command.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Window.h"

#include <deque>

class QMenu;
class QMenuBar;

namespace ui {

class StatusBar;

/// A grid on a cursor below a row of commands. A list declares the parts it has:
///
///     columns({item.SOR_KAV, wide(item.SOR_NAC), titled(item.SOR_VOL, "Volné")});
///     navigator();
///     Command& create = command("F2 Nový", Qt::Key_F2, [this] { addItem(); }).onlyIf(mayAdd);
///     rowCommand("F4 Oprava", Qt::Key_F4, [this] { TSorEdit(this).runOn(table()); });
///     rowCommand(Qt::ALT | Qt::Key_F8, [this] { deleteItem(); });
///     menu("Karty", {{"Nová karta", create}});
///
/// It shows the cursor in whatever order, range and row it finds it. After a command the grid has the focus again,
/// and an edit that the command left unfinished is cancelled. Esc closes the list.
class ListWindow : public Window {
public:
    ListWindow(QWidget* owner, const QString& title);

    /// Runs the list as a picker. True when the cursor stands on the user's choice.
    bool choose();
    /// Whether Enter and a double click end the list with OK.
    void setChoosing(bool isChoosing) { isChoosing_ = isChoosing; }

    Grid& grid() const { return *grid_; }
    db::Table& table() const { return grid_->table(); }

    QSize sizeHint() const override;

protected:
    // ---- Parts

    /// The list shows the cursor to which these fields belong.
    void columns(const Columns& columns) { grid_->setColumns(columns); }
    void navigator();
    /// Below the grid, for displays bound to the current row (include Form.h).
    Form& details();
    StatusBar& statusBar();
    /// The size at which the window opens, in place of what its grid asks for; 0 leaves a side to the grid.
    void openAtSize(QSize size) { openingSize_ = size; }

    // ---- Commands. Buttons stand in the order of their declaration.

    Command& command(const QString& caption, QKeyCombination key, Action action);
    Command& command(const QString& caption, Action action);
    Command& command(QKeyCombination key, Action action);
    /// A command on the current row, which does nothing when there is none.
    Command& rowCommand(const QString& caption, QKeyCombination key, Action action);
    Command& rowCommand(QKeyCombination key, Action action);
    /// A further key for a command.
    void alsoOn(QKeyCombination key, Command& command);
    /// The button of this command, and those declared after it so far, stay behind every button declared later: a
    /// family of lists puts its common buttons last, and each member adds its own before them.
    void keepLast(Command& first);
    /// Enter and a double click on a row, unless the list is choosing.
    void onOpenRow(Action action) { openRow_ = std::move(action); }
    /// A button that drops a menu.
    Command& dropDown(const QString& caption, QKeyCombination key, const std::vector<MenuLine>& lines);

    // ---- The menu bar

    /// Adds the lines to the menu of this title, which is made at its first mention.
    void menu(const QString& title, const std::vector<MenuLine>& lines);
    /// A title that is a command itself.
    void menu(const QString& title, Command& command);
    /// "Konec", which stays the last title.
    void closingMenu();

private:
    Command& addCommand(Action action);
    void perform(const Command& command);
    void showCommandStates() const;
    void openOrChooseRow();
    void bind(QAction& item, Command& command);
    void addLines(QMenu& menu, const std::vector<MenuLine>& lines);
    QMenuBar& menuBar();
    QBoxLayout& toolRow();
    Condition hasRow() const;

    Grid* grid_;
    QBoxLayout* toolRow_ = nullptr;
    int keptLast_ = 0; ///< buttons at the end of the tool row
    QMenuBar* menuBar_ = nullptr;
    QAction* closingTitle_ = nullptr;
    Form* details_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    std::deque<Command> commands_;
    Action openRow_;
    QSize openingSize_{0, 0};
    bool isChoosing_ = false;
};

} // namespace ui
