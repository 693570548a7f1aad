#pragma once

#include <functional>

namespace ui {

using Action = std::function<void()>;

/// Runs what the user asked for. An exception shows its message and gives false, so none reaches the event loop.
/// Keys typed meanwhile wait until it ends or opens a window. Every handler connected to Qt goes through here.
bool guarded(const Action& action);

/// The action, wrapped for a connection: `connect(timer, &QTimer::timeout, this, ui::guard([this] { ... }))`.
Action guard(Action action);

} // namespace ui
