#pragma once

// A host name looked up within a time limit, for both socket layers. The system's resolver has
// no limit of its own (a silent name server costs seconds per try), so the lookup runs on a
// thread of its own, and a caller that stops waiting leaves the answer to be freed there.
// getaddrinfo and its list are the same in POSIX and in Windows Sockets.
#include <cstdint>
#include <string>

#ifdef _WIN32
#include "port/net/win32/winsock.h"
#else
#include <netdb.h>
#endif

namespace dz::serial::net {

// The addresses a lookup gave, freed with it.
struct AddressList {
    AddressList() = default;
    AddressList(const AddressList&) = delete;
    AddressList& operator=(const AddressList&) = delete;
    ~AddressList() {
        if (head) freeaddrinfo(head);
    }
    addrinfo* head = nullptr;
};

enum class LookupEnd {
    Answered,    // `result` is getaddrinfo's: 0 with the addresses in the list, or its error
    TimedOut,    // the limit ran out first
    NotStarted,  // no thread could be made for it
};

// Looks up `host` for a TCP connection to `port` until `deadlineMs` of the steady clock.
LookupEnd lookUpHost(const std::string& host, uint16_t port, int64_t deadlineMs,
                     AddressList& out, int& result);

}  // namespace dz::serial::net
