#pragma once

namespace ui {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

/// Qt does not know these, so the X server is asked. Without one both are off.
LockKeys lockKeys();

} // namespace ui
