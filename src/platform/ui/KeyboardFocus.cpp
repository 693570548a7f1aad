#include "platform/ui/KeyboardFocus.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace ui {

// An X server silently ignores a request for the focus that is stamped earlier than the last change, as Qt's and the
// window manager's are while keys are typed ahead. Hiding the window that still has the focus would then lose keys.
void giveKeyboardTo(QWidget& window) {
    const bool isOnX = QApplication::platformName() == "xcb";
    if (!isOnX || !QApplication::activeWindow()) return window.activateWindow();

    xcb_connection_t* server = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = xcb_window_t(window.winId());
    // The only error is a window that is not mapped yet, which the window manager will focus when it is.
    std::free(
        xcb_request_check(server, xcb_set_input_focus_checked(server, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME)));
}

} // namespace ui
