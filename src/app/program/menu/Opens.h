#pragma once

#include <QWidget>

/// The target of a command that only shows a window.
template <class Window>
void opens(QWidget* owner, QPoint offset) {
    Window window(owner);
    window.placeAt(owner, offset.x(), offset.y());
    window.run();
}
