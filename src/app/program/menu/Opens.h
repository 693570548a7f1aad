#pragma once

#include "platform/ui/Offset.h"

#include <QWidget>

/// The target of a command that only shows a window.
template <class Window>
void opens(QWidget* owner, ui::Offset offset) {
    Window window(owner);
    window.placeAt(offset);
    window.run();
}

/// The same for a list, which starts on the first row of its table.
template <class List>
void browses(QWidget* owner, ui::Offset offset) {
    List list(owner);
    list.table().first();
    list.placeAt(offset);
    list.run();
}
