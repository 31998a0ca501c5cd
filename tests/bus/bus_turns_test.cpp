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
using bus::BusTurns;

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
    EXPECT_TRUE(empty.bus.cycle().empty());
}

TEST(BusTurns, ASensorThatStopsAnsweringCountsNoAnswersTheOtherGoesOn) {
    Line line;
    twoSensors(line);
    line.bus.cycle();
    // Each answered transaction took one receive tick: the air sensor's last answer came
    // with the sixth.
    EXPECT_EQ(line.bus.sensor(1).statistics().lastAnswerMs, kStartMs + 6 * kTickMs);
    line.sensors[9].silent = true;
    const auto last = line.bus.cycle();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_TRUE(last[0].outcome) << last[0].outcome.message;
    EXPECT_EQ(last[1].outcome.failure, Failure::NoAnswer);

    // The silent sensor's first silent turn: its live read, three attempts, nothing after it.
    const auto wire = line.wire();
    EXPECT_EQ(std::vector<std::string>(wire.begin() + 6, wire.end()),
              (std::vector<std::string>{"5 3 0100 3", "5 3 8801 1",
                                        "9 3 0100 3", "9 3 0100 3", "9 3 0100 3"}));

    const LinkStatistics& silent = line.bus.sensor(1).statistics();
    EXPECT_EQ(silent.requests, 6u);
    EXPECT_EQ(silent.answered, 3u);
    EXPECT_EQ(silent.failures, 1u);
    EXPECT_EQ(silent.noAnswers, 1u);
    EXPECT_EQ(silent.timeouts, 3u);
    EXPECT_EQ(silent.damaged, 0u);
    EXPECT_EQ(silent.lastAnswerMs, kStartMs + 6 * kTickMs);
    EXPECT_TRUE(line.bus.sensor(1).values().empty());
    EXPECT_TRUE(line.bus.sensor(1).readings().empty());
    EXPECT_EQ(line.bus.state(1).silentTurns, 1);
    // Silent since its first failed turn.
    EXPECT_EQ(line.bus.state(1).silentSinceMs, line.now);

    const LinkStatistics& alive = line.bus.sensor(0).statistics();
    EXPECT_EQ(alive.requests, 5u);
    EXPECT_EQ(alive.answered, 5u);
    EXPECT_EQ(alive.failures, 0u);
    EXPECT_EQ(alive.timeouts, 0u);
    EXPECT_EQ(line.bus.sensor(0).readings().size(), 3u);
}

// The requests of one cycle to `address`, as attempts of its live read ("-" for none).
std::string askedIn(const Line& line, size_t from, uint8_t address) {
    int n = 0;
    for (size_t k = from; k < line.port.written.size(); ++k)
        if (line.port.written[k][0] == address) ++n;
    return n ? std::to_string(n) : "-";
}

// A dead sensor sits out 1, 2, 4 ... cycles and is then asked once, not three times; the
// pause never passes the cap in time; when it answers again it is identified before its
// values are taken, and the pauses are over.
TEST(BusTurns, ASilentSensorIsAskedAfterGrowingPausesWithOneAttempt) {
    Line line;
    twoSensors(line);
    line.bus.cycle();
    line.sensors[9].silent = true;
    std::string pattern;
    for (int c = 0; c < 16; ++c) {
        const size_t before = line.port.written.size();
        line.bus.cycle();
        pattern += askedIn(line, before, 9);
        // The live sensor is asked every cycle: its block and its internal temperature.
        EXPECT_EQ(askedIn(line, before, 5), "2") << "cycle " << c;
    }
    EXPECT_EQ(pattern, "3-1--1----1-----");
    EXPECT_EQ(line.bus.state(1).silentTurns, 4);

    // Once the cap in time has passed it is asked, though its pause in cycles is not over.
    line.now += BusTurns::kLongestPauseMs;
    size_t before = line.port.written.size();
    line.bus.cycle();
    EXPECT_EQ(askedIn(line, before, 9), "1");

    line.sensors[9].silent = false;
    line.now += BusTurns::kLongestPauseMs;
    before = line.port.written.size();
    const auto back = line.bus.cycle();
    EXPECT_TRUE(back[1].outcome) << back[1].outcome.message;
    const auto wire = line.wire();
    EXPECT_EQ(std::vector<std::string>(wire.begin() + static_cast<ptrdiff_t>(before) + 2, wire.end()),
              (std::vector<std::string>{"9 3 8000 4", "9 3 0100 3", "9 3 8801 1"}));
    EXPECT_EQ(line.bus.state(1).silentTurns, 0);
    EXPECT_FALSE(line.bus.state(1).silentSinceMs.has_value());
    EXPECT_TRUE(line.bus.due(1));
}

