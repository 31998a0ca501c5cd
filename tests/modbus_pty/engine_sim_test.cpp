// The transaction engine with the real serial component on a pty, against the sensor
// simulator, with a receive timer that runs in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "modbus/timer.h"
#include "modbus/transaction_engine.h"
#include "port/zcomm.h"
#include "sim_process.h"

using namespace dz;
using namespace dz::modbus;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The 5 ms receive timer in real time: the test loop asks it whether a tick is due. A loop
// that falls behind gets one tick, not a burst, as a busy event loop would deliver it.
class RealTimeTimer final : public Timer {
  public:
    void start() override {
        m_active = true;
        m_next = Clock::now() + kInterval;
    }
    void stop() override { m_active = false; }
    bool active() const override { return m_active; }
    bool due() {
        if (!m_active || Clock::now() < m_next) return false;
        m_next = Clock::now() + kInterval;
        return true;
    }

  private:
    static constexpr auto kInterval = std::chrono::milliseconds(TransactionEngine::kRxIntervalMs);
    bool m_active = false;
    Clock::time_point m_next{};
};

struct Register {
    uint16_t reg;
    uint16_t value;
    bool operator==(const Register&) const = default;
};

class Recorder final : public EngineClient {
  public:
    void DecodeRegister(uint16_t reg, uint16_t value) override { decoded.push_back({reg, value}); }
    void SingleWriteAcknowledged(uint16_t reg) override { acknowledged.push_back(reg); }
    bool ExceptionAnswers(uint8_t, uint16_t, uint8_t, uint8_t) override { return false; }
    std::vector<Register> decoded;
    std::vector<uint16_t> acknowledged;
};

// Serial number 0x12345678 (low word first), firmware 0x9005 0x0102 of the QX2 rev. 5.
const std::vector<Register> kIdentity{
    {0x8000, 0x5678}, {0x8001, 0x1234}, {0x8002, 0x9005}, {0x8003, 0x0102}};

struct Link {
    explicit Link(const std::vector<std::string>& faults, const std::string& framing = "8N1")
        : sim(options(faults, framing)) {
        serial::UseToolPortSettings(port);
        port.setPort(sim.path());
        port.setBaudRate(19200);
    }
    static std::vector<std::string> options(const std::vector<std::string>& faults,
                                            const std::string& framing) {
        std::vector<std::string> o{"--family", "qx2rev5", "--serial", "305419896"};
        o.insert(o.end(), {"--baud", "19200", "--framing", framing});
        for (const auto& f : faults) o.insert(o.end(), {"--fault", f});
        return o;
    }

    // Runs receive ticks until the transaction has ended, within a generous bound.
    void runUntilDone() {
        const auto deadline = Clock::now() + 5s;
        while (engine.BusBusy() && Clock::now() < deadline) {
            if (timer.due()) engine.TimerRXTimer();
            std::this_thread::sleep_for(1ms);
        }
    }

    test::SimProcess sim;
    serial::ZComm port;
    RealTimeTimer timer;
    Recorder client;
    TransactionEngine engine{port, timer, client};
};

TEST(EngineOnPty, ReadsTheIdentityBlockFromTheSimulator) {
    Link link({});
    ASSERT_FALSE(link.sim.path().empty()) << link.sim.error();
    ASSERT_NE(link.port.OpenConnection(), 0);
    link.engine.ReadHoldingRegisters(0x8000, 4);
    link.runUntilDone();

    EXPECT_EQ(link.client.decoded, kIdentity);
    EXPECT_EQ(link.engine.TxState, TxIdle);
    EXPECT_FALSE(link.timer.active());
    EXPECT_EQ(link.engine.TxCount, 1u);
    EXPECT_EQ(link.engine.ErrorCount + link.engine.TimeoutCount + link.engine.NakCount, 0u);
}

// Disconnect and connect again, as the window does, at a framing with parity: every open of
// the simulator's port takes the settings and the device answers.
TEST(EngineOnPty, ReconnectsAtEvenAndOddParity) {
    const std::vector<std::pair<std::string, serial::TParity>> framings{
        {"8E1", serial::TParity::even_parity}, {"8O1", serial::TParity::odd_parity}};
    for (const auto& [framing, parity] : framings) {
        Link link({}, framing);
        ASSERT_FALSE(link.sim.path().empty()) << link.sim.error();
        link.port.setParity(parity);
        for (int round = 1; round <= 3; ++round) {
            ASSERT_NE(link.port.OpenConnection(), 0)
                << framing << ", open " << round << ": " << link.port.LastError();
            link.client.decoded.clear();
            link.engine.ReadHoldingRegisters(0x8000, 4);
            link.runUntilDone();
            EXPECT_EQ(link.client.decoded, kIdentity) << framing << ", open " << round;
            link.port.CloseConnection();
        }
    }
}

TEST(EngineOnPty, SplitRepliesAreCollectedOverSeveralTicks) {
    Link link({"split=4:8"});
    ASSERT_FALSE(link.sim.path().empty()) << link.sim.error();
    ASSERT_NE(link.port.OpenConnection(), 0);
    link.engine.ReadHoldingRegisters(0x8000, 4);
    link.runUntilDone();

    EXPECT_EQ(link.client.decoded, kIdentity);
    EXPECT_EQ(link.engine.TxState, TxIdle);
    EXPECT_EQ(link.engine.TxCount, 1u);
    EXPECT_EQ(link.engine.TimeoutCount, 0u);
}

TEST(EngineOnPty, ADroppedReplyTimesOutAndTheResendIsAnswered) {
    Link link({"drop=2"});  // every second reply is swallowed
    ASSERT_FALSE(link.sim.path().empty()) << link.sim.error();
    ASSERT_NE(link.port.OpenConnection(), 0);
    link.engine.ReadHoldingRegisters(0x8000, 4);
    link.runUntilDone();
    ASSERT_EQ(link.client.decoded, kIdentity);

    link.client.decoded.clear();
    link.engine.ReadHoldingRegisters(0x8000, 4);
    link.runUntilDone();
    EXPECT_EQ(link.client.decoded, kIdentity);
    EXPECT_EQ(link.engine.TxState, TxIdle);
    EXPECT_EQ(link.engine.TimeoutCount, 1u);
    EXPECT_EQ(link.engine.TxCount, 3u);
}

TEST(EngineOnPty, AcknowledgedWriteIsHandedUpAndReadsBack) {
    Link link({});
    ASSERT_FALSE(link.sim.path().empty()) << link.sim.error();
    ASSERT_NE(link.port.OpenConnection(), 0);
    link.engine.WriteSingleRegister(0x8007, 5);
    link.runUntilDone();
    EXPECT_EQ(link.client.acknowledged, (std::vector<uint16_t>{0x8007}));
    EXPECT_EQ(link.engine.TxState, TxIdle);
    EXPECT_EQ(link.engine.NakCount, 0u);

    link.engine.ReadHoldingRegisters(0x8007, 1);
    link.runUntilDone();
    EXPECT_EQ(link.client.decoded, (std::vector<Register>{{0x8007, 5}}));
}

}  // namespace
