// Moving bytes on a real pseudo-terminal: reads that never block or over-read, writes that
// arrive whole or give up within their limit, purge, Text, the line functions, line errors.
#include <chrono>
#include <cstring>
#include <thread>

#include "faulty_sys.h"
#include "pty_fixture.h"

using namespace dz::serial;
using namespace dz::test;

namespace {

// Byte i is (i * 7 + 1) cut to eight bits: 0x01, 0x08, 0x0F, and at i = 37 it wraps to 260 - 256 =
// 4. Neighbours always differ, so a dropped or reordered byte shows, though the pattern repeats
// every 256 bytes.
Bytes sequence(size_t count) {
    Bytes b(count);
    for (size_t i = 0; i < count; ++i) b[i] = static_cast<unsigned char>(i * 7 + 1);
    return b;
}

// The same component and pty, with its system calls going through FaultySys.
class SerialFaults : public ::testing::Test {
  protected:
    // The dispatcher is set before the open, so the first bytes that arrive already raise a queued
    // notification.
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        comm.setPort(pty.slavePath());
        comm.setDispatcher(queue.dispatcher());
        ASSERT_NE(comm.OpenConnection(), 0);
    }
    // Older notifications are drained first, so waitForAny can only succeed on one raised by these
    // bytes. The ASSERT ends only this helper, so callers go on even if nothing came.
    void arrive(const Bytes& bytes) {
        queue.drain();
        pty.send(bytes);
        ASSERT_TRUE(queue.waitForAny());
    }
    // sys is declared before comm, so it is built first and destroyed last, and it outlives the
    // component that uses it.
    FaultySys sys;
    PtyPair pty;
    NotificationQueue queue;
    ZComm comm{sys};
};

// ---- Reading.

TEST_F(SerialFaults, ReadOfZeroBytesReturnsZeroWithoutARead) {
    // Three bytes are waiting, yet a count of zero or a negative count returns 0 without reaching
    // the system read.
    arrive({1, 2, 3});
    unsigned char buffer[8] = {};
    EXPECT_EQ(comm.ReadComm(buffer, 0), 0u);
    EXPECT_EQ(comm.ReadComm(buffer, -5), 0u);
    EXPECT_EQ(sys.portReads(), 0);
    EXPECT_EQ(comm.ReadComm(buffer, 8), 3u) << "the bytes were waiting all along";
    EXPECT_EQ(sys.portReads(), 1);
}

// No bytes ever arrive here: 100 reads within 500 ms and no system read show each call checks for
// data first and never blocks.
TEST_F(SerialFaults, ReadWithNothingWaitingReturnsAtOnceWithoutARead) {
    unsigned char buffer[8] = {};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(comm.ReadComm(buffer, 8), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(sys.portReads(), 0);
}

using SerialRead = PtyTest;

// Ten bytes read with counts 3, 3 and 16 come back as 3, 3 and 4, and the fifth call finds none
// left.
TEST_F(SerialRead, TakesAtMostCountAndLeavesTheRestInOrder) {
    open();
    const Bytes sent = sequence(10);
    arrive(sent);
    unsigned char buffer[16];
    // The 0xEE filler shows whether anything past the requested count was overwritten.
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(comm.ReadComm(buffer, 3), 3u);
    EXPECT_EQ(Bytes(buffer, buffer + 3), Bytes(sent.begin(), sent.begin() + 3));
    EXPECT_EQ(buffer[3], 0xEE) << "nothing past count is written";
    ASSERT_EQ(comm.ReadComm(buffer, 3), 3u);
    EXPECT_EQ(Bytes(buffer, buffer + 3), Bytes(sent.begin() + 3, sent.begin() + 6));
    ASSERT_EQ(comm.ReadComm(buffer, 16), 4u);
    EXPECT_EQ(Bytes(buffer, buffer + 4), Bytes(sent.begin() + 6, sent.end()));
    EXPECT_EQ(comm.ReadComm(buffer, 16), 0u);
}

// Text takes at most five bytes: 'a', 'b', NUL, 'c', 'd'. The string stops at the NUL, so 'c' and
// 'd' are consumed but never returned.
TEST_F(SerialRead, TextReturnsUpToTheFirstNulAndKeepsItsLimit) {
    comm.setMaxReadLength(5);
    open();
    arrive({'a', 'b', 0, 'c', 'd', 'e', 'f'});
    EXPECT_EQ(comm.Text(), "ab") << "five bytes read, text ends at the NUL";
    queue.drain();
    EXPECT_EQ(comm.Text(), "ef") << "the two bytes past MaxReadLength stayed queued";
    EXPECT_EQ(comm.Text(), "") << "nothing arrived: empty";
}

// ---- Writing.

using SerialWrite = PtyTest;

// The frame is zeroed before the device reads it, yet the original bytes arrive: WriteComm no
// longer needs the caller's buffer once it returns.
TEST_F(SerialWrite, ARequestArrivesWholeAndTheCallerMayReuseItsBuffer) {
    open();
    unsigned char frame[] = {0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x6D, 0xC9};
    ASSERT_EQ(comm.WriteComm(frame, sizeof frame), 1);
    const Bytes expected(frame, frame + sizeof frame);
    std::memset(frame, 0, sizeof frame);
    EXPECT_EQ(pty.receive(expected.size()), expected);
    EXPECT_EQ(comm.WriteCommByte(0x5A), 1);
    comm.setText("hi");
    EXPECT_EQ(pty.receive(3), (Bytes{0x5A, 'h', 'i'}));
    // A zero length succeeds with nothing sent. A negative length fails.
    EXPECT_EQ(comm.WriteComm(frame, 0), 1) << "nothing to write is done at once";
    EXPECT_EQ(comm.WriteComm(frame, -1), 0);
}

// Each size uses its own device thread that reads while the write runs. Without it the 256 KiB
// write would fill the pty and stop until its time limit.
TEST_F(SerialWrite, LargeWritesArriveWholeWhileTheDeviceReads) {
    open();
    for (const size_t size : {size_t{4096}, size_t{256 * 1024}}) {
        const Bytes data = sequence(size);
        Bytes got;
        // The device drains as the component writes; 256 KiB is far more than the pty
        // buffers hold, so the write meets full queues and short writes on its way.
        std::thread device([&] { got = pty.receive(size); });
        EXPECT_EQ(comm.WriteComm(data.data(), static_cast<long>(size)), 1) << size;
        device.join();
        EXPECT_EQ(got, data) << size;
    }
}

// With output held, the write runs its full 2000 ms limit. The 1900 to 3000 ms bounds leave room
// for timer and scheduling slack.
TEST_F(SerialWrite, HeldOutputTimesOutWithinTheLimitAndXonReleasesIt) {
    open();
    ASSERT_EQ(comm.EscapeComm(kEscSetXoff), 1);  // as if the device had sent XOFF
    const unsigned char byte = 'x';
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(comm.WriteComm(&byte, 1), 0);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 1900ms);
    EXPECT_LT(waited, 3000ms) << "at most 2000 ms";
    ASSERT_EQ(comm.EscapeComm(kEscSetXon), 1);
    EXPECT_EQ(comm.WriteComm(&byte, 1), 1);
    EXPECT_EQ(pty.receive(1), Bytes{'x'});
}

