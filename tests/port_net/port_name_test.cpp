// Which names are network serial servers, and where they point.
#include "port/net/port_name.h"

#include <gtest/gtest.h>

namespace dz::serial::net {
namespace {

using Kind = ServerAddress::Kind;

// Scheme case does not matter, an IPv6 host needs brackets and keeps its zone, a single trailing
// slash is allowed, and the port must be digits from 1 to 65535.
TEST(ServerAddressName, HostAndPortOfEitherKind) {
    struct Case {
        const char* name;
        std::optional<ServerAddress> address;
    };
    const Case cases[] = {
        {"tcp://192.168.1.20:4001", ServerAddress{Kind::Tcp, "192.168.1.20", 4001}},
        {"rfc2217://cabinet-3.plant.example:2217",
         ServerAddress{Kind::Rfc2217, "cabinet-3.plant.example", 2217}},
        {"TCP://Host:1", ServerAddress{Kind::Tcp, "Host", 1}},
        {"RFC2217://host:65535", ServerAddress{Kind::Rfc2217, "host", 65535}},
        {"tcp://[::1]:4001", ServerAddress{Kind::Tcp, "::1", 4001}},
        {"tcp://[fe80::1%eth0]:23", ServerAddress{Kind::Tcp, "fe80::1%eth0", 23}},
        {"tcp://10.0.0.5:4001/", ServerAddress{Kind::Tcp, "10.0.0.5", 4001}},
        {"tcp://10.0.0.5", std::nullopt},
        {"tcp://10.0.0.5:", std::nullopt},
        {"tcp://:4001", std::nullopt},
        {"tcp://10.0.0.5:0", std::nullopt},
        {"tcp://10.0.0.5:65536", std::nullopt},
        {"tcp://10.0.0.5:40a1", std::nullopt},
        {"tcp://10.0.0.5:-1", std::nullopt},
        {"tcp://::1:4001", std::nullopt},  // an IPv6 address needs its brackets
        {"tcp://[::1]4001", std::nullopt},
        {"tcp://host name:4001", std::nullopt},
        {"tcp://user@host:4001", std::nullopt},
        {"tcp://host:4001/path", std::nullopt},
        {"udp://host:4001", std::nullopt},
        {"/dev/ttyUSB0", std::nullopt},
        {"COM3", std::nullopt},
    };
    // std::optional compares equal when both are empty or both hold equal addresses, so each
    // rejected name must give nullopt.
    for (const Case& c : cases) EXPECT_EQ(parseServerAddress(c.name), c.address) << c.name;
}

TEST(ServerAddressName, TheSchemeAloneMakesANameANetworkOne) {
    EXPECT_TRUE(isNetworkPortName("tcp://10.0.0.5:4001"));
    EXPECT_TRUE(isNetworkPortName("Rfc2217://host:1"));
    EXPECT_TRUE(isNetworkPortName("tcp://"));  // wrong, but never a device path
    EXPECT_FALSE(isNetworkPortName("/dev/ttyUSB0"));
    EXPECT_FALSE(isNetworkPortName("COM3"));
    EXPECT_FALSE(isNetworkPortName("tcp:/host:1"));
    EXPECT_FALSE(isNetworkPortName(""));
}

}  // namespace
}  // namespace dz::serial::net
