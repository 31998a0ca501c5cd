// The finder on a scripted port with a clock the test moves: the order of probes, their
// timing, what a find, another Modbus device and noise become, and every way a scan ends.
#include "session/finder.h"

#include <gtest/gtest.h>

#include <functional>

#include "modbus/timer.h"
#include "scripted_port.h"

using namespace dz;
using namespace dz::device;
using dz::test::ScriptedPort;

namespace {

using Bytes = std::vector<uint8_t>;

struct Request {
    uint8_t address;
    uint16_t start;
    uint8_t count;
};
Request parse(const Bytes& frame) {
    return {frame[0], static_cast<uint16_t>(frame[2] << 8 | frame[3]), frame[5]};
}

struct Sent {
    int64_t atUs;
    LineSetting setting;
    Request request;
};

LineSetting settingOf(const ScriptedPort& port) {
    Framing f = Framing::N1;
    if (port.parity == serial::TParity::even_parity) f = Framing::E1;
    if (port.parity == serial::TParity::odd_parity) f = Framing::O1;
    if (port.stopBits == serial::TStopBits::stop2) f = Framing::N2;
    return {port.baudRate, f};
}

// What the devices on the scripted line answer to one request at one setting.
using Responder = std::function<Bytes(const Request&, const LineSetting&)>;

struct Rig : FinderListener {
    Rig() : finder({port, tick, [this] { return now; }}, *this) {}

    void progress(const ScanProgress& p) override {
        reports.push_back(p);
        if (stopAtProbe && p.probe == *stopAtProbe) finder.stop();
    }
    void found(const Find& f) override { finds.push_back(f); }
    void traffic(const LineSetting&, const std::string& text) override { notes.push_back(text); }
    void finished(ScanEnd e, const std::string& m) override {
        ends.push_back(e);
        message = m;
    }

    // Runs the scan to its end: each request is answered at once, or the clock jumps to the
    // end of the wait.
    void run(ScanPlan plan, const std::string& portName = "/dev/ttyUSB7") {
        finder.start(portName, std::move(plan));
        auto takeRequests = [&] {
            Bytes reply;
            while (seen < port.written.size()) {
                const Request r = parse(port.written[seen++]);
                sent.push_back({now, settingOf(port), r});
                if (respond) reply = respond(r, settingOf(port));
            }
            return reply;
        };
        while (finder.running()) {
            ASSERT_TRUE(tick.active());
            const Bytes reply = takeRequests();
            if (!reply.empty() && replyDelayUs > 0) {
                late = {now + replyDelayUs, reply};
                lateSetting = settingOf(port);
            } else if (!reply.empty()) {
                port.feed(reply);
                now += 2000;
            }
            // A reply that takes its time comes when it is due, in the wait it falls into,
            // unless the port has moved to another setting, where it is not heard.
            if (late && !(settingOf(port) == lateSetting)) late.reset();
            if (late && late->first <= finder.deadlineUs()) {
                now = std::max(now, late->first);
                port.feed(late->second);
                late.reset();
            } else if (reply.empty() || replyDelayUs > 0) {
                now = finder.deadlineUs();
            }
            finder.Tick();
        }
        takeRequests();
        EXPECT_FALSE(tick.active());
        EXPECT_EQ(ends.size(), 1u);
    }

    ScriptedPort port;
    ManualTimer tick;
    int64_t now = 1'000'000;
    Finder finder;
    Responder respond;
    // How long after its request every reply comes; 0: at once.
    int64_t replyDelayUs = 0;
    std::optional<std::pair<int64_t, Bytes>> late;
    LineSetting lateSetting;
    std::optional<size_t> stopAtProbe;
    size_t seen = 0;
    std::vector<Sent> sent;
    std::vector<ScanProgress> reports;
    std::vector<Find> finds;
    std::vector<std::string> notes;
    std::vector<ScanEnd> ends;
    std::string message;
};

ScanPlan plan(std::vector<uint8_t> addresses, std::vector<LineSetting> settings,
              bool wholeBus = false) {
    ScanPlan p;
    p.addresses = std::move(addresses);
    p.settings = std::move(settings);
    p.wholeBus = wholeBus;
    return p;
}

const LineSetting k19200{19200, Framing::N1};
const LineSetting k38400E{38400, Framing::E1};
const LineSetting k57600{57600, Framing::N1};

// A sensor with its registers, answering at its address and setting only.
struct Sensor {
    uint8_t address;
    LineSetting setting;
    uint32_t firmware;
    uint32_t serial = 230517;
    uint16_t options = 0;
    bool statistics = false;
    uint16_t replyDelay = 1;

