#pragma once

#include "platform/system/Progress.h"

namespace ui {

/// While it lives, every sys::Progress of this thread shows in a window of its own.
class ProgressWindows : public sys::GaugeMaker {
public:
    std::unique_ptr<sys::Gauge> make(sys::Work work) override;
};

} // namespace ui
