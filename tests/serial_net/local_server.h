#pragma once

// A TCP server on 127.0.0.1 for the network port's tests: a free port of its own, accepts one
// client, then reads and writes plain bytes as the test says.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace dz::test {

using Bytes = std::vector<uint8_t>;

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
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
        if (m_listen >= 0) ::close(m_listen);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    uint16_t port() const { return m_port; }
    std::string url(const char* scheme = "tcp") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port);
    }
    // Stops listening: a later connection is refused.
    void stopListening() {
        ::close(m_listen);
        m_listen = -1;
    }
    bool accept(int limitMs = 5000) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, limitMs) <= 0) return false;
        m_client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        return m_client >= 0;
    }
    void send(const Bytes& bytes) { ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Everything the client sent until `count` bytes are in, the client has closed or `limitMs`
    // have passed.
    Bytes receive(size_t count, int limitMs = 5000) {
        Bytes got;
        waitUntil(
            [&] {
                uint8_t b[512];
                const ssize_t n = ::recv(m_client, b, sizeof b, MSG_DONTWAIT);
                if (n > 0) got.insert(got.end(), b, b + n);
                return n == 0 || got.size() >= count;
            },
            limitMs);
        return got;
    }
    void closeClient() {
        if (m_client >= 0) ::close(m_client);
        m_client = -1;
    }

  private:
    int m_listen = -1;
    int m_client = -1;
    uint16_t m_port = 0;
};

}  // namespace dz::test
