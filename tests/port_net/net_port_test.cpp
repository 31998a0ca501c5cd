// The network port on real sockets against a server of the test's own on 127.0.0.1.
#include "port/net/net_port.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "local_server.h"
#include "port/named_port.h"
#include "port/net/socket_connect.h"
#include "port/net/telnet.h"

namespace dz::test {
namespace {

using serial::net::NetPort;
namespace telnet = serial::net::telnet;

// Notifications queued as a user-interface thread's event queue would hold them.
class TaskQueue {
  public:
    // Returns a callable that only appends the task under the mutex, so nothing the port's event
    // thread posts runs until the test calls runAll. The lambda captures this, so the queue must
    // outlive any port it is given to.
    serial::Dispatcher dispatcher() {
        return [this](std::function<void()> task) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.push_back(std::move(task));
        };
    }
    // Swaps the whole queue out under the lock and runs the tasks after releasing it, so a task
    // that posts again lands in the next call instead of blocking on the mutex. Returns how many
    // ran, 0 when the queue was empty.
    int runAll() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            tasks.swap(m_tasks);
        }
        for (auto& t : tasks) t();
        return static_cast<int>(tasks.size());
    }

  private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

// Sizes the buffer to count, then shrinks it to what ReadComm reports; with 4 bytes waiting,
// readAll(port, 10) gives those 4 bytes.
Bytes readAll(NetPort& port, long count) {
    Bytes b(static_cast<size_t>(count));
    b.resize(port.ReadComm(b.data(), count));
    return b;
}

TEST(NetPortTcp, CarriesBytesBothWaysUnchanged) {
    LocalServer server;
    NetPort port;
    port.setPort(server.url());
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();
    EXPECT_EQ(port.Connected(), 1);
    EXPECT_EQ(port.LastError(), "");
    ASSERT_TRUE(server.accept());

    // 0xFF is no command on a plain link.
    const Bytes request{0x01, 0x03, 0xFF, 0xFF, 0x00, 0x01};
    ASSERT_EQ(port.WriteComm(request.data(), long(request.size())), 1);
    EXPECT_EQ(server.receive(request.size()), request);

    server.send({0x01, 0x03, 0x02, 0xFF, 0xFF, 0x11, 0x13});
    // Waits for all seven bytes first, so the reads below do not race their arrival over the
    // socket.
    ASSERT_TRUE(waitUntil([&] { return port.BytesWaiting() == 7; }));
    unsigned char none[1];
    // A zero-length read returns 0 and takes nothing: the three reads below still see all seven
    // bytes.
    EXPECT_EQ(port.ReadComm(none, 0), 0u);
    EXPECT_EQ(readAll(port, 3), (Bytes{0x01, 0x03, 0x02}));
    // Seven waiting, three taken above: the remaining four come back even though ten were asked
    // for.
    EXPECT_EQ(readAll(port, 10), (Bytes{0xFF, 0xFF, 0x11, 0x13}));
    EXPECT_EQ(readAll(port, 10), Bytes{});
}

TEST(NetPortTcp, PurgeDropsWhatHasArrived) {
    LocalServer server;
    NetPort port;
    port.setPort(server.url());
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();
    ASSERT_TRUE(server.accept());
    server.send({0xAA, 0xBB});
    ASSERT_TRUE(waitUntil([&] { return port.BytesWaiting() == 2; }));
    // Purge returns nonzero on an open port and drops both waiting bytes; the later 0xCC shows the
    // connection still carries data after it.
    EXPECT_NE(port.PurgeCommPort(serial::kPurgeAll), 0);
    EXPECT_EQ(port.BytesWaiting(), 0);
    server.send({0xCC});
    ASSERT_TRUE(waitUntil([&] { return port.BytesWaiting() == 1; }));
    EXPECT_EQ(readAll(port, 4), Bytes{0xCC});
}

TEST(NetPortTcp, ClosedPortRefusesQuietly) {
    NetPort port;
    unsigned char b[4] = {1, 2, 3, 4};
    // A port that was never opened gives 0 from read, write and purge, yet closing it still
    // reports 1.
    EXPECT_EQ(port.ReadComm(b, 4), 0u);
    EXPECT_EQ(port.WriteComm(b, 4), 0);
    EXPECT_EQ(port.PurgeCommPort(serial::kPurgeAll), 0);
    EXPECT_EQ(port.CloseConnection(), 1);
    EXPECT_EQ(port.Connected(), 0);
}

