#include "app/window_system_flush.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace dz::app {

void sendPendingWindowRequests() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    // Any new request makes xcb take the connection back from Xlib, which first writes what
    // it holds; the flush then sends both.
    xcb_no_operation(c);
    xcb_flush(c);
#endif
}

}  // namespace dz::app