    Bytes answer(const Request& r, const LineSetting& s) const {
        if (r.address != address || !(s == setting)) return {};
        const uint16_t framing = static_cast<uint16_t>(setting.framing);
        const std::vector<uint16_t> block{uint16_t(serial),
                                          uint16_t(serial >> 16),
                                          uint16_t(firmware >> 16),
                                          uint16_t(firmware),
                                          address,
                                          1,
                                          framing,
                                          replyDelay};
        if (r.start == 0x8000 && r.count <= block.size())
            return test::readReply(address, {block.begin(), block.begin() + r.count});
        if (r.start == 0x9003) return test::readReply(address, {options});
        if (r.start == 0x108)
            return statistics ? test::readReply(address, {0, 0})
                              : test::exceptionReply(address, 3, 2);
        return test::exceptionReply(address, 3, 2);
    }
};

TEST(Finder, ProbesEveryAddressAtEverySettingBackToBackWithTheLinesWait) {
    Rig rig;
    const ScanPlan p =
        plan({1, 2, 3}, scanOrder(k38400E, {19200, 38400}, {Framing::N1, Framing::E1}));
    ASSERT_EQ(p.settings.size(), 4u);
    // Each setting's wait, worked out by hand: 8 request and 13 reply bytes of 10 (8N1) or
    // 11 (8E1) bits, rounded up to the microsecond, 100 ms reply delay, 10 ms margin.
    const int64_t kWaitUs[] = {
        2292 + 100000 + 3724 + 10000,  // 38400 8E1
        4167 + 100000 + 6771 + 10000,  // 19200 8N1
        2084 + 100000 + 3386 + 10000,  // 38400 8N1
        4584 + 100000 + 7448 + 10000,  // 19200 8E1
    };
    const int64_t kScanUs = 3 * (kWaitUs[0] + kWaitUs[1] + kWaitUs[2] + kWaitUs[3]);
    const int64_t started = rig.now;
    rig.run(p);

    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::NothingFound}));
    ASSERT_EQ(rig.sent.size(), 12u);
    for (size_t i = 0; i < rig.sent.size(); ++i) {
        const Sent& s = rig.sent[i];
        EXPECT_EQ(s.setting, p.settings[i / 3]) << i;
        EXPECT_EQ(s.request.address, i % 3 + 1) << i;
        EXPECT_EQ(s.request.start, 0x8000);
        EXPECT_EQ(s.request.count, 4);
        // Each probe follows the last one's wait with no idle time.
        const int64_t previousEnd = i == 0 ? started : rig.sent[i - 1].atUs + kWaitUs[(i - 1) / 3];
        EXPECT_EQ(s.atUs, previousEnd) << i;
    }
    EXPECT_EQ(rig.now - started, kScanUs);
    // The port is opened once per setting and left closed, as it was found.
    EXPECT_EQ(rig.port.openCount, 4);
    EXPECT_FALSE(rig.port.connected);
    EXPECT_EQ(rig.port.calls.back(), "close");
    EXPECT_EQ(rig.port.port, "/dev/ttyUSB7");

    ASSERT_EQ(rig.reports.size(), 12u);
    EXPECT_EQ(rig.reports[0].remainingUs, kScanUs);
    EXPECT_EQ(rig.reports[4].setting, p.settings[1]);
    EXPECT_EQ(rig.reports[4].address, 2);
    EXPECT_EQ(rig.reports[11].remainingUs, kWaitUs[3]);
}

TEST(Finder, AssumedReplyDelayShortensEveryWait) {
    Rig rig;
    ScanPlan p = plan({1, 2}, {k19200});
    p.assumedReplyDelayMs = 20;
    rig.run(p);
    ASSERT_EQ(rig.sent.size(), 2u);
    EXPECT_EQ(rig.sent[1].atUs - rig.sent[0].atUs, 4167 + 20000 + 6771 + 10000);
}

