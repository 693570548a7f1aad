#pragma once

namespace ui {

/// Gives the QApplication its look, its Czech texts and the routing of keys. Call it before the first window.
void setUpApplication();

} // namespace ui
