// The network port's socket calls on POSIX; its event thread is the serial port's, on poll().
#include "port/net/socket_io.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "port/net/socket_events.h"
#include "port/posix/zcomm_thread.h"

namespace dz::serial::net {

namespace {

// Repeats the call while a signal interrupts it, then maps the result. A positive count is Ok,
// EAGAIN or EWOULDBLOCK is WouldBlock, and anything else, a return of 0 included, is Gone.
template <class Call>
Transfer transfer(Call call) {
    for (;;) {
        const ssize_t n = call();
        if (n > 0) return {static_cast<size_t>(n), SocketState::Ok};
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return {0, SocketState::WouldBlock};
        // 0: the server closed its end; an error (EPIPE, ECONNRESET): the connection broke.
        return {0, SocketState::Gone};
    }
}

}  // namespace

Transfer receiveSome(SocketFd fd, uint8_t* buffer, size_t count) {
    // MSG_DONTWAIT makes this one call non-blocking whatever mode the descriptor is in.
    return transfer([&] { return ::recv(fd, buffer, count, MSG_DONTWAIT); });
}

Transfer sendSome(SocketFd fd, const uint8_t* data, size_t count) {
    // With MSG_NOSIGNAL, a send on a broken connection fails with EPIPE, which becomes Gone,
    // instead of raising SIGPIPE.
    return transfer([&] { return ::send(fd, data, count, MSG_NOSIGNAL | MSG_DONTWAIT); });
}

bool waitReadable(SocketFd fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    // An interrupted poll counts as a completed wait; the caller's next read shows whether
    // anything arrived.
    return ::poll(&p, 1, timeoutMs) >= 0 || errno == EINTR;
}

void waitWritable(SocketFd fd, int timeoutMs) {
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, timeoutMs);
}

void closeSocket(SocketFd fd) {
    ::close(fd);
}

struct SocketWatch::State {
    std::shared_ptr<EventLink> link;
    std::unique_ptr<CommThread> thread;  // ends before the link it shares
};

SocketWatch::SocketWatch(std::unique_ptr<State> state) : m_state(std::move(state)) {}

SocketWatch::~SocketWatch() = default;

std::unique_ptr<SocketWatch> SocketWatch::start(SocketFd fd, Dispatcher dispatcher,
                                                std::function<void()> handler) {
    auto state = std::make_unique<State>();
    state->link = EventLink::create(socketEventSys(), fd);
    if (!state->link) return nullptr;
    // The lambda holds its own reference to the link, so acknowledge still reaches it when a
    // notification runs after the watch is destroyed. Acknowledging only after the handler keeps
    // at most one notification in flight.
    auto notification = [handler = std::move(handler), link = state->link] {
        handler();
        link->acknowledge();
    };
    state->thread = CommThread::start(state->link, std::move(dispatcher), std::move(notification));
    // On either failure the partly built state is destroyed here, which releases the link.
    if (!state->thread) return nullptr;
    return std::unique_ptr<SocketWatch>(new SocketWatch(std::move(state)));
}

unsigned long SocketWatch::posted() const {
    return m_state->link->posted.load();
}

}  // namespace dz::serial::net