TEST(Finder, FindIsReadInFullThenListedAndTheFirstFindEndsTheScan) {
    Rig rig;
    const Sensor qx2{2, k38400E, 0x90050102, 4242, 0x30};
    rig.respond = [&](const Request& r, const LineSetting& s) { return qx2.answer(r, s); };
    rig.run(plan({1, 2, 3}, {k19200, k38400E, k57600}));

    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::Found}));
    ASSERT_EQ(rig.finds.size(), 1u);
    const Find& f = rig.finds[0];
    EXPECT_EQ(f.kind, Find::Kind::Sensor);
    EXPECT_EQ(f.address, 2);
    EXPECT_EQ(f.setting, k38400E);
    EXPECT_EQ(f.serial, 4242u);
    EXPECT_EQ(f.firmware, 0x90050102u);
    EXPECT_TRUE(f.confirmed);
    EXPECT_EQ(f.family, "QX2 rev5 (statistics, anemometer)");
    EXPECT_EQ(f.lineNote, "");

    // Probes up to the find, then the full identity and the OPTIONS word, and nothing more.
    std::vector<std::tuple<int, int, int>> tail;
    for (size_t i = rig.sent.size() - 3; i < rig.sent.size(); ++i)
        tail.emplace_back(rig.sent[i].request.address, rig.sent[i].request.start,
                          rig.sent[i].request.count);
    EXPECT_EQ(tail, (std::vector<std::tuple<int, int, int>>{
                        {2, 0x8000, 4}, {2, 0x8000, 8}, {2, 0x9003, 1}}));
    EXPECT_EQ(rig.sent.size(), 3u + 2u + 2u);
    EXPECT_FALSE(rig.port.connected);
}

TEST(Finder, AFindCarriesTheSensorsReplyDelay) {
    Rig rig;
    Sensor slow{4, k19200, 0x80000300};
    slow.replyDelay = 100;
    rig.respond = [&](const Request& r, const LineSetting& s) { return slow.answer(r, s); };
    rig.run(plan({4}, {k19200}));
    ASSERT_EQ(rig.finds.size(), 1u);
    EXPECT_TRUE(rig.finds[0].confirmed);
    EXPECT_EQ(rig.finds[0].replyDelayMs, 100);
}

TEST(Finder, ANetworkPortsRoundTripLengthensEveryWait) {
    Rig rig;
    rig.port.linkDelayMs = 300;
    const int64_t started = rig.now;
    rig.run(plan({1, 2}, {k19200}));
    ASSERT_EQ(rig.sent.size(), 2u);
    EXPECT_EQ(rig.sent[1].atUs - started, 4167 + 100000 + 6771 + 10000 + 300'000);
}

TEST(Finder, FramingIsTheOneTheSensorReports) {
    // Heard at 8N1 although it listens at 8E1 (a parity bit that happened to look like a stop
    // bit): the register says how to reach it.
    Rig rig;
    Sensor wind{9, k57600, 0x91000100};
    rig.respond = [&](const Request& r, const LineSetting& s) {
        Bytes reply = wind.answer(r, s);
        if (r.start == 0x8000 && r.count == 8)
            reply = test::readReply(9, {1, 0, 0x9100, 0x0100, 9, 3, 1, 1});
        return reply;
    };
    rig.run(plan({9}, {k57600}));
    ASSERT_EQ(rig.finds.size(), 1u);
    EXPECT_EQ(rig.finds[0].setting, (LineSetting{57600, Framing::E1}));
    EXPECT_EQ(rig.finds[0].family, "wind");
}

TEST(Finder, StatisticsProbeTellsTheLegacyGenerationsApart) {
    for (const bool statistics : {true, false}) {
        Rig rig;
        const Sensor legacy{1, k19200, 0x80010000, 1, 0, statistics};
        rig.respond = [&](const Request& r, const LineSetting& s) { return legacy.answer(r, s); };
        rig.run(plan({1}, {k19200}));
        ASSERT_EQ(rig.finds.size(), 1u);
        EXPECT_EQ(rig.finds[0].family,
                  statistics ? "irradiance (statistics)" : "irradiance (anemometer)");
        EXPECT_EQ(rig.sent.back().request.start, 0x108);
    }
}

TEST(Finder, SensorWhoseFullReadIsLostIsListedWithWhatTheProbeSaid) {
    Rig rig;
    const Sensor air{4, k19200, 0x95000100, 77};
    rig.respond = [&](const Request& r, const LineSetting& s) {
        return r.count == 4 ? air.answer(r, s) : Bytes{};
    };
    rig.run(plan({4}, {k19200}));
    ASSERT_EQ(rig.finds.size(), 1u);
    EXPECT_FALSE(rig.finds[0].confirmed);
    EXPECT_EQ(rig.finds[0].serial, 77u);
    EXPECT_EQ(rig.finds[0].family, "air");
    EXPECT_EQ(rig.sent.size(), 1u + 3u) << "the probe and three attempts at the full read";
}

TEST(Finder, ExceptionReplyIsAnotherModbusDeviceAndTheSearchGoesOn) {
    Rig rig;
    const Sensor wind{3, k19200, 0x91000100};
    rig.respond = [&](const Request& r, const LineSetting& s) {
        if (r.address == 2) return test::exceptionReply(2, 3, 2);
        return wind.answer(r, s);
    };
    rig.run(plan({1, 2, 3}, {k19200}));
    ASSERT_EQ(rig.finds.size(), 2u);
    EXPECT_EQ(rig.finds[0].kind, Find::Kind::OtherModbus);
    EXPECT_EQ(rig.finds[0].address, 2);
    EXPECT_EQ(rig.finds[0].exceptionCode, 2);
    EXPECT_NE(rig.finds[0].family.find("exception 2"), std::string::npos);
    EXPECT_EQ(rig.finds[1].address, 3);
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::Found}));
}

