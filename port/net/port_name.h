#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dz::serial::net {

// A network serial server as the user names it: tcp://HOST:PORT carries the line's bytes as
// they are; rfc2217://HOST:PORT speaks Telnet with the Com Port Control option, which lets
// the client set the server's line settings.
struct ServerAddress {
    enum class Kind : uint8_t { Tcp, Rfc2217 };
    Kind kind = Kind::Tcp;
    std::string host;  // a name, an IPv4 address, or an IPv6 address without its brackets
    uint16_t port = 0;
    bool operator==(const ServerAddress&) const = default;
};

// True for names that begin with one of the two schemes (in any case); such a name is never
// a device path, even when the rest of it is wrong.
bool isNetworkPortName(const std::string& name);

// The address in a name of either form; none when the host or the port (1..65535) is missing
// or malformed. IPv6 addresses go in brackets (tcp://[::1]:4001); one trailing slash is
// forgiven, since pasted addresses often end in one.
std::optional<ServerAddress> parseServerAddress(const std::string& name);

}  // namespace dz::serial::net
