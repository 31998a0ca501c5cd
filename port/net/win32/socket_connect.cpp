// Connecting to a network serial server with Windows Sockets: the same rules as on POSIX (the
// lookup on a thread of its own, each address in turn, everything within the one limit),
// told in Windows' error codes.
#include "port/net/socket_connect.h"

#include <chrono>

#include "port/net/host_lookup.h"
#include "port/net/win32/winsock.h"

namespace dz::serial::net {

using win32::winsockMessage;

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string limitText(int limitMs) {
    if (limitMs % 1000 == 0) return std::to_string(limitMs / 1000) + " s";
    return std::to_string(limitMs) + " ms";
}

namespace {

// Beside getaddrinfo's results, which are 0 or positive Windows Sockets codes.
constexpr int kLookupTimedOut = -1;
constexpr int kLookupNotStarted = -2;
// A connection that failed without the system saying why.
constexpr int kNoReason = -3;

int lookUp(const std::string& host, uint16_t port, int64_t deadline, AddressList& out) {
    int result = 0;
    switch (lookUpHost(host, port, deadline, out, result)) {
        case LookupEnd::TimedOut: return kLookupTimedOut;
        case LookupEnd::NotStarted: return kLookupNotStarted;
        case LookupEnd::Answered: break;
    }
    return result;
}

// 0 once connected, else the Windows Sockets error of the failure (WSAETIMEDOUT when the
// limit ran out).
int connectOne(SOCKET s, const addrinfo& address, int64_t deadline) {
    if (::connect(s, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) return 0;
    const int started = WSAGetLastError();
    if (started != WSAEWOULDBLOCK) return started;
    for (;;) {
        const int64_t left = deadline - steadyMs();
        if (left <= 0) return WSAETIMEDOUT;
        fd_set writable, failed;
        FD_ZERO(&writable);
        FD_SET(s, &writable);
        FD_ZERO(&failed);
        FD_SET(s, &failed);
        timeval wait{static_cast<long>(left / 1000), static_cast<long>(left % 1000 * 1000)};
        const int r = ::select(0, nullptr, &writable, &failed, &wait);
        if (r == SOCKET_ERROR) return WSAGetLastError();
        if (r == 0) continue;
        // A made connection shows as writable, a failed attempt in the exception set, its
        // reason in SO_ERROR.
        int error = 0;
        int size = sizeof error;
        if (::getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0)
            return WSAGetLastError();
        if (error == 0 && FD_ISSET(s, &failed)) return kNoReason;
        return error;
    }
}

std::string describe(int error, const std::string& label, int limitMs) {
    switch (error) {
        case WSAECONNREFUSED:
            return label + " refused the connection: no server listens on that port";
        case WSAETIMEDOUT:
            return label + " did not answer within " + limitText(limitMs);
        case kNoReason:
            return label + ": the connection could not be made";
        default:
            return label + ": " + winsockMessage(error);
    }
}

}  // namespace

Connection connectWithin(const std::string& host, uint16_t port, int limitMs,
                         const std::string& label) {
    const int64_t deadline = steadyMs() + limitMs;
    if (const int error = win32::startWinsock(); error != 0)
        return {kNoSocket,
                label + ": Windows Sockets did not start (" + winsockMessage(error) + ")"};
    AddressList list;
    const int resolved = lookUp(host, port, deadline, list);
    if (resolved == kLookupTimedOut)
        return {kNoSocket,
                label + ": no answer on the host name " + host + " within " + limitText(limitMs)};
    if (resolved == kLookupNotStarted)
        return {kNoSocket, label + ": cannot look up host " + host + " (no thread for the lookup)"};
    if (resolved == EAI_NONAME || resolved == EAI_NODATA || resolved == EAI_FAIL)
        return {kNoSocket, label + ": unknown host " + host};
    if (resolved != 0) {
        // WSATRY_AGAIN and the like: no answer from the name service, which says nothing of
        // whether the host exists.
        return {kNoSocket,
                label + ": cannot look up host " + host + " (" + winsockMessage(resolved) + ")"};
    }

    int lastError = 0;
    for (const addrinfo* a = list.head; a; a = a->ai_next) {
        const SOCKET s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == INVALID_SOCKET) {
            lastError = WSAGetLastError();
            continue;
        }
        // Not handed to programs this one starts, as a POSIX socket opened close-on-exec.
        SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
        u_long nonBlocking = 1;
        const int64_t started = steadyMs();
        const int error = ::ioctlsocket(s, FIONBIO, &nonBlocking) == 0 ? connectOne(s, *a, deadline)
                                                                       : WSAGetLastError();
        if (error == 0) {
            // Each request must leave at once, not wait to be joined by the next one.
            const BOOL on = TRUE;
            ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
                         sizeof on);
            return {static_cast<SocketFd>(s), {}, static_cast<int>(steadyMs() - started)};
        }
        ::closesocket(s);
        // A refusal on one address says more than an unreachable other one (::1 when the
        // server listens on IPv4 only); the time-out ends the search.
        if (lastError != WSAECONNREFUSED || error == WSAETIMEDOUT) lastError = error;
        if (error == WSAETIMEDOUT) break;
    }
    return {kNoSocket, describe(lastError != 0 ? lastError : WSAEHOSTUNREACH, label, limitMs)};
}

}  // namespace dz::serial::net