TEST(Finder, BytesWithoutAValidFrameAreNotedOncePerSetting) {
    Rig rig;
    const Sensor wind{3, k57600, 0x91000100};
    rig.respond = [&](const Request& r, const LineSetting& s) -> Bytes {
        if (s == k38400E) return {0xFF, 0x03, 0x08, 0x91, 0x00};  // a near-miss bitrate's mess
        // A reply behind noise still counts.
        Bytes reply = wind.answer(r, s);
        if (!reply.empty()) reply.insert(reply.begin(), {0x00, 0x7E});
        return reply;
    };
    rig.run(plan({1, 2, 3}, {k19200, k38400E, k57600}));
    EXPECT_EQ(rig.notes, (std::vector<std::string>{"traffic at 38400 8E1, no valid frame"}));
    EXPECT_EQ(rig.finder.trafficSettings(), (std::vector<LineSetting>{k38400E}));
    ASSERT_EQ(rig.finds.size(), 1u);
    EXPECT_EQ(rig.finds[0].address, 3);
    EXPECT_EQ(rig.finds[0].setting, k57600);
    // The link would fail on such replies: the find says so.
    EXPECT_EQ(rig.finds[0].lineNote.rfind("noise on the line: ", 0), 0u) << rig.finds[0].lineNote;
}

TEST(Finder, OnlyBytesAheadOfAReplyMakeItNoisy) {
    struct Case {
        const char* name;
        Bytes before;
        Bytes after;
        bool noisy;
    };
    const Case cases[] = {
        {"clean", {}, {}, false},
        // Bytes after a whole reply come when the link has taken it already.
        {"trailing_byte", {}, {0x00}, false},
        {"one_byte_ahead", {0xFF}, {}, true},
        {"both", {0x00, 0x7E}, {0x00}, true},
        // An adapter's echo of the request is no noise.
        {"echo", {'E'}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const Sensor wind{3, k19200, 0x91000100};
        rig.respond = [&](const Request& r, const LineSetting& s) -> Bytes {
            Bytes reply = wind.answer(r, s);
            if (reply.empty()) return reply;
            const Bytes before = c.before == Bytes{'E'} ? rig.port.written.back() : c.before;
            reply.insert(reply.begin(), before.begin(), before.end());
            reply.insert(reply.end(), c.after.begin(), c.after.end());
            return reply;
        };
        rig.run(plan({3}, {k19200}));
        ASSERT_EQ(rig.finds.size(), 1u);
        EXPECT_EQ(rig.finds[0].serial, 230517u);
        EXPECT_EQ(!rig.finds[0].lineNote.empty(), c.noisy) << rig.finds[0].lineNote;
    }
}

TEST(Finder, WholeBusListsEverySensorOnceAndScansToTheEnd) {
    Rig rig;
    const Sensor a{1, k19200, 0x91000100, 10};
    const Sensor b{3, k19200, 0x95000100, 11};
    rig.respond = [&](const Request& r, const LineSetting& s) {
        // b also answers one framing off: the same sensor, not a second one.
        Bytes reply = a.answer(r, s);
        if (reply.empty() && s.baud == 19200) reply = b.answer(r, k19200);
        return reply;
    };
    rig.run(plan({1, 2, 3}, {k19200, {19200, Framing::E1}}, true));
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::Found}));
    ASSERT_EQ(rig.finds.size(), 2u);
    EXPECT_EQ(rig.finds[0].family, "wind");
    EXPECT_EQ(rig.finds[1].family, "air");
    EXPECT_EQ(rig.finds[1].address, 3);
    // Six probes and two full reads; b's second answer is known by its serial number.
    EXPECT_EQ(rig.sent.size(), 8u);
}