TEST(NetPortTcp, RequestsLeaveAtOnce) {
    LocalServer server;
    // Connects without a NetPort to check the socket itself: TCP_NODELAY set means small requests
    // are not held back by Nagle's algorithm.
    const serial::net::Connection c =
        serial::net::connectWithin("127.0.0.1", server.port(), 3000, server.url());
    ASSERT_NE(c.fd, kNoSocket) << c.error;
    int on = 0;
    ASSERT_TRUE(readNoDelay(c.fd, on));
    EXPECT_NE(on, 0);
    closeRaw(c.fd);
}

// The server going away is an unplugged adapter: reads and writes give 0, the event thread
// stops waking the user-interface thread, and the watchdog above is left to end it.
TEST(NetPortTcp, ServerClosingIsAQuietHangUpWithoutSpinning) {
    LocalServer server;
    TaskQueue queue;
    NetPort port;
    int notified = 0;
    port.setDispatcher(queue.dispatcher());
    port.setOnDataAvailable([&](NetPort&) { ++notified; });
    port.setPort(server.url());
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();
    ASSERT_TRUE(server.accept());

    server.send({0x42});
    // Runs queued notifications until at least one has run; exactly one is expected for the single
    // byte sent.
    ASSERT_TRUE(waitUntil([&] { return queue.runAll() > 0; }));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(readAll(port, 4), Bytes{0x42});

    // Closing the server's side ends the stream; the port reports this as a negative BytesWaiting
    // rather than as data.
    server.closeClient();
    ASSERT_TRUE(waitUntil([&] {
        queue.runAll();
        return port.BytesWaiting() < 0;
    }));
    EXPECT_TRUE(port.HungUp());
    // Snapshot of the port's post count at hang-up; at most one more post is allowed over the next
    // half second.
    const unsigned long postedAtHangUp = port.NotificationsPosted();
    // Half a second of a user-interface thread that keeps handling what is posted: a thread
    // that took the readable end of the stream for data would post hundreds of times.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        queue.runAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_LE(port.NotificationsPosted(), postedAtHangUp + 1);
    unsigned char b[4] = {1, 2, 3, 4};
    EXPECT_EQ(port.ReadComm(b, 4), 0u);
    EXPECT_EQ(port.WriteComm(b, 4), 0);
    // A hung-up port still counts as connected; only CloseConnection makes Connected return 0.
    EXPECT_EQ(port.Connected(), 1);  // until the watchdog closes it, as with a local port
    EXPECT_EQ(port.CloseConnection(), 1);
    EXPECT_EQ(port.Connected(), 0);
}

TEST(NetPortOpen, SaysWhyItCouldNotConnect) {
    std::string refusedUrl;
    {
        // The scope destroys the server, leaving a loopback port that nothing listens on for the
        // refused case.
        LocalServer gone;
        gone.stopListening();
        refusedUrl = gone.url();
    }
    struct Case {
        std::string name;
        std::vector<std::string> messages;  // any of them
    };
    const std::vector<Case> cases{
        {refusedUrl, {refusedUrl + " refused the connection: no server listens on that port"}},
        {"tcp://nosuchhost.invalid:4001",
         {"tcp://nosuchhost.invalid:4001: unknown host nosuchhost.invalid",
          // A machine whose name service cannot be reached at all says so instead.
          "tcp://nosuchhost.invalid:4001: cannot look up host nosuchhost.invalid"}},
        {"tcp://10.0.0.5",
         {"tcp://10.0.0.5 is no server address: write tcp://HOST:PORT or "
          "rfc2217://HOST:PORT"}},
    };
    for (const Case& c : cases) {
        NetPort port;
        port.setPort(c.name);
        EXPECT_EQ(port.OpenConnection(), 0) << c.name;
        EXPECT_EQ(port.Connected(), 0) << c.name;
        const std::string error = port.LastError();
        bool matched = false;
        // Each expected message only has to be a prefix of the error, and any one of a case's
        // messages matching is enough.
        for (const auto& m : c.messages) matched = matched || error.rfind(m, 0) == 0;
        EXPECT_TRUE(matched) << c.name << ": " << error;
    }
}

TEST(NetPortOpen, AServerThatNeverAnswersTimesOut) {
    // A listener that never accepts, its queue full: the next handshake goes unanswered.
    LocalServer server(0);
    std::vector<SocketFd> fillers;
    // Up to eight fillers, each with a 100 ms limit; the loop stops at the first that fails, which
    // means the queue is full.
    for (int i = 0; i < 8; ++i) {
        const auto c = serial::net::connectWithin("127.0.0.1", server.port(), 100, "filler");
        if (c.fd == kNoSocket) break;
        fillers.push_back(c.fd);
    }
    NetPort port;
    port.setConnectLimitMs(300);
    port.setPort(server.url());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.OpenConnection(), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(port.LastError(), server.url() + " did not answer within 300 ms");
    // The open must last about the 300 ms limit: at least 290 ms, and well under the 3000 ms
    // default checked below.
    EXPECT_GE(took, std::chrono::milliseconds(290));
    EXPECT_LT(took, std::chrono::milliseconds(2500));
    for (SocketFd fd : fillers) closeRaw(fd);
    EXPECT_EQ(NetPort::kConnectLimitMs, 3000);
}

