// The Windows serial component on real COM ports: wine's COM ports linked to pseudo-terminals
// whose other end com_peer.py plays, told what to do over a second port.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "control_line.h"
#include "port/zcomm.h"

namespace dz::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using serial::ZComm;

// Integration waits are bounded by generous deadlines, never by fixed sleeps.
constexpr auto kPatience = 3s;

bool underWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// The line settings com_peer.py reports, without the parity: wine 8 does not carry parity to
// a pseudo-terminal (measured: even and odd both arrive as none, and GetCommState reads odd
// back as 8), so the parity of the settings record is held to DcbMapping's tests instead.
std::string withoutParity(std::string line) {
    const auto at = line.find(" parity=");
    if (at != std::string::npos) line.erase(at, line.find(' ', at + 1) - at);
    return line;
}

class ComPort : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dataPort.empty()) << "run through com_peer.py, which names the ports";
        ASSERT_TRUE(control.ok()) << "control port " << portFromEnvironment("DZ_CONTROL_PORT");
        ASSERT_EQ(control.ask("flush"), "ok");
        port.setPort(dataPort);
        serial::UseToolPortSettings(port);
        port.setDispatcher([this](std::function<void()> task) {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            m_posted.notify_all();
        });
    }
    void TearDown() override { port.CloseConnection(); }

    // Waits for a notification from the event thread; false when none came.
    bool notified(std::chrono::milliseconds patience = kPatience) {
        std::unique_lock lock(m_mutex);
        return m_posted.wait_for(lock, patience, [this] { return !m_tasks.empty(); });
    }
    size_t queued() {
        std::lock_guard lock(m_mutex);
        return m_tasks.size();
    }
    // Runs the queued notifications on this thread, as the user-interface thread would.
    void deliver() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(m_mutex);
            tasks.swap(m_tasks);
        }
        for (auto& task : tasks) task();
    }

    // Reads as the tool's receive timer does, every 5 ms, `chunk` bytes at most per call, until
    // `count` bytes came or the patience ran out.
    Bytes readFor(size_t count, long chunk = 256) {
        Bytes got;
        const auto deadline = Clock::now() + kPatience;
        while (got.size() < count && Clock::now() < deadline) {
            unsigned char buffer[256];
            const unsigned long n = port.ReadComm(buffer, chunk);
            EXPECT_LE(n, static_cast<unsigned long>(chunk));
            got.insert(got.end(), buffer, buffer + n);
            if (n == 0) std::this_thread::sleep_for(5ms);
        }
        return got;
    }

    const std::string dataPort = portFromEnvironment("DZ_DATA_PORT");
    ControlLine control;
    ZComm port;

  private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};

TEST_F(ComPort, OpensExclusivelyAndOpensAgainAfterClose) {
    ASSERT_NE(port.OpenConnection(), 0);
    EXPECT_EQ(port.Connected(), 1);

    ZComm second;
    second.setPort(dataPort);
    // Windows turns away every other open of a COM port; wine 8 does not for a device it maps
    // to a Unix one (measured: a second CreateFile without sharing succeeds), so there only the
    // re-open after the close is shown.
    if (!underWine()) {
        EXPECT_EQ(second.OpenConnection(), 0);
        EXPECT_EQ(second.Connected(), 0);
    }
    EXPECT_EQ(port.CloseConnection(), 1);
    EXPECT_NE(second.OpenConnection(), 0);
    EXPECT_EQ(second.Connected(), 1);
    ASSERT_EQ(second.WriteComm(reinterpret_cast<const unsigned char*>("ok"), 2), 1);
    EXPECT_EQ(control.deviceReceives(2), (Bytes{'o', 'k'}));
}

TEST_F(ComPort, NamesOfNoPortFailSayWhyAndLeaveConnectedZero) {
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"", "No port chosen"},
        {"COM0", "COM0: no such port: plug in the adapter, and install its driver if Device "
                 "Manager shows no COM port for it"},
        {"\\\\.\\COM99", "\\\\.\\COM99: no such port: plug in the adapter, and install its "
                         "driver if Device Manager shows no COM port for it"},
        {"C:\\windows\\win.ini", "C:\\windows\\win.ini is not a serial port"},
    };
    for (const auto& c : cases) {
        ZComm other;
        other.setPort(c.name);
        EXPECT_EQ(other.OpenConnection(), 0) << c.name;
        EXPECT_EQ(other.Connected(), 0) << c.name;
        EXPECT_EQ(other.LastError(), c.why);
        EXPECT_EQ(other.CloseConnection(), 1) << c.name;
    }
    // A good open forgets the last refusal.
    port.setPort("");
    EXPECT_EQ(port.OpenConnection(), 0);
    port.setPort(dataPort);
    ASSERT_NE(port.OpenConnection(), 0);
    EXPECT_EQ(port.LastError(), "");
}

