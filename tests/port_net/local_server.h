#pragma once

// A TCP server on 127.0.0.1 for the network port's tests: a free port of its own, accepts one
// client, then reads and writes plain bytes as the test says. The same on POSIX and on
// Windows Sockets, so the port's tests hold both to the same results.
#ifdef _WIN32
#include "port/net/win32/winsock.h"
#else
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "port/net/socket_fd.h"

namespace dz::test {

using Bytes = std::vector<uint8_t>;
using serial::net::kNoSocket;
using serial::net::SocketFd;

// The few socket calls the tests make themselves.
#ifdef _WIN32
inline SocketFd openStreamSocket() {
    serial::net::win32::startWinsock();
    return ::socket(AF_INET, SOCK_STREAM, 0);
}
inline void closeRaw(SocketFd fd) {
    ::closesocket(fd);
}
inline bool readableWithin(SocketFd fd, int limitMs) {
    WSAPOLLFD p{fd, POLLRDNORM, 0};
    return ::WSAPoll(&p, 1, limitMs) > 0;
}
inline SocketFd acceptRaw(SocketFd listening) {
    const SocketFd fd = ::accept(listening, nullptr, nullptr);
    u_long nonBlocking = 1;
    if (fd != kNoSocket) ::ioctlsocket(fd, FIONBIO, &nonBlocking);
    return fd;
}
// What recv gives without waiting; below 0 when nothing is there.
inline long receiveNow(SocketFd fd, uint8_t* buffer, size_t count) {
    return ::recv(fd, reinterpret_cast<char*>(buffer), static_cast<int>(count), 0);
}
inline void sendRaw(SocketFd fd, const Bytes& bytes) {
    ::send(fd, reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()), 0);
}
// Whether the socket has TCP_NODELAY set; false when it cannot be read.
inline bool readNoDelay(SocketFd fd, int& on) {
    BOOL value = FALSE;
    int size = sizeof value;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<char*>(&value), &size) != 0)
        return false;
    on = value;
    return true;
}
#else
inline SocketFd openStreamSocket() {
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}
inline void closeRaw(SocketFd fd) {
    ::close(fd);
}
inline bool readableWithin(SocketFd fd, int limitMs) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, limitMs) > 0;
}
inline SocketFd acceptRaw(SocketFd listening) {
    return ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
}
inline long receiveNow(SocketFd fd, uint8_t* buffer, size_t count) {
    return ::recv(fd, buffer, count, MSG_DONTWAIT);
}
inline void sendRaw(SocketFd fd, const Bytes& bytes) {
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}
inline bool readNoDelay(SocketFd fd, int& on) {
    socklen_t size = sizeof on;
    return ::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size) == 0;
}
#endif

// Waits for real I/O: true once `done` holds, false after `limitMs`.
inline bool waitUntil(const std::function<bool()>& done, int limitMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class LocalServer {
  public:
    explicit LocalServer(int backlog = 4) {
        m_listen = openStreamSocket();
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, backlog);
        socklen_t size = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &size);
        m_port = ntohs(a.sin_port);
    }
    ~LocalServer() {
        closeClient();
        if (m_listen != kNoSocket) closeRaw(m_listen);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    uint16_t port() const { return m_port; }
    std::string url(const char* scheme = "tcp") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port);
    }
    // Stops listening: a later connection is refused.
    void stopListening() {
        closeRaw(m_listen);
        m_listen = kNoSocket;
    }
    bool accept(int limitMs = 5000) {
        if (!readableWithin(m_listen, limitMs)) return false;
        m_client = acceptRaw(m_listen);
        return m_client != kNoSocket;
    }
    void send(const Bytes& bytes) { sendRaw(m_client, bytes); }
    // Everything the client sent until `count` bytes are in, the client has closed or `limitMs`
    // have passed.
    Bytes receive(size_t count, int limitMs = 5000) {
        Bytes got;
        waitUntil(
            [&] {
                uint8_t b[512];
                const long n = receiveNow(m_client, b, sizeof b);
                if (n > 0) got.insert(got.end(), b, b + n);
                return n == 0 || got.size() >= count;
            },
            limitMs);
        return got;
    }
    void closeClient() {
        if (m_client != kNoSocket) closeRaw(m_client);
        m_client = kNoSocket;
    }

  private:
    SocketFd m_listen = kNoSocket;
    SocketFd m_client = kNoSocket;
    uint16_t m_port = 0;
};

}  // namespace dz::test
