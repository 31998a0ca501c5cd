// One row per fault of the link: the core with the real serial component and real timers
// against dazaderi-sim. Each row first sends one identity read with the fault on and checks
// the exact change of the engine's counters and the simulator's own count of the fault, then
// lets polling run with the fault still on (the watchdog must end the connection when no reply
// can be accepted) and finally shows that polling recovers once the fault is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <tuple>

#include "fault_rig.h"

namespace dz::test {
namespace {

enum class WhileOn { Watchdog, KeepsPolling, NotChecked };

struct FaultRow {
    const char* name;
    std::vector<std::string> simArgs;
    std::vector<std::string> faults;  // console switches, applied before the identity read
    LinkCounters expected;            // change of the counters over the identity read
    const char* simCount;             // the simulator's counter of the fault...
    int64_t simExpected;              // ...and its change, once the simulator has caught up
    WhileOn whileOn;
};
void PrintTo(const FaultRow& r, std::ostream* os) {
    *os << r.name;
}

class FaultMatrix : public ::testing::TestWithParam<std::tuple<FaultRow, Monitor>> {};

// With the monitor attached, it was told of every frame and every failure the engine counted
// (the exceptions it counts as NAKs are all the exceptions here: no probe is answered).
void checkMonitorAgrees(const FaultRig& rig) {
    if (!rig.monitored()) return;
    EXPECT_EQ(rig.tappedCounters(), rig.counters());
    EXPECT_GT(rig.traffic.size(), 0u);
}

std::string monitorSuffix(const std::string& name, Monitor monitor) {
    return name + (monitor == Monitor::Attached ? "_monitored" : "");
}

void switchFaults(FaultRig& rig, const std::vector<std::string>& faults) {
    for (const auto& f : faults) {
        const std::string answer = rig.simCommand("fault " + f);
        ASSERT_EQ(answer.rfind("ok faults:", 0), 0u) << answer;
    }
}

// Polling with the fault on: either the watchdog drops the connection, because nothing is
// accepted any more, or polling goes on and readings keep arriving.
void checkWhileOn(FaultRig& rig, const FaultRow& row) {
    const LinkCounters before = rig.counters();
    rig.resumePolling();
    if (row.whileOn == WhileOn::Watchdog) {
        // 60 polling ticks after the last accepted reply, nominally six seconds.
        EXPECT_TRUE(rig.runUntil([&] { return !rig.connected(); }, 12000));
        const LinkCounters d = rig.counters() - before;
        EXPECT_GT(d.tx, 0);
        // Only the kind of failure this fault causes was counted.
        const LinkCounters kinds{d.tx, row.expected.errors ? d.errors : 0,
                                 row.expected.timeouts ? d.timeouts : 0,
                                 row.expected.naks ? d.naks : 0};
        EXPECT_EQ(d, kinds);
        EXPECT_FALSE(rig.rxTimer.active());
        EXPECT_FALSE(rig.pollingTimer.active());
    } else if (row.whileOn == WhileOn::KeepsPolling) {
        const int fresh = rig.freshReadings();
        rig.runUntil([] { return false; }, 2500);  // a cyclic read about every second
        EXPECT_TRUE(rig.connected());
        EXPECT_GE(rig.freshReadings(), fresh + 2);
        const LinkCounters d = rig.counters() - before;
        EXPECT_EQ((LinkCounters{d.tx, 0, 0, 0}), d);
    }
}

// The fault is gone: polling resumes (after a reconnect when the watchdog disconnected) and
// runs without any failure.
void checkRecovery(FaultRig& rig) {
    ASSERT_EQ(rig.simCommand("fault clear"), "ok faults: none");
    if (!rig.connected()) {
        ASSERT_TRUE(rig.connectAndSettle());
    } else {
        rig.resumePolling();
        const int fresh = rig.freshReadings();
        ASSERT_TRUE(rig.runUntil([&] { return rig.freshReadings() > fresh; }, 4000));
    }
    // Late pieces of replies from the fault are over by now; from here nothing fails.
    rig.runUntil([] { return false; }, 500);
    const LinkCounters before = rig.counters();
    const int fresh = rig.freshReadings();
    rig.runUntil([] { return false; }, 1500);
    const LinkCounters d = rig.counters() - before;
    EXPECT_EQ((LinkCounters{d.tx, 0, 0, 0}), d);
    EXPECT_GE(rig.freshReadings(), fresh + 1);
    EXPECT_TRUE(rig.connected());
}

TEST_P(FaultMatrix, ExactCountersWatchdogAndRecovery) {
    const FaultRow& row = std::get<0>(GetParam());
    std::vector<std::string> args{"--family", "irradiance"};
    args.insert(args.end(), row.simArgs.begin(), row.simArgs.end());
    FaultRig rig(args, std::get<1>(GetParam()));
    ASSERT_TRUE(rig.sim.started());
    ASSERT_TRUE(rig.connectAndSettle());
    ASSERT_TRUE(rig.holdPolling());
    const int64_t simBefore = rig.simCounter(row.simCount);
    switchFaults(rig, row.faults);

    const LinkCounters before = rig.counters();
    rig.model->engine.ReadHoldingRegisters(0x8000, 4);
    ASSERT_TRUE(rig.finishTransaction());
    EXPECT_EQ(rig.counters() - before, row.expected);
    EXPECT_EQ(rig.waitSimCounter(row.simCount, simBefore + row.simExpected, 3000) - simBefore,
              row.simExpected);

    checkWhileOn(rig, row);
    checkRecovery(rig);
    checkMonitorAgrees(rig);
}

// Identity read: 8 bytes out, 13 back. The budget is 60 ms of silence.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultMatrix,
    ::testing::Combine(
        ::testing::Values(
            // Three attempts, each ending in silence.
            FaultRow{
                "silence", {}, {"silent=3600"}, {3, 0, 3, 0}, "silenced", 3, WhileOn::Watchdog},
            FaultRow{"bad_crc", {}, {"badcrc=1"}, {3, 3, 0, 0}, "badcrc", 3, WhileOn::Watchdog},
            // Every polled register refuses: three NAKs per request.
            FaultRow{"exception",
                     {},
                     {"exception=0x8000:4", "exception=0x100:4"},
                     {3, 0, 0, 3},
                     "exceptions",
                     3,
                     WhileOn::Watchdog},
            // Pieces 30 ms apart: every gap is inside the budget, the reply is taken whole.
            FaultRow{"split_under_budget",
                     {},
                     {"split=4:30"},
                     {1, 0, 0, 0},
                     "split",
                     1,
                     WhileOn::KeepsPolling},
            // Pieces 250 ms apart: each attempt sees one piece, then the budget runs out.
            FaultRow{"split_over_budget",
                     {},
                     {"split=4:250"},
                     {3, 0, 3, 0},
                     "split",
                     3,
                     WhileOn::Watchdog},
            // Three stray bytes make the reply longer than expected: never recognised, and each
            // attempt ends when the line has been quiet for the budget.
            FaultRow{"garbage_before_reply",
                     {},
                     {"garbage=3"},
                     {3, 0, 3, 0},
                     "garbage",
                     3,
                     WhileOn::Watchdog},
            // The reply to the first attempt comes 100 ms late: after that attempt's timeout (at
            // 60 ms) and during the re-send, which takes it as its own (the frame is the same).
            // The re-send listens from 60 to 120 ms: 40 ms of room for late ticks of the tool,
            // 20 for a late simulator (which the tests favour, see device_pace.h).
            FaultRow{"reply_during_resend",
                     {},
                     {"delay=100"},
                     {2, 0, 1, 0},
                     "delayed",
                     2,
                     WhileOn::NotChecked}),
        ::testing::Values(Monitor::Off, Monitor::Attached)),
    [](const auto& info) {
        return monitorSuffix(std::get<0>(info.param).name, std::get<1>(info.param));
    });

// A reply from another node address is dropped without counting and the request is re-sent
// at once, as often as it comes: TxCount alone grows, by exactly the number of frames the
// simulator answered from the wrong address, until the watchdog disconnects. (Over the
// seconds before the watchdog a late simulator may add a rare time-out; see below.)
class FaultMatrixRow : public ::testing::TestWithParam<Monitor> {};

TEST_P(FaultMatrixRow, WrongAddressOnlyTheWatchdogEndsIt) {
    FaultRig rig({"--family", "irradiance"}, GetParam());
    ASSERT_TRUE(rig.connectAndSettle());
    ASSERT_TRUE(rig.holdPolling());
    const int64_t simBefore = rig.simCounter("wrongaddr");
    switchFaults(rig, {"wrongaddr"});
    const LinkCounters before = rig.counters();
    rig.model->engine.ReadHoldingRegisters(0x8000, 4);
    rig.runUntil([] { return false; }, 500);
    EXPECT_TRUE(rig.model->engine.BusBusy());
    LinkCounters d = rig.counters() - before;
    EXPECT_GE(d.tx, 3);
    EXPECT_EQ((LinkCounters{d.tx, 0, 0, 0}), d);

    rig.resumePolling();
    EXPECT_TRUE(rig.runUntil([&] { return !rig.connected(); }, 12000));
    d = rig.counters() - before;
    // A thousand round trips at full speed: a loaded machine now and then keeps the simulator
    // from answering within the tool's 60 ms, and the tool rightly counts a time-out (seen: 2
    // and 3 in 770 - 1100, every request answered). A wrong-address reply taken for a time-out
    // would make every request one.
    EXPECT_EQ(d.errors, 0);
    EXPECT_EQ(d.naks, 0);
    EXPECT_LE(d.timeouts * 100, d.tx) << rig.simCommand("status");
    // The disconnect purges the port, which may take the last frame away before the
    // simulator has read it.
    const int64_t answered = rig.waitSimCounter("wrongaddr", simBefore + d.tx, 2000) - simBefore;
    EXPECT_GE(answered, d.tx - 1);
    EXPECT_LE(answered, d.tx);
    if (rig.monitored()) {
        // Every foreign reply but possibly the one the disconnect cut short was told.
        EXPECT_GE(rig.tally.of(modbus::LinkEventKind::WrongAddress), d.tx - d.timeouts - 1);
        EXPECT_EQ(rig.tally.of(modbus::LinkEventKind::WatchdogDisconnect), 1);
        checkMonitorAgrees(rig);
    }
    checkRecovery(rig);
    checkMonitorAgrees(rig);
}

// The device is reset by the tool: the acknowledgement comes, then the device is silent for
// its restart. Requests in that silence time out; polling comes back by itself, and the
// watchdog, restarted by the reset, does not fire.
TEST_P(FaultMatrixRow, ResetSilenceThenPollingResumesByItself) {
    FaultRig rig({"--family", "irradiance", "--reset-ms", "1500"}, GetParam());
    ASSERT_TRUE(rig.connectAndSettle());
    ASSERT_TRUE(rig.holdPolling());
    const int64_t simBefore = rig.simCounter("rebooting");
    LinkCounters before = rig.counters();
    rig.model->c.ButtonReset.click();
    ASSERT_TRUE(rig.finishTransaction());
    EXPECT_EQ(rig.counters() - before, (LinkCounters{1, 0, 0, 0}));
    EXPECT_EQ(rig.model->engine.SilenceTicks, 0);

    before = rig.counters();
    rig.model->engine.ReadHoldingRegisters(0x8000, 4);
    ASSERT_TRUE(rig.finishTransaction());
    EXPECT_EQ(rig.counters() - before, (LinkCounters{3, 0, 3, 0}));
    EXPECT_EQ(rig.simCounter("rebooting") - simBefore, 3);

    rig.resumePolling();
    const int fresh = rig.freshReadings();
    EXPECT_TRUE(rig.runUntil([&] { return rig.freshReadings() > fresh + 1; }, 5000));
    EXPECT_TRUE(rig.connected());
    const LinkCounters d = rig.counters() - before;
    EXPECT_EQ(d.errors + d.naks, 0) << d;
    checkMonitorAgrees(rig);
}

// An extra open of a pty's device end. The kernel frees a pty's number only when no end of it
// is open any more; until then its path, gone with the simulator, cannot come back as another
// test's simulator, which a tool reopening the path would otherwise poll.
class PtyNumberHold {
  public:
    explicit PtyNumberHold(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
    ~PtyNumberHold() {
        if (m_fd >= 0) ::close(m_fd);
    }
    PtyNumberHold(const PtyNumberHold&) = delete;
    PtyNumberHold& operator=(const PtyNumberHold&) = delete;
    bool held() const { return m_fd >= 0; }

  private:
    int m_fd;
};

// The adapter is pulled while a request is out: the simulator (and with it the pty) vanishes.
// Each attempt ends in silence, the reopen fails quietly, and the watchdog ends the
// connection. Nothing crashes or hangs.
TEST_P(FaultMatrixRow, PtyClosedMidTransactionLikeAnUnpluggedAdapter) {
    FaultRig rig({"--family", "irradiance"}, GetParam());
    // Tests run side by side: without the hold, the tool's reopens found other tests'
    // simulators at this path (seen: their frame counts off by one, mbpoll given a reply to
    // another request).
    const std::string path = rig.sim.portPath();
    const PtyNumberHold hold(path);
    ASSERT_TRUE(hold.held());
    ASSERT_TRUE(rig.connectAndSettle());
    ASSERT_TRUE(rig.holdPolling());
    switchFaults(rig, {"delay=500"});
    const LinkCounters before = rig.counters();
    rig.model->engine.ReadHoldingRegisters(0x8000, 4);
    rig.runUntil([] { return false; }, 20);  // the request is out, its reply not yet
    ASSERT_EQ(rig.sim.stop(SIGKILL), -1);
    ASSERT_TRUE(rig.finishTransaction());
    EXPECT_EQ(rig.counters() - before, (LinkCounters{3, 0, 3, 0}));

    rig.resumePolling();
    EXPECT_TRUE(rig.runUntil([&] { return !rig.connected(); }, 12000));
    const LinkCounters d = rig.counters() - before;
    EXPECT_EQ(d.errors + d.naks, 0) << d;
    // Every attempt but possibly the one the disconnect cut short ended in a timeout.
    EXPECT_GE(d.timeouts, d.tx - 1) << d;
    EXPECT_FALSE(rig.port.Connected());
    EXPECT_NE(::access(path.c_str(), F_OK), 0) << path << " came back";
    checkMonitorAgrees(rig);
    if (rig.monitored()) {
        EXPECT_GE(rig.tally.of(modbus::LinkEventKind::PortReopened), 2);
        EXPECT_EQ(rig.tally.of(modbus::LinkEventKind::WatchdogDisconnect), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultMatrixRow, ::testing::Values(Monitor::Off, Monitor::Attached),
                         [](const auto& info) {
                             return std::string(info.param == Monitor::Attached ? "monitored"
                                                                                : "bare");
                         });

}  // namespace
}  // namespace dz::test
