// Sensors taking turns on one scripted port, with a receive timer ticked by hand and a clock
// moved with it: the exact requests on the wire, each sensor's own values, and the link
// statistics of a sensor that stops answering next to one that goes on.
#include "bus/bus_turns.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "scripted_port.h"

namespace dz::test {
namespace {

using namespace dz::device;

constexpr int64_t kStartMs = 1000;
constexpr int kTickMs = 5;

// Register files behind one scripted port, one per address; each new request is answered
// once by the sensor it names, unless that sensor has gone silent.
struct Line {
    struct Sensor {
        std::map<uint16_t, uint16_t> regs;
        bool silent = false;
        uint16_t refused = 0;  // a register whose reads get exception 2
        int damaged = 0;       // replies still to send with a broken CRC
    };
    ScriptedPort port;
    ManualTimer rxTimer;
    std::map<uint8_t, Sensor> sensors;
    size_t answered = 0;
    int64_t now = kStartMs;
    DeviceLink link{port, rxTimer, [this](const std::function<bool()>& done, int limitMs) {
                        for (int t = 0; t < limitMs / kTickMs; ++t) {
                            if (done()) return true;
                            serve();
                            now += kTickMs;
                            link.TimerRXTimer();
                        }
                        return done();
                    }};
    bus::BusTurns bus{link, [this] { return now; }};

    Line() { EXPECT_TRUE(link.open({"/dev/ttyBUS", 19200, 0, 1})); }

    void add(uint8_t address, uint32_t serial, uint32_t fw, std::map<uint16_t, uint16_t> live) {
        Sensor& s = sensors[address];
        s.regs = std::move(live);
        s.regs[0x8000] = static_cast<uint16_t>(serial);
        s.regs[0x8001] = static_cast<uint16_t>(serial >> 16);
        s.regs[0x8002] = static_cast<uint16_t>(fw >> 16);
        s.regs[0x8003] = static_cast<uint16_t>(fw);
        ASSERT_NE(bus.add(address), nullptr);
    }

    void serve() {
        if (port.written.size() == answered) return;
        const std::vector<uint8_t> req = port.written[answered++];
        const auto it = sensors.find(req[0]);
        if (it == sensors.end() || it->second.silent || req[1] != 3) return;
        Sensor& s = it->second;
        const uint16_t start = static_cast<uint16_t>(req[2] << 8 | req[3]);
        const uint16_t count = static_cast<uint16_t>(req[4] << 8 | req[5]);
        if (s.refused >= start && s.refused < start + count) {
            port.feed(exceptionReply(req[0], 3, 2));
            return;
        }
        std::vector<uint16_t> values;
        for (uint16_t k = 0; k < count; ++k) values.push_back(s.regs[static_cast<uint16_t>(start + k)]);
        std::vector<uint8_t> reply = readReply(req[0], values);
        if (s.damaged > 0) {
            --s.damaged;
            reply.back() ^= 0xFF;
        }
        port.feed(reply);
    }

    // The requests sent, as "address function register count" lines.
    std::vector<std::string> wire() const {
        std::vector<std::string> out;
        for (const auto& f : port.written) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%u %u %04X %u", f[0], f[1], f[2] << 8 | f[3],
                          f[4] << 8 | f[5]);
            out.push_back(buf);
        }
        return out;
    }
};

// A plain irradiance sensor at 5, an air sensor at 9.
void twoSensors(Line& line) {
    line.add(5, 1001, 0x80000300,
             {{0x100, 815}, {0x101, 100}, {0x102, 0x00FB}, {0x8801, 144}});
    line.add(9, 2002, 0x95000100,
             {{0x100, 0xFFE7}, {0x101, 553}, {0x102, 0x0003}, {0x8801, 150}});
}

std::vector<std::tuple<std::string, double, std::string>> readingsOf(const SensorSession& s) {
    std::vector<std::tuple<std::string, double, std::string>> out;
    for (const SensorReading& r : s.readings()) out.emplace_back(r.key, r.value, r.unit);
    return out;
}

TEST(BusTurns, EachSensorInTurnWithItsOwnFamilyAndValues) {
    Line line;
    twoSensors(line);
    const auto first = line.bus.cycle();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(first[0].outcome) << first[0].outcome.message;
    EXPECT_TRUE(first[1].outcome) << first[1].outcome.message;
    line.bus.cycle();
    EXPECT_EQ(line.wire(), (std::vector<std::string>{
                               // the first turn of each identifies it, then reads its block
                               "5 3 8000 4", "5 3 0100 3", "5 3 8801 1",
                               "9 3 8000 4", "9 3 0100 3", "9 3 8801 1",
                               "5 3 0100 3", "5 3 8801 1",
                               "9 3 0100 3", "9 3 8801 1"}));

    const SensorSession& irr = line.bus.sensor(0);
    const SensorSession& air = line.bus.sensor(1);
    ASSERT_TRUE(irr.identity() && air.identity());
    EXPECT_EQ(irr.identity()->serial, 1001u);
    EXPECT_EQ(familyName(irr.identity()->features), "irradiance");
    EXPECT_EQ(air.identity()->serial, 2002u);
    EXPECT_EQ(familyName(air.identity()->features), "air");
    using R = std::vector<std::tuple<std::string, double, std::string>>;
    EXPECT_EQ(readingsOf(irr), (R{{"irradiance", 815.0, "W/m2"},
                                  {"pt100-temperature", 25.0, "°C"},
                                  {"internal-temperature", 36.0, "°C"}}));
    EXPECT_EQ(readingsOf(air), (R{{"air-temperature", -2.5, "°C"},
                                  {"air-humidity", 55.3, "%"},
                                  {"internal-temperature", 37.5, "°C"}}));
    // Status bits as this family has them: the air sensor has no PT100 or output bits.
    std::vector<std::pair<std::string, bool>> bits;
    for (const StatusBitState& b : air.status()) bits.emplace_back(b.meaning->key, b.set);
    EXPECT_EQ(bits, (std::vector<std::pair<std::string, bool>>{
                        {"calibration", true}, {"parameters", true}, {"watchdog", false}}));
    EXPECT_EQ(irr.status().size(), 6u);
    EXPECT_EQ(irr.valuesAtMs(), kStartMs + 8 * kTickMs);
}

