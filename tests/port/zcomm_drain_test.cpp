// A write returns once the request has left the line, within the write's one time limit, and
// the reply's time-out is only counted from there. The line's output queue is played by
// FaultySys on the component's own clock, so these tests wait for nothing in real time.
#include "faulty_sys.h"
#include "modbus/transaction_engine.h"
#include "pty_fixture.h"

using namespace dz::serial;
using namespace dz::test;

namespace {

const Bytes kRequest{0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x6D, 0xC9};

class SerialDrain : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        sys.useOwnClock(1000);
        comm.setPort(pty.slavePath());
        ASSERT_NE(comm.OpenConnection(), 0);
    }
    // Writes the request: WriteComm's result and the milliseconds it took.
    std::pair<int, int64_t> write() {
        const int64_t start = sys.nowMs();
        const int result = comm.WriteComm(kRequest.data(), static_cast<long>(kRequest.size()));
        return {result, sys.nowMs() - start};
    }

    FaultySys sys;
    PtyPair pty;
    ZComm comm{sys};
};

struct DrainCase {
    const char* name;
    int queueMs;  // the driver's queue empties after this (FaultySys::kNever: never)
    int fifoMs;   // then the transmitter after this
    uint32_t writeConstantMs;
    int result;
    int64_t atLeastMs;  // WriteComm returns no sooner than this after the call ...
    int64_t atMostMs;   // ... and no later than this
};

void PrintTo(const DrainCase& c, std::ostream* os) {
    *os << c.name;
}

class SerialDrainCases : public SerialDrain, public ::testing::WithParamInterface<DrainCase> {};

// At 9600 bit/s 8N1 a character takes 1.04 ms. The component sleeps about as long as the
// bytes still queued take (9 ms for the 8-byte request), then one character time at a time
// while the transmitter finishes, so it notices the end at most that much late.
TEST_P(SerialDrainCases, WriteReturnsWhenTheLineIsIdleOrTheLimitIsReached) {
    const DrainCase& c = GetParam();
    if (c.writeConstantMs != 5000) {
        comm.CloseConnection();
        comm.setTimeoutWriteConstant(c.writeConstantMs);
        ASSERT_NE(comm.OpenConnection(), 0);
    }
    sys.drainTakes(c.queueMs, c.fifoMs);
    const auto [result, tookMs] = write();
    EXPECT_EQ(result, c.result);
    EXPECT_GE(tookMs, c.atLeastMs);
    EXPECT_LE(tookMs, c.atMostMs);
    EXPECT_EQ(pty.receive(kRequest.size()), kRequest) << "the bytes went out all the same";
}

constexpr int kNever = FaultySys::kNever;
INSTANTIATE_TEST_SUITE_P(
    serial, SerialDrainCases,
    ::testing::Values(
        // 8 characters take 8.3 ms: the sender's queue is empty after that, the line idle
        // once the last byte's stop bit is out.
        DrainCase{"queue_8ms", 8, 0, 5000, 1, 8, 8 + 9},
        // The driver's queue takes 40 ms to empty (a slow line, or a queue ahead of ours).
        DrainCase{"queue_40ms", 40, 0, 5000, 1, 40, 40 + 9},
        // The driver's queue is empty at once, the UART's FIFO still sends for 10 ms.
        DrainCase{"fifo_10ms", 0, 10, 5000, 1, 10, 10 + 2},
        DrainCase{"queue_40ms_then_fifo_10ms", 40, 10, 5000, 1, 50, 50 + 2},
        // Output held for good (XOFF, CTS low): the write gives up at its 2000 ms limit.
        DrainCase{"queue_never", kNever, 0, 5000, 0, 2000, 2000},
        DrainCase{"fifo_never", 0, kNever, 5000, 0, 2000, 2000},
        // A shorter write total time-out shortens the whole wait, drain included.
        DrainCase{"queue_never_limit_100ms", kNever, 0, 100, 0, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialDrain, APtyHasNothingToDrainAndTheWriteReturnsAtOnce) {
    // A pty's bytes go straight to the far end: its queue reads 0 and it has no transmitter
    // status. The real answers of the pty, not FaultySys's, are asked here.
    const auto [result, tookMs] = write();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(tookMs, 0);
    EXPECT_EQ(pty.receive(kRequest.size()), kRequest);
}

// ---- The engine's reply budget.

// The receive timer, noting when (on the component's clock) the engine started it.
class NotedTimer final : public dz::Timer {
  public:
    explicit NotedTimer(FaultySys& sys) : m_sys(sys) {}
    void start() override {
        m_active = true;
        startedAtMs = m_sys.nowMs();
    }
    void stop() override { m_active = false; }
    bool active() const override { return m_active; }
    int64_t startedAtMs = -1;

  private:
    FaultySys& m_sys;
    bool m_active = false;
};

struct SilentClient final : dz::modbus::EngineClient {
    void DecodeRegister(uint16_t, uint16_t) override {}
    void SingleWriteAcknowledged(uint16_t) override {}
    bool ExceptionAnswers(uint8_t, uint16_t, uint8_t, uint8_t) override { return false; }
};

TEST_F(SerialDrain, TheReplyBudgetStartsOnceTheRequestHasLeftTheLine) {
    // The budget is counted in receive ticks from the timer's start, and the timer starts when
    // WriteComm returns: a 40 ms drain must come before it, not out of the 60 ms.
    sys.drainTakes(40, 0);
    NotedTimer rx(sys);
    SilentClient client;
    dz::modbus::TransactionEngine engine(comm, rx, client);
    const int64_t sentAt = sys.nowMs();
    engine.ReadHoldingRegisters(0x8000, 4);
    ASSERT_TRUE(rx.active());
    EXPECT_GE(rx.startedAtMs - sentAt, 40) << "the timer started while the request was on the line";
    EXPECT_EQ(engine.SilenceBudget, dz::modbus::TransactionEngine::kSilenceBudgetMs);
    for (int tick = 1; tick < 12; ++tick) engine.TimerRXTimer();
    EXPECT_EQ(engine.TimeoutCount, 0u) << "eleven silent ticks are within the budget";
    engine.TimerRXTimer();
    EXPECT_EQ(engine.TimeoutCount, 1u);
}

}  // namespace