// An RFC 2217 server played by the test: what it sends at once after accepting, and what
// the client sent it.
struct TelnetServer {
    // The thread accepts, waits answerAfter (zero by default), sends the whole script at once,
    // then collects the client's bytes until it closes, since SIZE_MAX is never reached, or 5 s
    // pass. received is written on that thread, so the test reads it only after joining.
    explicit TelnetServer(Bytes script, std::chrono::milliseconds answerAfter = {}) {
        thread = std::thread([this, script = std::move(script), answerAfter] {
            if (!server.accept()) return;
            std::this_thread::sleep_for(answerAfter);
            server.send(script);
            received = server.receive(SIZE_MAX, 5000);  // until the client closes
        });
    }
    // Joining here runs before the members are destroyed, so the thread never uses a destroyed
    // server.
    ~TelnetServer() {
        if (thread.joinable()) thread.join();
    }
    LocalServer server;
    Bytes received;
    std::thread thread;
};

// Wraps a body in the option's subnegotiation frame: sb({102, 8}) gives IAC, SB, the option, 102,
// 8, IAC, SE, seven bytes in all.
Bytes sb(std::initializer_list<uint8_t> body) {
    Bytes b{telnet::kIac, telnet::kSb, telnet::kOptionComPort};
    b.insert(b.end(), body);
    b.insert(b.end(), {telnet::kIac, telnet::kSe});
    return b;
}

// Concatenates the parts in the order given, so a script keeps the order the server sends in.
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The server's IAC DO for the Com Port option, sent first by every script below that accepts.
const Bytes kAgreeComPort{telnet::kIac, telnet::kDo, telnet::kOptionComPort};
// A server's confirmation of 9600 8N1.
const Bytes kConfirms9600 =
    join({sb({101, 0x00, 0x00, 0x25, 0x80}), sb({102, 8}), sb({103, 1}), sb({104, 1})});

TEST(NetPortRfc2217, SetsTheLineAndEscapesTheCommandByteBothWays) {
    // The reply after the confirmation carries 0xFF, doubled on the wire.
    TelnetServer s(join({kAgreeComPort, kConfirms9600, {0x01, 0xFF, 0xFF, 0x02}}));
    NetPort port;
    port.setPort(s.server.url("rfc2217"));
    port.setBaudRate(9600);
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();
    ASSERT_TRUE(waitUntil([&] { return port.BytesWaiting() == 3; }));
    // The doubled 0xFF on the wire arrives as one data byte, so three bytes are read, not four.
    EXPECT_EQ(readAll(port, 8), (Bytes{0x01, 0xFF, 0x02}));
    const Bytes value{0x00, 0xFF, 0x7E};
    ASSERT_EQ(port.WriteComm(value.data(), 3), 1);
    // Closing ends the server thread's receive; the join then makes received safe to read.
    port.CloseConnection();
    s.thread.join();

    const Bytes setLine =
        telnet::setLineSettings({9600, 8, serial::TParity::no_parity, serial::TStopBits::stop1});
    const Bytes written{0x00, 0xFF, 0xFF, 0x7E};
    const Bytes& got = s.received;
    ASSERT_GE(got.size(), setLine.size() + written.size());
    // The written 0xFF leaves doubled, and the data is the last thing the client sent.
    EXPECT_EQ(Bytes(got.end() - long(written.size()), got.end()), written);
    // The line settings request may sit anywhere after the client's opening, so it is searched for
    // rather than placed.
    EXPECT_NE(std::search(got.begin(), got.end(), setLine.begin(), setLine.end()), got.end());
    const Bytes will{telnet::kIac, telnet::kWill, telnet::kOptionComPort};
    // The client's first three bytes offer the option with IAC WILL.
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 3), will);
}

TEST(NetPortRfc2217, TheNegotiationsRoundTripIsTheLinksDelay) {
    // A relay that accepts at once and passes the data on 150 ms later: the TCP handshake
    // does not show it, the time the line settings take to be confirmed does.
    TelnetServer s(join({kAgreeComPort, kConfirms9600}), std::chrono::milliseconds(150));
    serial::NamedPort port;  // as the window and the command line open it
    port.setPort(s.server.url("rfc2217"));
    port.setBaudRate(9600);
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();
    // The server answers 150 ms after accepting; 140 leaves room for timer slack below that.
    EXPECT_GE(port.LinkDelayMs(), 140);
    EXPECT_LT(port.LinkDelayMs(), 2000);
    port.CloseConnection();
    s.thread.join();

    // A plain link to a server next door: next to nothing.
    LocalServer plain;
    NetPort tcp;
    tcp.setPort(plain.url());
    ASSERT_NE(tcp.OpenConnection(), 0) << tcp.LastError();
    EXPECT_LT(tcp.LinkDelayMs(), 140);
}

