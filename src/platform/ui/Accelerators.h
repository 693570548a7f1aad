#pragma once

class QMenuBar;

namespace ui {

/// Lets Alt reach every title of the bar, by its first letter that no earlier title has taken.
/// Call it again when a title has been added.
void assignAccelerators(QMenuBar& bar);

} // namespace ui