TEST_F(ComPort, OpeningAnOpenComponentFailsAndKeepsTheConnection) {
    ASSERT_NE(port.OpenConnection(), 0);
    EXPECT_EQ(port.OpenConnection(), 0);
    EXPECT_EQ(port.Connected(), 1);
    ASSERT_EQ(port.WriteComm(reinterpret_cast<const unsigned char*>("ok"), 2), 1);
    EXPECT_EQ(control.deviceReceives(2), (Bytes{'o', 'k'}));
}

TEST_F(ComPort, LineSettingsReachTheLine) {
    const struct {
        uint32_t baud;
        serial::TParity parity;
        serial::TStopBits stop;
        const char* line;
    } cases[] = {
        {9600, serial::TParity::no_parity, serial::TStopBits::stop1,
         "baud=9600 bits=8 parity=none stop=1 ixon=0 ixoff=0 crtscts=0"},
        {19200, serial::TParity::even_parity, serial::TStopBits::stop1,
         "baud=19200 bits=8 parity=even stop=1 ixon=0 ixoff=0 crtscts=0"},
        {38400, serial::TParity::odd_parity, serial::TStopBits::stop1,
         "baud=38400 bits=8 parity=odd stop=1 ixon=0 ixoff=0 crtscts=0"},
        {115200, serial::TParity::no_parity, serial::TStopBits::stop2,
         "baud=115200 bits=8 parity=none stop=2 ixon=0 ixoff=0 crtscts=0"},
    };
    for (const auto& c : cases) {
        port.setBaudRate(c.baud);
        port.setParity(c.parity);
        port.setStopBits(c.stop);
        ASSERT_NE(port.OpenConnection(), 0) << c.line;
        EXPECT_EQ(withoutParity(control.lineSettings()), withoutParity(c.line));
        port.CloseConnection();
    }
    // The component's own defaults keep XON/XOFF both ways; the tool turns it off (above).
    ZComm plain;
    plain.setPort(dataPort);
    ASSERT_NE(plain.OpenConnection(), 0);
    EXPECT_EQ(withoutParity(control.lineSettings()),
              "baud=9600 bits=8 stop=1 ixon=1 ixoff=1 crtscts=0");
    // And SetFlowCtl switches it on the open port.
    EXPECT_NE(plain.SetFlowCtl(0), 0);
    EXPECT_EQ(withoutParity(control.lineSettings()),
              "baud=9600 bits=8 stop=1 ixon=0 ixoff=0 crtscts=0");
}

TEST_F(ComPort, ARequestGoesOutWholeAndTheReplyComesInAtMostCountAtATime) {
    ASSERT_NE(port.OpenConnection(), 0);
    Bytes request{0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x6D, 0xC9};
    ASSERT_EQ(port.WriteComm(request.data(), static_cast<long>(request.size())), 1);
    const Bytes sent = request;
    request.assign(request.size(), 0xEE);  // the caller's buffer is its own again at once
    EXPECT_EQ(control.deviceReceives(sent.size()), sent);

    const Bytes reply{0x01, 0x03, 0x08, 0x00, 0x13, 0x11, 0x00, 0x00, 0x2A, 0x01, 0x05, 0x4B, 0x1F};
    control.deviceSends(reply);
    EXPECT_EQ(readFor(reply.size(), 3), reply);  // 3 bytes a call at most, in order
}

TEST_F(ComPort, AReadOfNothingReadsNothingAndLeavesTheBytesWaiting) {
    ASSERT_NE(port.OpenConnection(), 0);
    unsigned char buffer[16];
    const auto before = Clock::now();
    EXPECT_EQ(port.ReadComm(buffer, sizeof buffer), 0u);  // nothing has arrived: at once
    EXPECT_LT(Clock::now() - before, 500ms);

    control.deviceSends({'a', 'b', 'c'});
    ASSERT_TRUE(notified());
    EXPECT_EQ(port.ReadComm(buffer, 0), 0u);
    EXPECT_EQ(port.ReadComm(nullptr, 16), 0u);
    EXPECT_EQ(readFor(3), (Bytes{'a', 'b', 'c'}));
}

