/*
 * Asks the X server where the pointer is, since the reply's modifier mask also carries the lock
 * keys.
 */
#include "platform/ui/LockKeys.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace ui {

LockKeys lockKeys() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Other platforms have no X connection to ask.
    if (!x11 || QGuiApplication::platformName() != "xcb") return {};

    xcb_connection_t* server = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    // The reply is allocated with malloc, hence std::free as its deleter.
    const std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> state(
        xcb_query_pointer_reply(server, xcb_query_pointer(server, root), nullptr), std::free);
    if (!state) return {};
    return {.capsLock = (state->mask & XCB_MOD_MASK_LOCK) != 0, .numLock = (state->mask & XCB_MOD_MASK_2) != 0};
}

} // namespace ui
