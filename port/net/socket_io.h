#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "port/dispatcher.h"
#include "port/net/socket_fd.h"

namespace dz::serial::net {

// The calls a network port makes on its connected, non-blocking socket, one set for POSIX
// (serial/net/posix/) and one for Windows Sockets (serial/net/win32/), so that the port's
// Telnet and timing rules are the same code on both. An interrupted call is retried inside.

// What one transfer did: Ok with the bytes moved; WouldBlock when nothing could move without
// waiting; Gone when the peer closed its end or the connection broke.
enum class SocketState : uint8_t { Ok, WouldBlock, Gone };
struct Transfer {
    size_t count = 0;
    SocketState state = SocketState::Ok;
};

// Takes up to `count` bytes that have arrived; never waits.
Transfer receiveSome(SocketFd fd, uint8_t* buffer, size_t count);
// Hands up to `count` bytes to the network; never waits, and a closed peer raises no signal.
Transfer sendSome(SocketFd fd, const uint8_t* data, size_t count);
// Waits at most `timeoutMs` for bytes (or the end of the stream) to arrive; false only when
// the wait itself failed.
bool waitReadable(SocketFd fd, int timeoutMs);
// Waits at most `timeoutMs` for room to send.
void waitWritable(SocketFd fd, int timeoutMs);
void closeSocket(SocketFd fd);

// The event thread of one connection: asleep until bytes arrive, then one data-available
// notification through the dispatcher, at most one in flight, as a serial port's event thread
// does (see CommThread). A peer that closes its end is a hang-up: the thread stops looking
// instead of waking the user-interface thread again and again.
class SocketWatch {
  public:
    // Starts watching `fd`; nullptr when the thread or its wake-up cannot be made. `handler`
    // runs on the dispatcher's thread for each notification; the watch looks again once it
    // has run, also when the notification is delivered after the watch has gone.
    static std::unique_ptr<SocketWatch> start(SocketFd fd, Dispatcher dispatcher,
                                              std::function<void()> handler);
    // Stops the thread and waits for it to end; the socket is the caller's to close after.
    ~SocketWatch();
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;

    // Notifications posted since the start; for tests and diagnostics.
    unsigned long posted() const;

  private:
    struct State;
    explicit SocketWatch(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

}  // namespace dz::serial::net
