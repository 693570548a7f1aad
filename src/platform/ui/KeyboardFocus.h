#pragma once

class QWidget;

namespace ui {

/// Moves the keyboard from the program's active window to this one, which is on the screen.
void giveKeyboardTo(QWidget& window);

} // namespace ui
