#pragma once

#include <cstdint>
#include <string>

#include "port/net/socket_fd.h"

namespace dz::serial::net {

// A connected, non-blocking TCP socket with TCP_NODELAY, or kNoSocket and why not.
struct Connection {
    SocketFd fd = kNoSocket;
    std::string error;
    // Milliseconds the TCP handshake took: one round trip to the server.
    int handshakeMs = 0;
};

// Resolves `host` and connects to `port` on its addresses in turn, all within `limitMs`.
// `label` names the server in the messages ("tcp://10.0.0.5:4001 refused the connection").
// Nothing but the host's own addresses is contacted.
Connection connectWithin(const std::string& host, uint16_t port, int limitMs,
                         const std::string& label);

// "3 s", or "250 ms" for a limit of no whole seconds.
std::string limitText(int limitMs);

// Milliseconds of a clock that never jumps.
int64_t steadyMs();

}  // namespace dz::serial::net
