#pragma once

#include "platform/system/Replaceable.h"

#include <QColor>

#include <optional>

namespace ui {

/// Asks the user for a colour. Without this service every choice counts as cancelled.
class ColourDialogs : public sys::Replaceable<ColourDialogs> {
public:
    virtual std::optional<QColor> choose(const QColor& initial) = 0;
};

inline std::optional<QColor> chooseColour(const QColor& initial) {
    return ColourDialogs::current() ? ColourDialogs::current()->choose(initial) : std::nullopt;
}

/// Qt's own dialog, which speaks Czech on every system.
struct ScreenColourDialogs : ColourDialogs {
    std::optional<QColor> choose(const QColor& initial) override;
};

} // namespace ui