// Another device at a known address is flagged, not followed in silence: its serial against
// the one expected (from a file, or the first that answered), its family against the file's.
TEST(BusTurns, AnotherSerialOrFamilyAtAnAddressIsFlaggedUntilAccepted) {
    Line line;
    twoSensors(line);
    line.bus.expect(1, 2002, "wind");
    line.bus.cycle();
    EXPECT_FALSE(line.bus.state(0).foreignSerial.has_value());
    EXPECT_EQ(line.bus.state(0).expectedSerial, 1001u);
    EXPECT_FALSE(line.bus.state(1).foreignSerial.has_value());
    EXPECT_EQ(line.bus.state(1).foreignFamily, "air");

    // The irradiance sensor is exchanged while it is silent; the next identity read, after
    // the silence, shows it.
    line.sensors[5].silent = true;
    line.bus.cycle();
    line.sensors[5].silent = false;
    line.sensors[5].regs[0x8000] = 7;
    line.bus.cycle();
    line.bus.cycle();
    EXPECT_EQ(line.bus.state(0).foreignSerial, 7u);
    EXPECT_EQ(line.bus.sensor(0).readings().size(), 3u);

    line.bus.acceptIdentity(0);
    line.bus.acceptIdentity(1);
    EXPECT_FALSE(line.bus.state(0).foreignSerial.has_value());
    EXPECT_EQ(line.bus.state(0).expectedSerial, 7u);
    EXPECT_FALSE(line.bus.state(1).foreignFamily.has_value());
    EXPECT_EQ(line.bus.state(1).expectedFamily, "air");
}

// A held sensor is left out (its own window has it) and asked at once when let go.
TEST(BusTurns, AHeldSensorIsLeftOutAndAskedAtOnceWhenLetGo) {
    Line line;
    twoSensors(line);
    line.bus.cycle();
    line.bus.hold(0, true);
    size_t before = line.port.written.size();
    line.bus.cycle();
    EXPECT_EQ(askedIn(line, before, 5), "-");
    EXPECT_EQ(askedIn(line, before, 9), "2");
    line.bus.hold(0, false);
    before = line.port.written.size();
    line.bus.cycle();
    EXPECT_EQ(askedIn(line, before, 5), "2");
    EXPECT_EQ(line.bus.find(9), 1u);
    line.bus.remove(0);
    EXPECT_EQ(line.bus.size(), 1u);
    EXPECT_EQ(line.bus.find(9), 0u);
    EXPECT_FALSE(line.bus.find(5).has_value());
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

// Stop pressed while a sensor's reply is awaited: the turn ends at once, and neither that
// sensor nor the ones after it are taken for silent; the next cycle asks them all again.
TEST(BusTurns, ATurnCutShortByTheOwnerLeavesNoSilenceBehind) {
    Line line;
    twoSensors(line);
    line.bus.cycle();
    line.sensors[5].silent = true;  // its next reply is waited for until the stop comes
    bool stop = false;
    line.link.stopWhen([&] { return stop || (stop = line.now > kStartMs + 200); });
    const auto cut = line.bus.cycle();
    ASSERT_EQ(cut.size(), 2u);
    for (const auto& t : cut) EXPECT_EQ(t.outcome.failure, Failure::Interrupted);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(line.bus.state(i).silentTurns, 0) << i;
        EXPECT_FALSE(line.bus.state(i).silentSinceMs.has_value()) << i;
    }
    stop = false;
    line.link.stopWhen([] { return false; });
    line.sensors[5].silent = false;
    const auto next = line.bus.cycle();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_TRUE(next[0].outcome) << next[0].outcome.message;
    EXPECT_TRUE(next[1].outcome) << next[1].outcome.message;
}

}  // namespace
}  // namespace dz::test