// With a quick pass the plan is tried twice: first waiting only as long as a sensor at the
// factory's reply delay needs, then as long as the assumed delay allows.
ScanPlan twoPasses(std::vector<uint8_t> addresses, std::vector<LineSetting> settings,
                   bool wholeBus = false) {
    ScanPlan p = plan(std::move(addresses), std::move(settings), wholeBus);
    p.quickReplyDelayMs = kFactoryReplyDelayMs;
    return p;
}

TEST(Finder, AQuickPassFindsAFactorySensorWithShortWaits) {
    Rig rig;
    const Sensor wind{3, k38400E, 0x91000100};
    rig.respond = [&](const Request& r, const LineSetting& s) { return wind.answer(r, s); };
    const ScanPlan p = twoPasses({1, 2, 3}, {k19200, k38400E});
    ASSERT_EQ(p.probeCount(), 12u);
    const int64_t quick19200 = 4167 + 1000 + 6771 + 10000;
    const int64_t quick38400E = 2292 + 1000 + 3724 + 10000;
    const int64_t slow19200 = 4167 + 100000 + 6771 + 10000;
    const int64_t slow38400E = 2292 + 100000 + 3724 + 10000;
    const int64_t started = rig.now;
    rig.run(p);
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::Found}));
    ASSERT_EQ(rig.finds.size(), 1u);
    EXPECT_EQ(rig.finds[0].address, 3);
    // Five unanswered probes with the quick waits, then the find at the sixth.
    EXPECT_EQ(rig.sent[5].atUs - started, 3 * quick19200 + 2 * quick38400E);
    EXPECT_EQ(rig.reports[0].remainingUs, 3 * (quick19200 + quick38400E + slow19200 + slow38400E));
}

// A sensor slower than the quick pass allows answers too late for its probe: its reply falls
// into the next probe's wait, which takes it for nothing and notes nothing; the second pass,
// with the long waits, finds it.
TEST(Finder, ASlowSensorIsFoundInTheSecondPassWithoutFalseNotes) {
    Rig rig;
    const Sensor air{1, k19200, 0x95000100, 230517, 0, false, 50};
    rig.respond = [&](const Request& r, const LineSetting& s) { return air.answer(r, s); };
    rig.replyDelayUs = 50000;
    rig.run(twoPasses({1, 2, 3}, {k19200, k38400E}));
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::Found}));
    ASSERT_EQ(rig.finds.size(), 1u);
    EXPECT_EQ(rig.finds[0].address, 1);
    EXPECT_EQ(rig.finds[0].replyDelayMs, 50);
    EXPECT_TRUE(rig.notes.empty()) << rig.notes.front();
    EXPECT_TRUE(rig.finds[0].lineNote.empty()) << rig.finds[0].lineNote;
    // The quick pass over both settings, then the first probe of the second pass.
    ASSERT_GE(rig.sent.size(), 7u);
    EXPECT_EQ(rig.sent[6].setting, k19200);
    EXPECT_EQ(rig.sent[6].request.address, 1);
}

// A sensor a little slower than the quick pass allows answers into the next probe's wait: it is
// asked again at once with the long wait and found in the quick pass, not a whole pass later.
TEST(Finder, ALateReplyInTheQuickPassIsAskedAgainAtOnce) {
    Rig rig;
    const Sensor air{1, k19200, 0x95000100, 230517, 0, false, 30};
    rig.respond = [&](const Request& r, const LineSetting& s) { return air.answer(r, s); };
    rig.replyDelayUs = 30000;
    rig.run(twoPasses({1, 2, 3}, {k19200, k38400E}));
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::Found}));
    ASSERT_EQ(rig.finds.size(), 1u);
    EXPECT_EQ(rig.finds[0].replyDelayMs, 30);
    ASSERT_GE(rig.sent.size(), 3u);
    std::vector<uint8_t> probed;
    for (size_t k = 0; k < 3; ++k) probed.push_back(rig.sent[k].request.address);
    EXPECT_EQ(probed, (std::vector<uint8_t>{1, 2, 1}));
    // Asked again with the long wait, at 19200: the reply came within it.
    EXPECT_EQ(rig.sent[2].setting, k19200);
    EXPECT_TRUE(rig.notes.empty());
}

