#pragma once

#include <QWidget>

namespace ui {

/// The width of a box for so many characters. Short codes get room for capitals; very long texts scroll.
inline int fieldWidth(const QWidget& box, int characters) {
    constexpr int widest = 76, frameAndSlack = 3;
    return box.fontMetrics().horizontalAdvance('0') * (std::min(characters, widest) + frameAndSlack);
}

} // namespace ui