// Only the 100 set before the open reaches the port. The 5000 set afterwards is undone once
// GetTimeouts reads the port's value back, so the held write ends well under a second.
TEST_F(SerialWrite, AShorterWriteTotalTimeoutShortensTheWait) {
    comm.setTimeoutWriteConstant(100);
    open();  // time-outs are the port's from the open on
    comm.setTimeoutWriteConstant(5000);
    EXPECT_EQ(comm.GetTimeouts(), 1);
    EXPECT_EQ(comm.TimeoutWriteConstant(), 100u) << "GetTimeouts reads back what the port has";
    ASSERT_EQ(comm.EscapeComm(kEscSetXoff), 1);
    const unsigned char byte = 'y';
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(comm.WriteComm(&byte, 1), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
    EXPECT_EQ(comm.EscapeComm(kEscSetXon), 1);
}

// Six scripted outcomes, then at least one normal write for the bytes still left, give the floor
// of seven writes. The device still gets all 64 bytes in order.
TEST_F(SerialFaults, InterruptedFullAndShortWritesStillDeliverEverythingInOrder) {
    const Bytes data = sequence(64);
    sys.failNextWrites({{EINTR, 0}, {0, 5}, {EAGAIN, 0}, {0, 1}, {EINTR, 0}, {0, 20}});
    EXPECT_EQ(comm.WriteComm(data.data(), static_cast<long>(data.size())), 1);
    EXPECT_EQ(pty.receive(data.size()), data);
    EXPECT_GE(sys.portWrites(), 7);
}

// An I/O error is not retried and is not waited out: the call fails at once and sends nothing. The
// failure is used up, so the next call writes normally.
TEST_F(SerialFaults, AWriteErrorFailsAtOnce) {
    sys.failNextWrites({{EIO, 0}});
    const Bytes data = sequence(4);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(comm.WriteComm(data.data(), 4), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(comm.WriteComm(data.data(), 4), 1) << "the next write goes out normally";
    EXPECT_EQ(pty.receive(4), data);
}

// ---- Purge.

struct PurgeCase {
    // The case name, shown by PrintTo, is also the test name.
    const char* name;
    // Value passed to PurgeCommPort. Going by the case names, 1 and 4 are the transmit flags, 2
    // and 8 the receive flags, and 15 is all four.
    unsigned long flags;
    // True for any case with a receive bit (2 or 8) set.
    bool clearsInput;
};

void PrintTo(const PurgeCase& c, std::ostream* os) {
    *os << c.name;
}

class SerialPurge : public PtyTest, public ::testing::WithParamInterface<PurgeCase> {};

// Ten bytes are queued before the purge, so reading afterwards finds either all ten or none.
TEST_P(SerialPurge, FlagsChooseTheQueue) {
    open();
    arrive(sequence(10));
    EXPECT_EQ(comm.PurgeCommPort(GetParam().flags), 1);
    unsigned char buffer[16];
    EXPECT_EQ(comm.ReadComm(buffer, 16), GetParam().clearsInput ? 0u : 10u);
}

INSTANTIATE_TEST_SUITE_P(
    serial, SerialPurge,
    ::testing::Values(PurgeCase{"all_15", 15, true}, PurgeCase{"rx_clear_8", 8, true},
                      PurgeCase{"rx_abort_2", 2, true}, PurgeCase{"tx_clear_4", 4, false},
                      PurgeCase{"tx_abort_1", 1, false}, PurgeCase{"none_0", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Line functions and flow control.

using SerialLine = PtyTest;

// Setting a modem line fails on a pty and yields 0. Break succeeds and yields 1. Unknown codes 7
// and 0 yield 0.
TEST_F(SerialLine, EscapeCommReportsWhatTheDeviceDid) {
    open();
    // A pty has no modem lines: it refuses them, and the result says so.
    EXPECT_EQ(comm.EscapeComm(kEscSetDtr), 0);
    EXPECT_EQ(comm.EscapeComm(kEscClrRts), 0);
    EXPECT_EQ(comm.EscapeComm(kEscSetBreak), 1);
    EXPECT_EQ(comm.EscapeComm(kEscClrBreak), 1);
    EXPECT_EQ(comm.EscapeComm(7), 0) << "no such line function";
    EXPECT_EQ(comm.EscapeComm(0), 0);
}

// SetFlowCtl looks only at bit 0: 1 sets both IXON and IXOFF on the port, and 2 clears them. The
// two properties stay false, so only the open port's settings change.
TEST_F(SerialLine, SetFlowCtlSwitchesXonXoffOnTheOpenPortOnly) {
    comm.setXOuputFlowCtl(false);
    comm.setXInputFlowCtl(false);
    open();
    EXPECT_NE(comm.SetFlowCtl(1), 0);
    EXPECT_EQ(pty.settings().c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_NE(comm.SetFlowCtl(2), 0) << "only bit 0 counts";
    EXPECT_EQ(pty.settings().c_iflag & (IXON | IXOFF), 0u);
    EXPECT_FALSE(comm.XOuputFlowCtl());
    EXPECT_FALSE(comm.XInputFlowCtl());
}

// ---- Line errors.

TEST_F(SerialFaults, LineErrorsAreReportedOnceAndReadingGoesOn) {
    // Reopen so the driver "keeps" error counters from the open on.
    comm.CloseConnection();
    // Two frame errors are counted before the open. Taken as the starting point, they make the
    // first read report nothing.
    serial_icounter_struct counts{};
    counts.frame = 2;
    sys.setErrorCounts(counts);
    ASSERT_NE(comm.OpenConnection(), 0);

    std::vector<std::pair<int, std::string>> reported;
    ZComm* sender = nullptr;
    comm.setOnErrorOccurred([&](ZComm& s, int error, const std::string& text) {
        sender = &s;
        reported.emplace_back(error, text);
    });
    unsigned char buffer[8];
    EXPECT_EQ(comm.ReadComm(buffer, 8), 0u);
    EXPECT_TRUE(reported.empty()) << "errors counted before the open are not this connection's";

    // Frame goes from 2 to 3 and parity from 0 to 1. Each counter that grew adds its flag, so one
    // report carries kCeFrame | kCeRxParity.
    counts.frame = 3;
    counts.parity = 1;
    sys.setErrorCounts(counts);
    arrive({0x31, 0x32});  // not 0x11/0x13: XON/XOFF are on by default
    EXPECT_EQ(comm.ReadComm(buffer, 8), 2u) << "the bytes after the error still come";
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, kCeFrame | kCeRxParity);
    EXPECT_EQ(reported[0].second, "Read Error");
    EXPECT_EQ(sender, &comm);
    EXPECT_EQ(comm.ReadComm(buffer, 8), 0u);
    EXPECT_EQ(reported.size(), 1u) << "reported once";

    // Only overrun grows now. Frame and parity were already reported, so the second report holds
    // kCeOverrun alone.
    counts.overrun = 1;
    sys.setErrorCounts(counts);
    EXPECT_EQ(comm.ReadComm(buffer, 0), 0u) << "the error query comes before the count test";
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].first, kCeOverrun);
}

// The error handler closes the port in the middle of the read. The read then returns 0, leaves the
// three waiting bytes unread and stays disconnected.
TEST_F(SerialFaults, AHandlerThatClosesThePortEndsTheReadQuietly) {
    comm.CloseConnection();
    serial_icounter_struct counts{};
    sys.setErrorCounts(counts);
    ASSERT_NE(comm.OpenConnection(), 0);
    comm.setOnErrorOccurred([](ZComm& s, int, const std::string&) { s.CloseConnection(); });
    arrive({1, 2, 3});
    counts.brk = 1;
    sys.setErrorCounts(counts);
    unsigned char buffer[8];
    EXPECT_EQ(comm.ReadComm(buffer, 8), 0u);
    EXPECT_EQ(comm.Connected(), 0);
}

}  // namespace
