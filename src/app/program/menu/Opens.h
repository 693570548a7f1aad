#pragma once

#include <QWidget>

/// The target of a command that only shows a window.
template <class Window>
void opens(QWidget* owner, QPoint offset) {
    Window window(owner);
    window.placeAt(owner, offset.x(), offset.y());
    window.run();
}

/// The same for a list, which starts on the first row of its table.
template <class List>
void browses(QWidget* owner, QPoint offset) {
    List list(owner);
    list.table().first();
    list.placeAt(owner, offset.x(), offset.y());
    list.run();
}