TEST(NetPortRfc2217, AServerWithoutComPortControlIsRefusedWithAHint) {
    // The server refuses the option with IAC DONT and sends nothing else.
    TelnetServer s({telnet::kIac, telnet::kDont, telnet::kOptionComPort});
    NetPort port;
    port.setPort(s.server.url("rfc2217"));
    EXPECT_EQ(port.OpenConnection(), 0);
    EXPECT_EQ(port.Connected(), 0);
    EXPECT_EQ(port.LastError(),
              s.server.url("rfc2217") +
                  " does not let the client set its line (no RFC 2217 Com Port "
                  "Control): use tcp:// and set the server's line settings there");
}

TEST(NetPortRfc2217, ALineTheServerCouldNotSetIsRefused) {
    // The server confirms 9600 while 57600 was asked for, so the open fails instead of running at
    // the wrong speed.
    TelnetServer s(join({kAgreeComPort, kConfirms9600}));
    NetPort port;
    port.setPort(s.server.url("rfc2217"));
    port.setBaudRate(57600);
    EXPECT_EQ(port.OpenConnection(), 0);
    EXPECT_EQ(port.LastError(),
              s.server.url("rfc2217") + " did not take the line settings 57600 8N1");
}

TEST(NetPortRfc2217, AServerThatNeverConfirmsTimesOut) {
    // The server agrees to the option but never confirms; with no baud rate set, the message names
    // 9600 8N1.
    TelnetServer s(kAgreeComPort);
    NetPort port;
    port.setConnectLimitMs(300);
    port.setPort(s.server.url("rfc2217"));
    EXPECT_EQ(port.OpenConnection(), 0);
    EXPECT_EQ(port.LastError(), s.server.url("rfc2217") +
                                    " did not confirm the line settings 9600 8N1 within 300 ms");
}

TEST(NetPortNotice, OnlyAPlainLinkLeavesTheLineToTheUser) {
    LocalServer server;
    NetPort port;
    port.setPort(server.url());
    port.setBaudRate(57600);
    port.setParity(serial::TParity::even_parity);
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();
    EXPECT_EQ(port.LineSettingsNotice(),
              "Set the serial server of " + server.url() +
                  " to 57600 8E1 too: a tcp:// port leaves the server's line settings as they are");

    TelnetServer s(join({kAgreeComPort, kConfirms9600}));
    NetPort telnetPort;
    telnetPort.setPort(s.server.url("rfc2217"));
    ASSERT_NE(telnetPort.OpenConnection(), 0) << telnetPort.LastError();
    // An RFC 2217 port set the line itself, so it has no notice.
    EXPECT_EQ(telnetPort.LineSettingsNotice(), "");
    telnetPort.CloseConnection();
}

// The chooser: a name picks the kind of port at each open.
TEST(NamedPortChoice, TheNamePicksTheKindOfPort) {
    LocalServer server;
    serial::NamedPort port;
    port.setPort(server.url());
    port.setBaudRate(19200);
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();
    EXPECT_TRUE(port.isNetwork());
    EXPECT_EQ(port.Connected(), 1);
    ASSERT_TRUE(server.accept());
    const Bytes b{0x01, 0x02};
    EXPECT_EQ(port.WriteComm(b.data(), 2), 1);
    EXPECT_EQ(server.receive(2), b);
    EXPECT_NE(port.LineSettingsNotice(), "");
    port.CloseConnection();
    EXPECT_EQ(port.Connected(), 0);

    // The same object is pointed at a device path: each open reads the name again, and the baud
    // rate set earlier stays with the serial port.
    port.setPort("/dev/dazaderi-no-such-port");
    EXPECT_EQ(port.OpenConnection(), 0);
    EXPECT_FALSE(port.isNetwork());
    EXPECT_EQ(port.LastError().rfind("/dev/dazaderi-no-such-port", 0), 0u) << port.LastError();
    EXPECT_EQ(port.serialPort().Port(), "/dev/dazaderi-no-such-port");
    EXPECT_EQ(port.serialPort().BaudRate(), 19200u);
    EXPECT_EQ(port.LineSettingsNotice(), "");
}

}  // namespace
}  // namespace dz::test
