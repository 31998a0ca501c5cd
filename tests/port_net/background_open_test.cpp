// A network port opened in the background, as the window opens one: the caller never waits
// for the server, and what it writes meanwhile leaves once the connection is up.
#include <gtest/gtest.h>

#include <vector>

#include "local_server.h"
#include "port/named_port.h"
#include "port/net/socket_connect.h"

namespace dz::test {
namespace {

// A listener that accepts nothing, its queue full: a new handshake goes unanswered until the
// queue has room again (the client's first retry comes a second later).
struct SaturatedServer {
    LocalServer server{0};
    std::vector<SocketFd> fillers;
    SaturatedServer() {
        for (int i = 0; i < 8; ++i) {
            const auto c = serial::net::connectWithin("127.0.0.1", server.port(), 100, "filler");
            if (c.fd == serial::net::kNoSocket) break;
            fillers.push_back(c.fd);
        }
    }
    ~SaturatedServer() {
        for (SocketFd fd : fillers) closeRaw(fd);
    }
    // Takes the queued handshakes off the listener, so the next one is answered.
    void makeRoom() {
        for (size_t i = 0; i < fillers.size(); ++i) {
            server.accept(1000);
            server.closeClient();
        }
    }
};

serial::NamedPort& inBackground(serial::NamedPort& port, const std::string& url) {
    port.setOpensInBackground(true);
    port.setPort(url);
    port.setBaudRate(19200);
    return port;
}

TEST(NamedPortBackground, AnUnansweredServerDoesNotHoldTheCaller) {
    SaturatedServer s;
    ASSERT_FALSE(s.fillers.empty());
    serial::NamedPort port;
    inBackground(port, s.server.url());
    EXPECT_EQ(port.OpenConnection(), 0);
    EXPECT_TRUE(port.Opening()) << "the call returned while the handshake was unanswered";
    EXPECT_EQ(port.Connected(), 0);
    unsigned char b[8];
    EXPECT_EQ(port.ReadComm(b, sizeof b), 0u);
    EXPECT_EQ(port.PurgeCommPort(serial::kPurgeAll), 0);
    // Given up: nothing is left under way, and a later open starts afresh.
    EXPECT_EQ(port.CloseConnection(), 1);
    EXPECT_FALSE(port.Opening());
    EXPECT_EQ(port.Connected(), 0);
    EXPECT_EQ(port.OpenConnection(), 0);
    EXPECT_TRUE(port.Opening());
}

TEST(NamedPortBackground, WritesMadeWhileOpeningLeaveOnceConnected) {
    SaturatedServer s;
    ASSERT_FALSE(s.fillers.empty());
    serial::NamedPort port;
    inBackground(port, s.server.url());
    port.OpenConnection();
    const Bytes dropped{0x09, 0x09};
    const Bytes request{0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x2D, 0xC9};
    EXPECT_EQ(port.WriteComm(dropped.data(), 2), 1);
    port.PurgeCommPort(serial::kPurgeAll);  // the transmit side is cleared, as on a serial port
    EXPECT_EQ(port.WriteComm(request.data(), static_cast<long>(request.size())), 1);
    ASSERT_TRUE(port.Opening()) << "the writes were made while the open was under way";

    s.makeRoom();
    ASSERT_TRUE(waitUntil([&] { return !port.Opening(); }));
    ASSERT_EQ(port.Connected(), 1) << port.LastError();
    EXPECT_TRUE(port.isNetwork());
    ASSERT_TRUE(s.server.accept());
    EXPECT_EQ(s.server.receive(request.size()), request);
    // From here on the port is the connection itself.
    s.server.send({0x01, 0x83, 0x02});
    Bytes got;
    ASSERT_TRUE(waitUntil([&] {
        unsigned char b[8];
        const auto n = port.ReadComm(b, sizeof b);
        got.insert(got.end(), b, b + n);
        return got.size() >= 3;
    }));
    EXPECT_EQ(got, (Bytes{0x01, 0x83, 0x02}));
}

TEST(NamedPortBackground, AFailedOpenSaysWhyOnceItHasEnded) {
    LocalServer server;
    const std::string url = server.url();
    server.stopListening();
    serial::NamedPort port;
    inBackground(port, url);
    EXPECT_EQ(port.OpenConnection(), 0);
    const Bytes request{0x01, 0x02};
    port.WriteComm(request.data(), 2);
    ASSERT_TRUE(waitUntil([&] { return !port.Opening(); }));
    EXPECT_EQ(port.Connected(), 0);
    EXPECT_EQ(port.LastError(), url + " refused the connection: no server listens on that port");
    EXPECT_EQ(port.WriteComm(request.data(), 2), 0) << "a port that did not open takes nothing";
}

// Local ports and programs that may wait keep the open that ends before it returns.
TEST(NamedPortBackground, OnlyNetworkPortsOpenInTheBackground) {
    LocalServer server;
    serial::NamedPort plain;
    plain.setPort(server.url());
    EXPECT_EQ(plain.OpenConnection(), 1) << plain.LastError();
    EXPECT_FALSE(plain.Opening());
    EXPECT_EQ(plain.Connected(), 1);

    serial::NamedPort window;
    inBackground(window, "/dev/dazaderi-no-such-port");
    EXPECT_EQ(window.OpenConnection(), 0);
    EXPECT_FALSE(window.Opening());
    EXPECT_EQ(window.LastError().rfind("/dev/dazaderi-no-such-port", 0), 0u) << window.LastError();
}

}  // namespace
}  // namespace dz::test
