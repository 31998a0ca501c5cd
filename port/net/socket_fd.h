#pragma once

#include <cstdint>

namespace dz::serial::net {

// A socket as the system names it: a descriptor on POSIX; on Windows a SOCKET, an unsigned
// handle as wide as a pointer whose "none" is all bits set.
#ifdef _WIN32
using SocketFd = std::uintptr_t;
inline constexpr SocketFd kNoSocket = ~SocketFd{0};
#else
using SocketFd = int;
inline constexpr SocketFd kNoSocket = -1;
#endif

}  // namespace dz::serial::net
