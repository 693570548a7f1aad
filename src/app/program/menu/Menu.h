#pragma once

#include "platform/ui/Offset.h"

#include <QKeyCombination>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

/// What a command does. Its window stands at `offset` from the main window, which is the `owner`.
using Target = std::function<void(QWidget* owner, ui::Offset offset)>;

/// A line of the main menu: a command, or a submenu when it has items. A command without a target is disabled.
struct MenuItem {
    QString caption;
    ui::Offset offset;
    Target target;
    QKeyCombination key;
    std::vector<MenuItem> items;
};

inline MenuItem submenu(const QString& caption, std::vector<MenuItem> items) {
    return {.caption = caption, .items = std::move(items)};
}

/// The line between two groups of commands.
inline const MenuItem separator;

struct ToolButton {
    QString icon;
    QString label;
    QString hint;
    MenuItem command;
};

MenuItem overviewsMenu();
MenuItem documentsMenu();
MenuItem informationMenu();
MenuItem settingsMenu();

std::vector<MenuItem> mainMenu();
std::vector<ToolButton> toolButtons();
