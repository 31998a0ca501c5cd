// Two sensors of different families on the simulator's bus, over one pty and the real serial
// component: each session finds its own sensor and values, and the line carries one request
// at a time, the turns alternating between the two addresses.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <vector>

#include "bus/bus_turns.h"
#include "pace/paced_link.h"
#include "port/zcomm.h"
#include "sim_process.h"

namespace dz::test {
namespace {

using namespace dz::device;

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Watches the line at the engine's tap: the address of every request sent, and whether a
// request went out while another transaction was still open.
struct LineWatch final : modbus::LinkListener {
    std::vector<uint8_t> sentTo;
    bool open = false;
    int overlaps = 0;
    int foreignReplies = 0;
    uint8_t askedNow = 0;

    void linkEvent(const modbus::LinkEvent& e) override {
        if (e.kind == modbus::LinkEventKind::Sent && !e.bytes.empty()) {
            if (e.attempt == 1) {
                if (open) ++overlaps;
                open = true;
            }
            askedNow = e.bytes[0];
            sentTo.push_back(askedNow);
        }
        if (e.kind == modbus::LinkEventKind::Received && e.accepted && !e.bytes.empty() &&
            e.bytes[0] != askedNow)
            ++foreignReplies;
        if (e.final) open = false;
    }
    // The addresses of the turns: runs of requests to one address, collapsed.
    std::vector<uint8_t> turns() const {
        std::vector<uint8_t> out;
        for (uint8_t a : sentTo)
            if (out.empty() || out.back() != a) out.push_back(a);
        return out;
    }
};

struct SimBus {
    explicit SimBus(std::vector<std::string> options) : sim(std::move(options)) {
        serial::UseToolPortSettings(port);
    }
    SimProcess sim;
    serial::ZComm port;
    pace::PacedLink paced{port, pace::PacedLink::Replies::OnTheTick};
    DeviceLink& link = paced.link();
    bus::BusTurns bus{link, steadyMs};
    LineWatch watch;
};

std::map<std::string, std::pair<double, std::string>> byKey(const SensorSession& s) {
    std::map<std::string, std::pair<double, std::string>> out;
    for (const SensorReading& r : s.readings()) out[r.key] = {r.value, r.unit};
    return out;
}

TEST(BusOnSimulator, TwoFamiliesOnOnePortTakeTurnsOneRequestAtATime) {
    SimBus b({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_FALSE(b.sim.path().empty()) << b.sim.error();
    ASSERT_TRUE(b.link.open({b.sim.path(), 19200, 0, 5}));
    b.link.tap().add(b.watch);
    ASSERT_NE(b.bus.add(5), nullptr);
    ASSERT_NE(b.bus.add(9), nullptr);
    constexpr int kCycles = 3;
    for (int c = 0; c < kCycles; ++c)
        for (const auto& turn : b.bus.cycle())
            ASSERT_TRUE(turn.outcome) << "sensor " << turn.sensor << ": " << turn.outcome.message;
    b.link.tap().remove(b.watch);
    b.link.close();

    const SensorSession& wind = b.bus.sensor(0);
    const SensorSession& air = b.bus.sensor(1);
    ASSERT_TRUE(wind.identity() && air.identity());
    EXPECT_EQ(familyName(wind.identity()->features), "wind");
    EXPECT_EQ(wind.identity()->serial, 4100u);
    EXPECT_EQ(familyName(air.identity()->features), "air");
    EXPECT_EQ(air.identity()->serial, 4101u);

    // Each session holds its own family's readings, in its units and in the ranges the
    // simulator's weather keeps to.
    const auto w = byKey(wind);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w.at("wind-speed").second, "m/s");
    EXPECT_GE(w.at("wind-speed").first, 2.0);
    EXPECT_LE(w.at("wind-speed").first, 6.0);
    EXPECT_EQ(w.at("wind-direction").second, "°");
    EXPECT_GE(w.at("wind-direction").first, 200.0);
    EXPECT_LE(w.at("wind-direction").first, 250.0);
    EXPECT_EQ(w.at("internal-temperature").second, "°C");
    const auto a = byKey(air);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a.at("air-temperature").second, "°C");
    EXPECT_GE(a.at("air-temperature").first, 19.9);
    EXPECT_LE(a.at("air-temperature").first, 23.1);
    EXPECT_EQ(a.at("air-humidity").second, "%");
    EXPECT_GE(a.at("air-humidity").first, 49.9);
    EXPECT_LE(a.at("air-humidity").first, 60.1);
    EXPECT_FALSE(wind.status().empty());
    EXPECT_FALSE(air.status().empty());

    // On the line: turns alternate between the two addresses, a request never goes out
    // while another is open, and every reply taken came from the sensor asked.
    std::vector<uint8_t> expected;
    for (int c = 0; c < kCycles; ++c) expected.insert(expected.end(), {5, 9});
    EXPECT_EQ(b.watch.turns(), expected);
    EXPECT_EQ(b.watch.overlaps, 0);
    EXPECT_EQ(b.watch.foreignReplies, 0);
    // Every transaction answered: identity, live block and internal temperature in the first
    // turn, the last two in each turn after it.
    for (const SensorSession* s : {&wind, &air}) {
        EXPECT_EQ(s->statistics().answered, 3u + 2u * (kCycles - 1));
        EXPECT_EQ(s->statistics().failures, 0u);
        EXPECT_TRUE(s->statistics().lastAnswerMs.has_value());
    }
}

}  // namespace
}  // namespace dz::test
