// The event thread and the notification path on real pseudo-terminals: notifications reach
// OnDataAvailable only while connected, one at a time, and the thread burns no CPU while
// bytes sit unread or after the other end has hung up.
#include <time.h>

#include <cstdio>
#include <memory>

#include "pty_fixture.h"

using namespace dz::serial;
using namespace dz::test;

namespace {

double processCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// CPU the whole process uses while `window` passes with the test thread asleep or doing
// `work`; only the event thread can account for any of it.
template <typename Work>
double cpuMsOver(std::chrono::milliseconds window, Work work) {
    const double before = processCpuMs();
    const auto until = std::chrono::steady_clock::now() + window;
    while (std::chrono::steady_clock::now() < until) work();
    return processCpuMs() - before;
}

constexpr double kIdleCpuBoundMs = 100.0;  // generous: an idle thread uses well under 1 ms

class SerialEvents : public PtyTest {
  protected:
    void SetUp() override {
        PtyTest::SetUp();
        comm.setOnDataAvailable([this](ZComm& sender) {
            ++raised;
            lastSender = &sender;
            if (readInHandler) {
                unsigned char buffer[256];
                while (sender.ReadComm(buffer, sizeof buffer) > 0) {
                }
            }
        });
    }
    int raised = 0;
    ZComm* lastSender = nullptr;
    bool readInHandler = false;
};

TEST_F(SerialEvents, ArrivingBytesRaiseOnDataAvailableOnTheDrainingThread) {
    open();
    pty.send("abc");
    ASSERT_TRUE(queue.waitForAny());
    EXPECT_EQ(raised, 0) << "nothing is raised on the event thread itself";
    readInHandler = true;
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(lastSender, &comm);

    pty.send("d");
    ASSERT_TRUE(queue.waitForAny()) << "the next bytes are announced again";
    queue.drain();
    EXPECT_EQ(raised, 2);
}

TEST_F(SerialEvents, WindowMessageProcPassesOnlyTheDataMessage) {
    open();
    comm.WindowMessageProc(kWmCommData + 1);
    comm.WindowMessageProc(0);
    EXPECT_EQ(raised, 0);
    comm.WindowMessageProc(kWmCommData);
    EXPECT_EQ(raised, 1);
}

TEST_F(SerialEvents, ANotificationDeliveredAfterCloseRaisesNothing) {
    open();
    pty.send("late");
    ASSERT_TRUE(queue.waitForAny());
    comm.CloseConnection();
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(raised, 0);
}

TEST(SerialEventsLifetime, ANotificationDeliveredAfterDestructionIsHarmless) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    NotificationQueue queue;
    int raised = 0;
    auto comm = std::make_unique<ZComm>();
    comm->setPort(pty.slavePath());
    comm->setDispatcher(queue.dispatcher());
    comm->setOnDataAvailable([&](ZComm&) { ++raised; });
    ASSERT_NE(comm->OpenConnection(), 0);
    pty.send("x");
    ASSERT_TRUE(queue.waitForAny());
    comm.reset();  // destroyed while open, with a notification still queued
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(raised, 0);
}

TEST_F(SerialEvents, OneNotificationInFlightUntilHandled) {
    open();
    pty.send("a");
    ASSERT_TRUE(queue.waitForAny());
    pty.send("bcd");
    std::this_thread::sleep_for(100ms);  // ample time for a flood, were there one
    EXPECT_EQ(queue.size(), 1u);
}

TEST_F(SerialEvents, UnreadBytesAreAnnouncedAgainOnlyAtAThrottledPace) {
    open();
    pty.send("unread");
    ASSERT_TRUE(queue.waitForAny());
    // A user-interface loop that handles every notification at once but reads nothing, as
    // the tool does between requests (its receive timer reads, not the handler).
    const double cpuMs = cpuMsOver(300ms, [&] {
        queue.drain();
        std::this_thread::sleep_for(1ms);
    });
    std::printf("[ info     ] unread bytes, 300 ms: %d notifications, %.2f ms CPU\n", raised,
                cpuMs);
    EXPECT_GE(raised, 2) << "still announced while waiting";
    EXPECT_LE(raised, 300 / CommThread::kBacklogThrottleMs + 5);
    EXPECT_LT(cpuMs, kIdleCpuBoundMs);

    ASSERT_TRUE(queue.waitForAny());
    readInHandler = true;
    queue.drain();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(queue.size(), 0u) << "once read, nothing more to announce";
}

TEST(SerialEventsIdle, WithoutADispatcherTheThreadStaysAsleepOverUnreadBytes) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    ZComm comm;
    comm.setPort(pty.slavePath());
    ASSERT_NE(comm.OpenConnection(), 0);
    pty.send("nobody listens");
    const double cpuMs = cpuMsOver(300ms, [] { std::this_thread::sleep_for(10ms); });
    std::printf("[ info     ] no dispatcher, unread bytes, 300 ms: %.2f ms CPU\n", cpuMs);
    EXPECT_LT(cpuMs, kIdleCpuBoundMs);
    unsigned char buffer[32];
    EXPECT_EQ(comm.ReadComm(buffer, sizeof buffer), 14u) << "the receive timer still gets them";
}

// ---- The other end hangs up while connected.

TEST_F(SerialEvents, HangUpMakesReadAndWriteReturnZeroPromptlyAndTheThreadIdle) {
    open();
    pty.send("before");
    ASSERT_TRUE(queue.waitForAny());
    queue.drain();  // announced and handled, but never read
    pty.closeMaster();

    const Bytes frame{0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A};
    unsigned char buffer[64];
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(comm.ReadComm(buffer, sizeof buffer), 0u);
    EXPECT_EQ(comm.WriteComm(frame.data(), static_cast<long>(frame.size())), 0);
    EXPECT_EQ(comm.PurgeCommPort(kPurgeAll), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, 500ms) << "nothing waits for a device that has gone";

    // The hung-up pty reports POLLHUP on every poll from now on: a thread that kept polling
    // the port would spin through this window.
    size_t polledZeros = 0;
    const double cpuMs = cpuMsOver(300ms, [&] {
        polledZeros += comm.ReadComm(buffer, sizeof buffer) == 0 ? 1 : 0;  // the receive timer
        queue.drain();
        std::this_thread::sleep_for(5ms);
    });
    std::printf("[ info     ] hang-up window 300 ms: %.2f ms process CPU, %d notifications\n",
                cpuMs, raised);
    EXPECT_LT(cpuMs, kIdleCpuBoundMs);
    EXPECT_GT(polledZeros, 10u);
    EXPECT_LE(raised, 2) << "a hang-up is no data";
    EXPECT_EQ(comm.Connected(), 1) << "the tool's watchdog, not the component, ends it";
    EXPECT_EQ(comm.CloseConnection(), 1);
    EXPECT_EQ(comm.Connected(), 0);
}

}  // namespace
