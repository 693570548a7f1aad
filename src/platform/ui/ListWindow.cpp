/*
 * Builds a window around a grid, with parts that are created when first asked for and commands
 * that buttons, keys and menu lines can share. Their triggers end in perform, which runs the
 * command under guard, undoes an edit it left open, returns the focus to the grid and shows the
 * commands' states anew. The grid's change listener refreshes these states too, so they follow the
 * cursor.
 */
#include "platform/ui/ListWindow.h"

#include "platform/ui/Accelerators.h"
#include "platform/ui/Form.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/StatusBar.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <QPushButton>

namespace ui {
namespace {

/// The grid reaches to the window's edges; the other parts keep this distance.
QMargins marginsOfPart(const QWidget& window) {
    const int margin = window.fontMetrics().height() / 3;
    return {margin, margin, margin, margin};
}

} // namespace

ListWindow::ListWindow(QWidget* owner, const QString& title) : Window(owner, title), grid_(new Grid(this)) {
    layout()->setContentsMargins({});
    body().setSpacing(0);
    body().addWidget(grid_, 1);
    focus(*grid_);

    // Enter presses a button that the user has tabbed to, and otherwise opens or chooses the row.
    Command& open = command(Qt::Key_Return, [this] {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else if (table().hasRow())
            openOrChooseRow();
    });
    grid_->onDoubleClick([this, &open] { perform(open); });
    grid_->onChange([this] { showCommandStates(); });
}

bool ListWindow::choose() {
    setChoosing(true);
    return run();
}

void ListWindow::openOrChooseRow() {
    if (isChoosing_)
        accept();
    else if (openRow_)
        openRow_();
}

QSize ListWindow::sizeHint() const {
    const QSize natural = Window::sizeHint();
    return {openingSize_.width() > 0 ? openingSize_.width() : natural.width(),
            openingSize_.height() > 0 ? openingSize_.height() : natural.height()};
}

// ---- Parts

QBoxLayout& ListWindow::toolRow() {
    if (!toolRow_) {
        auto* panel = new QHBoxLayout;
        panel->setContentsMargins(marginsOfPart(*this));
        // The stretch lies in the panel, not in toolRow_, so the counts in command and keepLast
        // cover only the row's own parts.
        panel->addLayout(toolRow_ = new QHBoxLayout);
        panel->addStretch();
        toolRow_->setSpacing(marginsOfPart(*this).left());
        body().insertLayout(0, panel);
    }
    return *toolRow_;
}

void ListWindow::navigator() {
    toolRow().insertWidget(0, new Navigator(*grid_));
}

Form& ListWindow::details() {
    if (!details_) {
        details_ = new Form(this);
        details_->setContentsMargins(marginsOfPart(*this));
        // Placed by the grid's index, so the details come right below it whether or not the tools
        // or the status bar exist already.
        body().insertWidget(body().indexOf(grid_) + 1, details_);
    }
    return *details_;
}

StatusBar& ListWindow::statusBar() {
    if (!statusBar_) body().addWidget(statusBar_ = new StatusBar(this));
    return *statusBar_;
}

// ---- Commands

Command& ListWindow::addCommand(Action action) {
    // Buttons, keys and menu items keep references to the command, so commands_ must not move its
    // elements as it grows.
    return commands_.emplace_back(std::move(action));
}

Command& ListWindow::command(const QString& caption, QKeyCombination key, Action action) {
    Command& added = command(caption, std::move(action));
    alsoOn(key, added);
    return added;
}

Command& ListWindow::command(const QString& caption, Action action) {
    Command& added = addCommand(std::move(action));
    added.button_ = new QPushButton(caption, this);
    added.button_->setAutoDefault(false);
    added.button_->setFocusPolicy(Qt::NoFocus);
    connect(added.button_, &QPushButton::clicked, this, [this, &added] { perform(added); });
    // With 5 parts and 2 kept last, the button goes in at place 3, before those two.
    toolRow().insertWidget(toolRow().count() - keptLast_, added.button_);
    return added;
}

Command& ListWindow::command(QKeyCombination key, Action action) {
    Command& added = addCommand(std::move(action));
    alsoOn(key, added);
    return added;
}

Command& ListWindow::rowCommand(const QString& caption, QKeyCombination key, Action action) {
    return command(caption, key, std::move(action)).onlyIf(hasRow());
}

Command& ListWindow::rowCommand(QKeyCombination key, Action action) {
    return command(key, std::move(action)).onlyIf(hasRow());
}

Condition ListWindow::hasRow() const {
    return [this] { return table().hasRow(); };
}

void ListWindow::keepLast(Command& first) {
    // Counts from `first` to the end, so it needs a command with a button in the row: at place 3
    // of 5 it keeps 2.
    keptLast_ = toolRow().count() - toolRow().indexOf(first.button_);
}

void ListWindow::alsoOn(QKeyCombination key, Command& command) {
    this->key(key, [this, &command] { perform(command); });
}

void ListWindow::perform(const Command& command) {
    // An edit that was open before the command stays open; one that the command began and left,
    // even by an exception, is cancelled.
    const bool wasEditing = table().isEditing();
    guarded([&] {
        // A key can arrive while the command is not allowed, so the condition is checked here too.
        if (command.isAllowed()) command.action_();
    });
    if (!wasEditing) table().cancel();
    focus(*grid_);
    guarded([this] { showCommandStates(); });
}

void ListWindow::showCommandStates() const {
    for (const Command& command : commands_)
        command.showState();
}

Command& ListWindow::dropDown(const QString& caption, QKeyCombination key, const std::vector<MenuLine>& lines) {
    auto* menu = new QMenu(this);
    addLines(*menu, lines);
    Command& added = command(caption + " ▾", key, {});
    // Set only now, because the button exists once command has returned. popup does not wait, so
    // perform ends while the menu is open, and the chosen line runs through a perform of its own.
    added.action_ = [menu, button = added.button_] {
        menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
        menu->setActiveAction(menu->actions().value(0));
    };
    return added;
}

// ---- The menu bar

QMenuBar& ListWindow::menuBar() {
    if (!menuBar_) layout()->setMenuBar(menuBar_ = new QMenuBar(this));
    return *menuBar_;
}

void ListWindow::menu(const QString& title, const std::vector<MenuLine>& lines) {
    const QList<QAction*> titles = menuBar().actions();
    // Compared without accelerator marks, so `title` must come without them; lines for a menu
    // already there join it.
    const auto existing = std::ranges::find(titles, title, [](QAction* each) { return each->text().remove('&'); });
    QMenu* menu = existing != titles.end() ? (*existing)->menu() : new QMenu(title, this);
    if (existing == titles.end()) menuBar().insertMenu(closingTitle_, menu);
    addLines(*menu, lines);
    menu->menuAction()->setEnabled(!menu->isEmpty());
    assignAccelerators(menuBar());
}

void ListWindow::menu(const QString& title, Command& command) {
    auto* item = new QAction(title, this);
    menuBar().insertAction(closingTitle_, item);
    bind(*item, command);
    assignAccelerators(menuBar());
}

void ListWindow::closingMenu() {
    menu("Konec", addCommand([this] { escape(); }));
    // From now on further titles are inserted before this one, which stays last.
    closingTitle_ = menuBar().actions().last();
}

void ListWindow::addLines(QMenu& menu, const std::vector<MenuLine>& lines) {
    // A line that names a command shares that one; any other gets a command of its own.
    for (const MenuLine& line : lines)
        bind(*menu.addAction(line.caption), line.command ? *line.command : addCommand(line.action));
}

void ListWindow::bind(QAction& item, Command& command) {
    command.menuItems_.push_back(&item);
    connect(&item, &QAction::triggered, this, [this, &command] { perform(command); });
}

} // namespace ui
