#pragma once

#include <thread>

namespace ui {

/// What Qt reads for the first window, read in threads of their own so that the window need not wait for it. The
/// font configuration, most of the work, needs no application and is read from when this is made; Qt's font database
/// and its image plug-ins follow once `continueWithApplication()` is called.
class ToolkitFiles {
public:
    ToolkitFiles();
    ~ToolkitFiles();

    void continueWithApplication();

    /// Waits for Qt's font database, when one is being read. The main thread calls it before it first measures a
    /// text: asked for a font earlier, it would read the whole font configuration a second time, itself.
    static void waitForFonts();

private:
    static inline ToolkitFiles* reading_ = nullptr;
    std::thread configuration_;
    std::thread fonts_;
    std::thread imageFormats_;
};

} // namespace ui
