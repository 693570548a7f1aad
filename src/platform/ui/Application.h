#pragma once

namespace ui {

/// Gives the QApplication its look, its Czech texts and the routing of keys. Call it before the first window.
void setUpApplication();

/// Makes Czech the default locale, as the above does; before any thread starts that may read it.
void setUpLocale();

} // namespace ui
