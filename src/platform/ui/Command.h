#pragma once

#include "platform/ui/Guard.h"

#include <QString>

#include <vector>

class QAction;
class QPushButton;

namespace ui {

using Condition = std::function<bool()>;

/// One thing that a list can do, behind its key, its button and its menu items. Without an action it is disabled.
class Command {
public:
    explicit Command(Action action) : action_(std::move(action)) {}

    /// While the condition fails the command does nothing, and its button and menu items are grey. It is asked again
    /// at every use and at every move of the grid, so it may read the current row.
    Command& onlyIf(Condition condition);

    /// Its button is in the tab order, for a command that has no key of its own.
    Command& reachedByTab();

    /// Null for a command without one.
    QPushButton* button() const { return button_; }

private:
    friend class ListWindow;

    bool isAllowed() const;
    void showState() const;

    Action action_;
    std::vector<Condition> conditions_;
    QPushButton* button_ = nullptr;
    std::vector<QAction*> menuItems_;
};

/// A line of a list's menu: one of its commands, or an action that only the menu offers.
struct MenuLine {
    MenuLine(const QString& caption, Command& command) : caption(caption), command(&command) {}
    MenuLine(const QString& caption, Action action) : caption(caption), action(std::move(action)) {}

    QString caption;
    Command* command = nullptr;
    Action action;
};

} // namespace ui
