/*
 * Adds POLLRDHUP to every watched descriptor and reports it as POLLHUP, so a peer that closes its
 * end reaches the event thread as a hang-up.
 */
#include "port/net/socket_events.h"

namespace dz::serial::net {

posix::SysResult SocketEventSys::doPoll(pollfd* fds, unsigned long count, int timeoutMs) {
    for (unsigned long i = 0; i < count; ++i) fds[i].events |= POLLRDHUP;
    const posix::SysResult r = Sys::doPoll(fds, count, timeoutMs);
    for (unsigned long i = 0; i < count; ++i) {
        if (fds[i].revents & POLLRDHUP) fds[i].revents |= POLLHUP;
    }
    return r;
}

SocketEventSys& socketEventSys() {
    static SocketEventSys sys;
    return sys;
}

}  // namespace dz::serial::net