TEST(BusTurns, AnAddressIsOnTheBusOnceAndInsideTheRange) {
    Line line;
    EXPECT_NE(line.bus.add(5), nullptr);
    for (int address : {5, 0, 248, -1}) EXPECT_EQ(line.bus.add(address), nullptr) << address;
    EXPECT_NE(line.bus.add(247), nullptr);
    EXPECT_EQ(line.bus.size(), 2u);
    Line empty;
    EXPECT_FALSE(empty.bus.next().has_value());
}

TEST(BusTurns, ASensorThatStopsAnsweringCountsNoAnswersTheOtherGoesOn) {
    Line line;
    twoSensors(line);
    line.bus.cycle();
    // Each answered transaction took one receive tick: the air sensor's last answer came
    // with the sixth.
    EXPECT_EQ(line.bus.sensor(1).statistics().lastAnswerMs, kStartMs + 6 * kTickMs);
    line.sensors[9].silent = true;
    line.bus.cycle();
    const auto last = line.bus.cycle();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_TRUE(last[0].outcome) << last[0].outcome.message;
    EXPECT_EQ(last[1].outcome.failure, Failure::NoAnswer);

    // The silent sensor's turns: its live read, three attempts each, and nothing after it.
    const auto wire = line.wire();
    EXPECT_EQ(std::vector<std::string>(wire.begin() + 6, wire.end()),
              (std::vector<std::string>{"5 3 0100 3", "5 3 8801 1",
                                        "9 3 0100 3", "9 3 0100 3", "9 3 0100 3",
                                        "5 3 0100 3", "5 3 8801 1",
                                        "9 3 0100 3", "9 3 0100 3", "9 3 0100 3"}));

    const LinkStatistics& silent = line.bus.sensor(1).statistics();
    EXPECT_EQ(silent.requests, 9u);
    EXPECT_EQ(silent.answered, 3u);
    EXPECT_EQ(silent.failures, 2u);
    EXPECT_EQ(silent.noAnswers, 2u);
    EXPECT_EQ(silent.timeouts, 6u);
    EXPECT_EQ(silent.damaged, 0u);
    EXPECT_EQ(silent.lastAnswerMs, kStartMs + 6 * kTickMs);
    EXPECT_TRUE(line.bus.sensor(1).values().empty());
    EXPECT_TRUE(line.bus.sensor(1).readings().empty());

    const LinkStatistics& alive = line.bus.sensor(0).statistics();
    EXPECT_EQ(alive.requests, 7u);
    EXPECT_EQ(alive.answered, 7u);
    EXPECT_EQ(alive.failures, 0u);
    EXPECT_EQ(alive.noAnswers, 0u);
    EXPECT_EQ(alive.timeouts, 0u);
    // Its answers in the third cycle came after one silent turn of the other: 36 ticks of
    // 60 ms silences, on top of the 8 answered ticks before.
    EXPECT_EQ(alive.lastAnswerMs, kStartMs + (6 + 2 + 36 + 2) * kTickMs);
    EXPECT_EQ(line.bus.sensor(0).readings().size(), 3u);
}

// A refusal of the internal temperature is the device's answer that it has none: the poll
// holds, the reading is absent, and the refusal counts as an answer, not a failure. A damaged
// reply is counted and the repeat taken.
TEST(BusTurns, RefusalsAndDamagedRepliesAreCountedApart) {
    Line line;
    twoSensors(line);
    line.sensors[5].refused = 0x8801;
    line.sensors[9].damaged = 1;
    const auto turns = line.bus.cycle();
    EXPECT_TRUE(turns[0].outcome) << turns[0].outcome.message;
    EXPECT_TRUE(turns[1].outcome) << turns[1].outcome.message;
    EXPECT_EQ(line.wire(), (std::vector<std::string>{
                               "5 3 8000 4", "5 3 0100 3", "5 3 8801 1", "5 3 8801 1",
                               "5 3 8801 1", "9 3 8000 4", "9 3 8000 4", "9 3 0100 3",
                               "9 3 8801 1"}));
    const SensorSession& irr = line.bus.sensor(0);
    EXPECT_EQ(irr.readings().size(), 2u);
    const LinkStatistics& refused = irr.statistics();
    EXPECT_EQ(refused.requests, 5u);
    EXPECT_EQ(refused.exceptions, 3u);
    EXPECT_EQ(refused.answered, 3u);
    EXPECT_EQ(refused.failures, 0u);
    EXPECT_EQ(refused.noAnswers, 0u);
    EXPECT_EQ(refused.lastAnswerMs, kStartMs + 5 * kTickMs);
    const LinkStatistics& damaged = line.bus.sensor(1).statistics();
    EXPECT_EQ(damaged.requests, 4u);
    EXPECT_EQ(damaged.damaged, 1u);
    EXPECT_EQ(damaged.answered, 3u);
    EXPECT_EQ(damaged.failures, 0u);
    EXPECT_EQ(line.bus.sensor(1).readings().size(), 3u);
}

}  // namespace
}  // namespace dz::test
