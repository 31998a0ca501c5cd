#pragma once

// Windows Sockets for the network port's Windows layer: its headers before <windows.h>, as
// they must come, and what every call there needs first.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
// clang-format on

#include <string>

#include "port/net/socket_fd.h"

namespace dz::serial::net::win32 {

static_assert(sizeof(SOCKET) == sizeof(SocketFd) && INVALID_SOCKET == kNoSocket);

inline SOCKET toSocket(SocketFd fd) {
    return static_cast<SOCKET>(fd);
}

// Starts Windows Sockets 2.2 for the process at the first call; it stays started until the
// process ends. 0 when it runs, else WSAStartup's error.
int startWinsock();

// The system's words for a Windows Sockets error, without the line break they end in.
std::string winsockMessage(int error);

}  // namespace dz::serial::net::win32
