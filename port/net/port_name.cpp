#include "port/net/port_name.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace dz::serial::net {

namespace {

constexpr std::string_view kTcp = "tcp://";
constexpr std::string_view kRfc2217 = "rfc2217://";

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
        return std::tolower(static_cast<unsigned char>(given)) == wanted;
    });
}

std::optional<uint16_t> portNumber(std::string_view digits) {
    // More than five digits cannot be a valid port, and the limit keeps n from overflowing below.
    // A leading zero is allowed: "04001" parses as 4001.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    unsigned long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned long>(c - '0');
    }
    // Rejects 0, and 65536 to 99999, which fit in five digits.
    if (n < 1 || n > 65535) return std::nullopt;
    return static_cast<uint16_t>(n);
}

bool plainHost(std::string_view host) {
    if (host.empty()) return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

bool ipv6Host(std::string_view host) {
    if (host.empty()) return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        // Hex digits and colons, a dotted IPv4 tail, a zone after '%' (fe80::1%eth0).
        return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '.' || c == '%';
    });
}

}  // namespace

bool isNetworkPortName(const std::string& name) {
    return startsWithNoCase(name, kTcp) || startsWithNoCase(name, kRfc2217);
}

std::optional<ServerAddress> parseServerAddress(const std::string& name) {
    ServerAddress address;
    std::string_view rest = name;
    if (startsWithNoCase(rest, kTcp)) {
        rest.remove_prefix(kTcp.size());
    } else if (startsWithNoCase(rest, kRfc2217)) {
        address.kind = ServerAddress::Kind::Rfc2217;
        rest.remove_prefix(kRfc2217.size());
    } else {
        return std::nullopt;
    }
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);

    std::string_view host;
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        // The closing bracket must be followed directly by a colon. For "[::1]:4001", close is 4,
        // so the host is "::1" and six characters are removed, leaving "4001".
        if (close == std::string_view::npos || rest.substr(close + 1, 1) != ":")
            return std::nullopt;
        host = rest.substr(1, close - 1);
        rest.remove_prefix(close + 2);
        if (!ipv6Host(host)) return std::nullopt;
    } else {
        // An unbracketed IPv6 address splits at its last colon, and its host part then fails
        // plainHost, which allows no colon.
        const auto colon = rest.rfind(':');
        if (colon == std::string_view::npos) return std::nullopt;
        host = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
        if (!plainHost(host)) return std::nullopt;
    }
    const auto port = portNumber(rest);
    if (!port) return std::nullopt;
    address.host = std::string(host);
    address.port = *port;
    return address;
}

}  // namespace dz::serial::net
