#include "app/window_system_flush.h"

#include <QGuiApplication>
#include <QPointer>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace dz::app {

#if QT_CONFIG(xcb)
namespace {

// The application's X connection, looked up once per application: the lookup goes through
// Qt's native interfaces by type, and the title asks for it every second. The guarded pointer
// forgets an application that has gone, even if the next one is built at the same address.
xcb_connection_t* connectionOf(QGuiApplication* app) {
    static QPointer<QGuiApplication> lookedUpFor;
    static xcb_connection_t* connection = nullptr;
    if (!app || app != lookedUpFor) {
        auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        connection = x11 ? x11->connection() : nullptr;
        lookedUpFor = app;
    }
    return connection;
}

}  // namespace
#endif

void sendPendingWindowRequests() {
#if QT_CONFIG(xcb)
    xcb_connection_t* c = connectionOf(qGuiApp);
    if (!c) return;
    // Any new request makes xcb take the connection back from Xlib, which first writes what
    // it holds; the flush then sends both.
    xcb_no_operation(c);
    xcb_flush(c);
#endif
}

}  // namespace dz::app
