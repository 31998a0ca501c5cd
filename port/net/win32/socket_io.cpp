// The network port's socket calls on Windows Sockets, and its event thread on the socket's
// network events (WSAEventSelect) instead of poll().
#include "port/net/socket_io.h"

#include <atomic>
#include <climits>
#include <system_error>
#include <thread>

#include "port/net/win32/winsock.h"
#include "port/win32/comm_thread.h"
#include "port/win32/sys.h"

namespace dz::serial::net {

using win32::toSocket;

namespace {

int chunk(size_t count) {
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

Transfer outcome(int n) {
    if (n > 0) return {static_cast<size_t>(n), SocketState::Ok};
    if (n == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK)
        return {0, SocketState::WouldBlock};
    // 0: the server closed its end; an error (WSAECONNRESET...): the connection broke.
    return {0, SocketState::Gone};
}

// Whether the socket is ready as `readable` or writable within `timeoutMs`; SOCKET_ERROR when
// the wait failed.
int wait(SocketFd fd, bool readable, int timeoutMs) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(toSocket(fd), &set);
    timeval limit{timeoutMs / 1000, timeoutMs % 1000 * 1000};
    return ::select(0, readable ? &set : nullptr, readable ? nullptr : &set, nullptr, &limit);
}

}  // namespace

Transfer receiveSome(SocketFd fd, uint8_t* buffer, size_t count) {
    return outcome(::recv(toSocket(fd), reinterpret_cast<char*>(buffer), chunk(count), 0));
}

Transfer sendSome(SocketFd fd, const uint8_t* data, size_t count) {
    return outcome(::send(toSocket(fd), reinterpret_cast<const char*>(data), chunk(count), 0));
}

bool waitReadable(SocketFd fd, int timeoutMs) {
    return wait(fd, true, timeoutMs) != SOCKET_ERROR;
}

void waitWritable(SocketFd fd, int timeoutMs) {
    wait(fd, false, timeoutMs);
}

void closeSocket(SocketFd fd) {
    ::closesocket(toSocket(fd));
}

namespace {

// What the thread shares with the port and with notifications still queued on the
// user-interface side, which keep it (and so its wake-up event) alive.
struct WatchLink : serial::EventFlags {
    WatchLink(SOCKET socket, WSAEVENT network, HANDLE wakeEvent)
        : socket(socket), network(network), wakeEvent(wakeEvent) {}
    ~WatchLink() {
        WSACloseEvent(network);
        CloseHandle(wakeEvent);
    }
    WatchLink(const WatchLink&) = delete;
    WatchLink& operator=(const WatchLink&) = delete;

    void wake() { SetEvent(wakeEvent); }
    void acknowledge() {
        inFlight = false;
        wake();
    }

    const SOCKET socket;
    const WSAEVENT network;  // manual reset; WSAEnumNetworkEvents resets it
    const HANDLE wakeEvent;  // auto-reset
};

}  // namespace

// The event thread's rule (port/event_loop.h) on a socket. Windows records a socket's FD_READ
// again only once a receive has been made, so bytes left unread do not wake the thread over
// and over.
struct SocketWatch::State final : serial::EventWait {
    std::shared_ptr<WatchLink> link;
    Dispatcher dispatcher;
    std::function<void()> notification;
    std::thread thread;

    void waitForWake(int timeoutMs) override {
        WaitForSingleObject(link->wakeEvent, timeoutMs < 0 ? INFINITE : DWORD(timeoutMs));
    }

    long bytesWaiting() override {
        u_long waiting = 0;
        return ::ioctlsocket(link->socket, FIONREAD, &waiting) == 0 ? long(waiting) : 0;
    }

    bool waitForBytes() override {
        WatchLink& l = *link;
        const HANDLE handles[2] = {l.network, l.wakeEvent};
        const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (l.stopRequested || woken == WAIT_OBJECT_0 + 1) return false;
        WSANETWORKEVENTS events{};
        if (woken != WAIT_OBJECT_0 || WSAEnumNetworkEvents(l.socket, l.network, &events) != 0) {
            waitForWake(serial::kErrorBackoffMs);
            return false;
        }
        if (events.lNetworkEvents & FD_CLOSE) {
            l.hungUp = true;
            return false;
        }
        return (events.lNetworkEvents & FD_READ) != 0;
    }

    void run() {
        serial::win32::defaultSys().setCurrentThreadName("TCommThread");
        serial::win32::defaultSys().lowerCurrentThreadPriority();
        serial::RunEventLoop(*link, *this,
                             [this] { serial::PostNotification(*link, dispatcher, notification); });
    }
};

SocketWatch::SocketWatch(std::unique_ptr<State> state) : m_state(std::move(state)) {}

SocketWatch::~SocketWatch() {
    WatchLink& link = *m_state->link;
    link.stopRequested = true;
    link.wake();
    if (m_state->thread.joinable()) m_state->thread.join();
    // The socket's events stop going to an event that lives on only for notifications still
    // queued; the socket stays non-blocking, as the port needs it.
    WSAEventSelect(link.socket, nullptr, 0);
}

std::unique_ptr<SocketWatch> SocketWatch::start(SocketFd fd, Dispatcher dispatcher,
                                                std::function<void()> handler) {
    const WSAEVENT network = WSACreateEvent();
    if (network == WSA_INVALID_EVENT) return nullptr;
    const HANDLE wakeEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (!wakeEvent) {
        WSACloseEvent(network);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->link = std::make_shared<WatchLink>(toSocket(fd), network, wakeEvent);
    if (WSAEventSelect(toSocket(fd), network, FD_READ | FD_CLOSE) != 0) return nullptr;
    state->dispatcher = std::move(dispatcher);
    state->notification = [handler = std::move(handler), link = state->link] {
        handler();
        link->acknowledge();
    };
    std::unique_ptr<SocketWatch> watch(new SocketWatch(std::move(state)));
    try {
        State* s = watch->m_state.get();
        s->thread = std::thread([s] { s->run(); });
    } catch (const std::system_error&) {
        return nullptr;  // the watch's end cancels the selection
    }
    return watch;
}

unsigned long SocketWatch::posted() const {
    return m_state->link->posted.load();
}

}  // namespace dz::serial::net
