// The finder with the real serial component on a pty, against the simulator's sensors: found
// at odd settings, a whole bus, a collision, Stop, and a port someone else holds.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "session/finder.h"
#include "port/zcomm.h"
#include "sim_process.h"

namespace dz::test {
namespace {

using device::Find;
using device::Framing;
using device::LineSetting;
using device::ScanEnd;

// Microseconds on the steady clock: the same time base the finder reads as its clock and the
// sleeper below waits against.
int64_t nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Records what the finder reports and can stop it from inside its own progress callback, when the
// probe number reported equals stopAtProbe.
struct Scan : device::FinderListener {
    explicit Scan(std::vector<std::string> simOptions) : sim(std::move(simOptions)) {
        // This runs after every member, finder included, has been built, and before any scan
        // starts.
        serial::UseToolPortSettings(port);
    }
    void progress(const device::ScanProgress& p) override {
        if (stopAtProbe && p.probe == *stopAtProbe) finder.stop();
    }
    void traffic(const LineSetting&, const std::string& text) override { notes.push_back(text); }
    void finished(ScanEnd e, const std::string& m) override {
        end = e;
        message = m;
    }
    void run(std::vector<uint8_t> addresses, std::vector<LineSetting> settings, bool wholeBus) {
        device::ScanPlan plan;
        plan.addresses = std::move(addresses);
        plan.settings = std::move(settings);
        plan.wholeBus = wholeBus;
        finder.start(sim.path(), plan);
        // runToEnd drives the scan on this thread; the sleeper waits until the given time, and
        // sleep_for returns at once if that time has already passed.
        finder.runToEnd(
            [](int64_t until) {
                std::this_thread::sleep_for(std::chrono::microseconds(until - nowUs()));
            },
            1000);
    }

    // The declaration order matters: finder is built from port and tick, so both must be
    // constructed before it.
    SimProcess sim;
    serial::ZComm port;
    ManualTimer tick;
    device::Finder finder{{port, tick, nowUs}, *this};
    std::optional<size_t> stopAtProbe;
    std::vector<std::string> notes;
    std::optional<ScanEnd> end;
    std::string message;
};

TEST(FinderOnSimulator, SensorAtAddress200At57600EvenParity) {
    Scan scan({"--family", "vk5", "--address", "200", "--baud", "57600", "--framing", "8E1"});
    ASSERT_FALSE(scan.sim.path().empty()) << scan.sim.error();
    // A pty cannot tell even parity from none, so the sensor answers at 57600 8N1 already:
    // its framing register says how it listens.
    scan.run({199, 200}, {{19200, Framing::N1}, {57600, Framing::N1}, {57600, Framing::E1}}, false);
    EXPECT_EQ(scan.end, ScanEnd::Found) << scan.message;
    ASSERT_EQ(scan.finder.finds().size(), 1u);
    const Find& f = scan.finder.finds()[0];
    EXPECT_EQ(f.address, 200);
    EXPECT_EQ(f.setting, (LineSetting{57600, Framing::E1}));
    EXPECT_EQ(f.family, "VK5 tilt");
    EXPECT_EQ(f.firmware, 0x96000100u);
    EXPECT_EQ(f.serial, 230517u);
    EXPECT_TRUE(f.confirmed);
    // The finder closes the port again after a find.
    EXPECT_FALSE(scan.port.Connected());
}

TEST(FinderOnSimulator, WholeBusOfThreeWithTheirFamilies) {
    Scan scan({"--bus", "qx2rev5@5,wind@9:57600:8O1,stats@17", "--options", "0x20"});
    ASSERT_FALSE(scan.sim.path().empty()) << scan.sim.error();
    // Address 4 answers at neither setting. Whole-bus mode keeps scanning after the first find.
    scan.run({4, 5, 9, 17}, {{19200, Framing::N1}, {57600, Framing::O1}}, true);
    EXPECT_EQ(scan.end, ScanEnd::Found) << scan.message;
    std::vector<std::tuple<int, std::string, std::string>> found;
    for (const Find& f : scan.finder.finds())
        found.emplace_back(f.address, device::settingText(f.setting), f.family);
    // The finds follow the scan's order, setting by setting, so address 9 at 57600 8O1 comes after
    // both devices at 19200.
    EXPECT_EQ(found, (std::vector<std::tuple<int, std::string, std::string>>{
                         {5, "19200 8N1", "QX2 rev5 (statistics)"},
                         {17, "19200 8N1", "irradiance (statistics)"},
                         {9, "57600 8O1", "wind"}}));
    // No traffic note is made, because every setting that had traffic also produced a valid frame.
    EXPECT_TRUE(scan.notes.empty());
}

// Two devices at address 7 answer together and garble each other, so the setting shows bytes but
// no find.
TEST(FinderOnSimulator, CollisionIsTrafficWithoutAValidFrame) {
    Scan scan({"--bus", "wind@7,air@7"});
    ASSERT_FALSE(scan.sim.path().empty()) << scan.sim.error();
    scan.run({6, 7, 8}, {{19200, Framing::N1}}, true);
    EXPECT_EQ(scan.end, ScanEnd::NothingFound) << scan.message;
    EXPECT_TRUE(scan.finder.finds().empty());
    EXPECT_EQ(scan.notes, (std::vector<std::string>{"traffic at 19200 8N1, no valid frame"}));
}

TEST(FinderOnSimulator, StopEndsTheScanAndLeavesThePortFree) {
    Scan scan({"--address", "247"});
    ASSERT_FALSE(scan.sim.path().empty()) << scan.sim.error();
    // The stop comes from progress() at the fourth report, since probe numbers here are compared
    // to 3.
    scan.stopAtProbe = 3;
    const int64_t started = nowUs();
    scan.run({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{19200, Framing::N1}}, false);
    EXPECT_EQ(scan.end, ScanEnd::Stopped);
    // Ten probes with full waits would take longer than this bound.
    EXPECT_LT(nowUs() - started, 2'000'000) << "not the whole scan";
    EXPECT_FALSE(scan.port.Connected());
    // A second port object can open the same path only if the finder has released it.
    serial::ZComm next;
    next.setPort(scan.sim.path());
    EXPECT_NE(next.OpenConnection(), 0) << next.LastError();
}

TEST(FinderOnSimulator, BusyPortEndsTheScanWithWhoHoldsIt) {
    Scan scan({});
    ASSERT_FALSE(scan.sim.path().empty()) << scan.sim.error();
    serial::ZComm holder;
    holder.setPort(scan.sim.path());
    // The holder keeps the pty open for the whole scan, so the finder's own open fails.
    ASSERT_NE(holder.OpenConnection(), 0) << holder.LastError();
    scan.run({1}, {{19200, Framing::N1}}, false);
    EXPECT_EQ(scan.end, ScanEnd::PortFailed);
    EXPECT_NE(scan.message.find("in use"), std::string::npos) << scan.message;
    EXPECT_TRUE(scan.finder.finds().empty());
}

}  // namespace
}  // namespace dz::test
