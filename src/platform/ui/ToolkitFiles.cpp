#include "platform/ui/ToolkitFiles.h"

#include <QFontDatabase>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

namespace ui {

ToolkitFiles::ToolkitFiles() : configuration_([] { FcInit(); }) {
    reading_ = this;
}

ToolkitFiles::~ToolkitFiles() {
    reading_ = nullptr;
    for (std::thread* thread : {&imageFormats_, &fonts_, &configuration_})
        if (thread->joinable()) thread->join();
}

void ToolkitFiles::continueWithApplication() {
    if (imageFormats_.joinable()) return; // begun already; the fonts' thread may have been joined since
    // Two threads that read the configuration at once would each read all of it, so Qt's search waits for the first.
    fonts_ = std::thread([this] {
        configuration_.join();
        QFontDatabase::families();
    });
    // The first image that Qt reads, such as the menu bar's own icon, loads every image plug-in.
    imageFormats_ = std::thread([] { QImageReader::supportedImageFormats(); });
}

void ToolkitFiles::waitForFonts() {
    if (reading_ && reading_->fonts_.joinable()) reading_->fonts_.join();
}

} // namespace ui
