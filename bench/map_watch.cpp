/*
 * Connects to the X server, asks the root window of the display's default screen for substructure
 * events, and turns the next MapNotify of a non-override-redirect window into a CLOCK_MONOTONIC
 * timestamp. open() must succeed before drain() or waitForMap(), since both read the connection it
 * stores. drain() empties the queue so that a later wait sees only maps that come after it.
 */
#include "bench/map_watch.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "bench/proc_stats.h"

namespace dz::bench {

MapWatch::~MapWatch() {
    if (m_conn) xcb_disconnect(m_conn);
}

bool MapWatch::open(std::string& error) {
    int screenIndex = 0;
    // A null display name makes xcb read $DISPLAY and report that display's screen number through
    // screenIndex.
    m_conn = xcb_connect(nullptr, &screenIndex);
    if (!m_conn || xcb_connection_has_error(m_conn)) {
        error = std::string("cannot open the X display ") +
                (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(DISPLAY unset)");
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    // Steps the roots iterator to the display's screen; index 0 keeps the first root.
    for (int i = 0; i < screenIndex; ++i) xcb_screen_next(&it);
    // SubstructureNotify on the root reports MapNotify for the root's children, that is, top-level
    // windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t c =
        xcb_change_window_attributes_checked(m_conn, it.data->root, XCB_CW_EVENT_MASK, &mask);
    // A checked request plus xcb_request_check waits for the server's answer, so a refusal shows
    // up here and not later as a stray event; the error reply must be freed.
    if (xcb_generic_error_t* e = xcb_request_check(m_conn, c)) {
        std::free(e);
        error = "cannot watch the root window";
        return false;
    }
    return true;
}

void MapWatch::drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) std::free(e);
}

int64_t MapWatch::waitForMap(int timeoutMs) {
    const int64_t deadline = monotonicNs() + static_cast<int64_t>(timeoutMs) * 1'000'000;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) {
            // The top bit of response_type marks events sent with SendEvent; masking it off
            // matches those too.
            const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
            std::free(e);
            if (mapped) return monotonicNs();
        }
        // The deadline is checked only after the queue is empty, so a map already queued is never
        // lost to a late check.
        const int64_t left = deadline - monotonicNs();
        if (left <= 0 || xcb_connection_has_error(m_conn)) return -1;
        // The +1 ms rounds the wait up, so 2.5 ms left becomes 3 ms and not a busy poll of 2 ms
        // then 0 ms.
        pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left / 1'000'000) + 1);
    }
}

}  // namespace dz::bench