// On a whole-bus scan the second pass leaves out the addresses the quick pass found.
TEST(Finder, TheSecondPassAsksNoAddressTheQuickPassFound) {
    Rig rig;
    const Sensor fast{1, k19200, 0x91000100, 10};
    const Sensor slow{2, k19200, 0x95000100, 11, 0, false, 60};
    rig.respond = [&](const Request& r, const LineSetting& s) {
        Bytes reply = fast.answer(r, s);
        return reply.empty() ? slow.answer(r, s) : reply;
    };
    rig.run(twoPasses({1, 2}, {k19200}, true));
    ASSERT_EQ(rig.finds.size(), 2u);
    EXPECT_EQ(rig.finds[0].address, 1);
    EXPECT_EQ(rig.finds[1].address, 2);
    size_t probesOf1 = 0;
    for (const Sent& s : rig.sent)
        if (s.request.address == 1 && s.request.count == 4) ++probesOf1;
    EXPECT_EQ(probesOf1, 1u) << "address 1 was probed again in the second pass";
}

TEST(Finder, StopEndsTheScanAtOnceAndClosesThePort) {
    Rig rig;
    rig.stopAtProbe = 4;
    rig.run(plan({1, 2, 3}, {k19200, k57600}));
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::Stopped}));
    EXPECT_EQ(rig.sent.size(), 4u) << "the fifth probe is never sent";
    EXPECT_FALSE(rig.port.connected);

    // Stopped from outside between two ticks.
    Rig other;
    other.finder.start("/dev/ttyUSB7", plan({1, 2, 3}, {k19200}));
    other.now += 50000;
    other.finder.Tick();
    other.finder.stop();
    EXPECT_EQ(other.ends, (std::vector<ScanEnd>{ScanEnd::Stopped}));
    EXPECT_EQ(other.port.written.size(), 1u);
    EXPECT_FALSE(other.port.connected);
    EXPECT_FALSE(other.tick.active());
    other.finder.Tick();
    EXPECT_EQ(other.port.written.size(), 1u);
}

TEST(Finder, BusyPortEndsTheScanWithItsReason) {
    Rig rig;
    rig.port.openSucceeds = false;
    rig.port.openFailure = "/dev/ttyUSB7 is in use by picocom (pid 4242)";
    rig.run(plan({1, 2}, {k19200, k57600}));
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::PortFailed}));
    EXPECT_EQ(rig.message, "/dev/ttyUSB7 is in use by picocom (pid 4242)");
    EXPECT_TRUE(rig.port.written.empty());

    // Busy from the second setting on.
    Rig later;
    later.respond = [&](const Request&, const LineSetting&) {
        later.port.openSucceeds = false;
        return Bytes{};
    };
    later.run(plan({1, 2}, {k19200, k57600}));
    EXPECT_EQ(later.ends, (std::vector<ScanEnd>{ScanEnd::PortFailed}));
    EXPECT_EQ(later.port.written.size(), 2u);
}

TEST(Finder, PortOpenAlreadyIsLeftAlone) {
    Rig rig;
    rig.port.connected = true;
    rig.port.baudRate = 9600;
    rig.run(plan({1}, {k19200}));
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::PortFailed}));
    EXPECT_NE(rig.message.find("open already"), std::string::npos);
    EXPECT_TRUE(rig.port.connected);
    EXPECT_EQ(rig.port.baudRate, 9600u);
    EXPECT_TRUE(rig.port.calls.empty());
}

TEST(Finder, PortThatVanishesEndsTheScan) {
    Rig rig;
    rig.respond = [&](const Request& r, const LineSetting&) {
        if (r.address == 2) rig.port.connected = false;  // unplugged: writes fail from now on
        return Bytes{};
    };
    rig.run(plan({1, 2, 3}, {k19200}));
    EXPECT_EQ(rig.ends, (std::vector<ScanEnd>{ScanEnd::PortFailed}));
    EXPECT_NE(rig.message.find("takes no data"), std::string::npos) << rig.message;
    EXPECT_EQ(rig.sent.size(), 3u) << "the failed write is the last";
}

}  // namespace
