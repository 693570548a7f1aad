#include "windows/core/Overview.h"

#include "core/DataModules.h"

namespace {

/// A stored size that is no number is reported, and the list opens at its natural size.
int storedSize(WindowSize kind) {
    int size = 0;
    ui::guarded([&] { size = GetIniWinHigh(Data->configuration, kind); });
    return size;
}

/// Installed beside `recordAsLastList`, so that every program that records the corner also measures from it.
[[maybe_unused]] const bool lastListMeasured =
    (ui::Window::measureLastListBy([] { return Data ? Data->listPosition : QPoint(); }), true);

} // namespace

void recordAsLastList(QPoint corner) {
    Data->listPosition = corner;
}

ui::Condition userHas(Right right) {
    return [right] { return HasRight(*Data, right); };
}

void Overview::rememberHeight(WindowSize height) {
    height_ = height;
    openAtSize({0, storedSize(height)});
}

void Overview::rememberSize(WindowSize width, WindowSize height) {
    width_ = width;
    height_ = height;
    const int stored = storedSize(width);
    const bool isUsersChoice = stored != defaultSize(width);
    openAtSize({isUsersChoice ? stored : std::max(stored, sizeHint().width()), storedSize(height)});
}

void Overview::activated() {
    recordAsLastList(pos());
}

void Overview::done(int result) {
    // A file that cannot be written must not keep the list open.
    ui::guarded([this] {
        if (width_) SeTIniWinHigh(Data->configuration, *width_, width());
        if (height_) SeTIniWinHigh(Data->configuration, *height_, height());
    });
    ListWindow::done(result);
}