TEST_F(ComPort, PurgeDropsWhatHasArrived) {
    ASSERT_NE(port.OpenConnection(), 0);
    control.deviceSends({1, 2, 3, 4, 5});
    ASSERT_TRUE(notified());
    EXPECT_NE(port.PurgeCommPort(serial::kPurgeAll), 0);
    unsigned char buffer[16];
    EXPECT_EQ(port.ReadComm(buffer, sizeof buffer), 0u);
    control.deviceSends({6, 7});
    EXPECT_EQ(readFor(2), (Bytes{6, 7}));
}

TEST_F(ComPort, ArrivingBytesRaiseOnDataAvailableOneNotificationAtATime) {
    int raised = 0;
    port.setOnDataAvailable([&](ZComm& sender) {
        EXPECT_EQ(&sender, &port);
        ++raised;
    });
    ASSERT_NE(port.OpenConnection(), 0);
    control.deviceSends({'x'});
    ASSERT_TRUE(notified());
    control.deviceSends({'y'});
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(queued(), 1u);  // the first is not handled yet: no second one
    deliver();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(readFor(2), (Bytes{'x', 'y'}));

    control.deviceSends({'z'});
    ASSERT_TRUE(notified());
    deliver();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(readFor(1), (Bytes{'z'}));
    // One delivered after the close raises nothing.
    control.deviceSends({'w'});
    ASSERT_TRUE(notified());
    port.CloseConnection();
    deliver();
    EXPECT_EQ(raised, 2);
}

TEST_F(ComPort, EscapeCommPassesKnownFunctionsOnly) {
    ASSERT_NE(port.OpenConnection(), 0);
    EXPECT_EQ(port.EscapeComm(7), 0);  // resetting the device is no line function of ours
    EXPECT_EQ(port.EscapeComm(42), 0);
    EXPECT_NE(port.EscapeComm(serial::kEscSetXoff), 0);
    EXPECT_NE(port.EscapeComm(serial::kEscSetXon), 0);
}

TEST_F(ComPort, AWriteNobodyTakesEndsAtTheLimit) {
    ASSERT_NE(port.OpenConnection(), 0);
    // Far more than a pseudo-terminal buffers, with nobody reading at the other end.
    const Bytes big(1 << 20, 0x55);
    const auto before = Clock::now();
    EXPECT_EQ(port.WriteComm(big.data(), static_cast<long>(big.size())), 0);
    const auto took = Clock::now() - before;
    EXPECT_GE(took, 1900ms);
    EXPECT_LT(took, 4000ms);
    // The port is still usable.
    ASSERT_EQ(control.ask("flush"), "ok");
    ASSERT_EQ(port.PurgeCommPort(serial::kPurgeAll), 1);
    ASSERT_EQ(port.WriteComm(reinterpret_cast<const unsigned char*>("ok"), 2), 1);
    EXPECT_EQ(control.deviceReceives(2), (Bytes{'o', 'k'}));
}

TEST_F(ComPort, AVanishedDeviceReadsAndWritesZeroWithoutSpinning) {
    ASSERT_NE(port.OpenConnection(), 0);
    control.hangUp();
    unsigned char buffer[16] = {1, 2, 3};
    const auto before = Clock::now();
    EXPECT_EQ(port.WriteComm(buffer, 3), 0);
    EXPECT_EQ(port.ReadComm(buffer, sizeof buffer), 0u);
    EXPECT_LT(Clock::now() - before, 1000ms);

    // A second of the dead line costs next to no processor time.
    FILETIME created, exited, kernel0, user0, kernel1, user1;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel0, &user0);
    for (int i = 0; i < 100; ++i) {
        port.ReadComm(buffer, sizeof buffer);  // the receive timer goes on polling
        std::this_thread::sleep_for(10ms);
    }
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel1, &user1);
    auto ticks = [](FILETIME t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    const uint64_t busy100ns = ticks(kernel1) - ticks(kernel0) + ticks(user1) - ticks(user0);
    EXPECT_LT(busy100ns / 10000, 300u) << "ms of processor time in one second";
    EXPECT_LE(queued(), 1u);
    EXPECT_EQ(port.CloseConnection(), 1);
    ASSERT_EQ(control.ask("renew"), "ok");
}

}  // namespace
}  // namespace dz::test
