#include "app/window_system_flush.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace dz::app {

void sendPendingWindowRequests() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    xcb_no_operation(c);
    xcb_flush(c);
}

}  // namespace dz::app
