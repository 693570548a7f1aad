#pragma once

#include <QKeyEvent>

#include <memory>

namespace ui {

/// Joins a dead key with the letter after it: "ˇ" and "d" give "ď".
///
/// Qt can do that too, but not for a clerk who types ahead: its letter overtakes the keys that still wait, and it
/// drops the accent while a grid or a button has the focus.
class DeadKeys {
public:
    /// Switches Qt's own composing off. Call it before the QApplication exists.
    static void takeOver();

    /// Whether this is a dead key or follows one.
    bool concerns(const QKeyEvent& key) const;
    /// The key as a window is to see it; null when it types nothing.
    std::unique_ptr<QKeyEvent> compose(const QKeyEvent& key);

    struct Accent;

private:
    const Accent* waiting_ = nullptr;
};

} // namespace ui
