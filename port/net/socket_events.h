#pragma once

#include "port/posix/sys.h"

namespace dz::serial::net {

// The system calls of a socket's event thread. A peer that closes its end leaves the socket
// readable for ever (every read gives 0) and never raises POLLHUP while our side stays open;
// reported as the hang-up it is, the thread stops looking instead of waking the user-interface
// thread again and again.
class SocketEventSys final : public posix::Sys {
  protected:
    posix::SysResult doPoll(pollfd* fds, unsigned long count, int timeoutMs) override;
};

// Shared by every network port; it holds no state.
SocketEventSys& socketEventSys();

}  // namespace dz::serial::net
