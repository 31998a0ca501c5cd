#include "port/net/socket_connect.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "port/net/host_lookup.h"

namespace dz::serial::net {

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

constexpr int kLookupTimedOut = 1;  // no EAI_* code is positive

int lookUp(const std::string& host, uint16_t port, int64_t deadline, AddressList& out) {
    int result = 0;
    switch (lookUpHost(host, port, deadline, out, result)) {
        case LookupEnd::TimedOut: return kLookupTimedOut;
        case LookupEnd::NotStarted: return EAI_SYSTEM;
        case LookupEnd::Answered: break;
    }
    return result;
}

// 0 once connected, else the errno of the failure (ETIMEDOUT when the limit ran out).
int connectOne(int fd, const addrinfo& address, int64_t deadline) {
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) return 0;
    if (errno != EINPROGRESS && errno != EINTR) return errno;
    for (;;) {
        const int64_t left = deadline - steadyMs();
        if (left <= 0) return ETIMEDOUT;
        pollfd p{fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno != EINTR) return errno;
        if (r <= 0) continue;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
        return error;
    }
}

}  // namespace

std::string limitText(int limitMs) {
    if (limitMs % 1000 == 0) return std::to_string(limitMs / 1000) + " s";
    return std::to_string(limitMs) + " ms";
}

namespace {

std::string describe(int error, const std::string& label, int limitMs) {
    switch (error) {
        case ECONNREFUSED:
            return label + " refused the connection: no server listens on that port";
        case ETIMEDOUT:
            return label + " did not answer within " + limitText(limitMs);
        default:
            return label + ": " + std::strerror(error);
    }
}

}  // namespace

Connection connectWithin(const std::string& host, uint16_t port, int limitMs,
                         const std::string& label) {
    const int64_t deadline = steadyMs() + limitMs;
    AddressList list;
    const int resolved = lookUp(host, port, deadline, list);
    if (resolved == kLookupTimedOut)
        return {-1,
                label + ": no answer on the host name " + host + " within " + limitText(limitMs)};
    if (resolved == EAI_NONAME || resolved == EAI_NODATA || resolved == EAI_FAIL)
        return {-1, label + ": unknown host " + host};
    if (resolved != 0) {
        // EAI_AGAIN and the like: no answer from the name service, which says nothing of
        // whether the host exists.
        return {-1,
                label + ": cannot look up host " + host + " (" + ::gai_strerror(resolved) + ")"};
    }

    int lastError = 0;
    for (const addrinfo* a = list.head; a; a = a->ai_next) {
        const int fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        const int64_t started = steadyMs();
        const int error = connectOne(fd, *a, deadline);
        if (error == 0) {
            // Each request must leave at once, not wait to be joined by the next one.
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return {fd, {}, static_cast<int>(steadyMs() - started)};
        }
        ::close(fd);
        // A refusal on one address says more than an unreachable other one (::1 when the
        // server listens on IPv4 only); the time-out ends the search.
        if (lastError != ECONNREFUSED || error == ETIMEDOUT) lastError = error;
        if (error == ETIMEDOUT) break;
    }
    return {-1, describe(lastError != 0 ? lastError : EHOSTUNREACH, label, limitMs)};
}

}  // namespace dz::serial::net
