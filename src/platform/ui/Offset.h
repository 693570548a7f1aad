#pragma once

namespace ui {

/// What a window's offset is measured from.
enum class Anchor {
    Owner,    ///< the window that opens it
    LastList, ///< the list that was active last, as the program recorded it
    Screen,   ///< the top left corner of the screen
};

/// Where a window opens: its top left corner this far right and down from its anchor. A window declares it once, in
/// its class, and hands it to `Window::placeAt` when it is built:
///
///     static constexpr ui::Offset offset{35, 40};
///     static constexpr ui::Offset offset{50, 102, ui::Anchor::LastList};
struct Offset {
    int right = 0;
    int down = 0;
    Anchor from = Anchor::Owner;
};

} // namespace ui
