// bus_soak: minutes of polling a bus of simulated sensors through the bus layer, with faults
// on every sensor's replies and sensors switched off and on at random through the simulator's
// console. Then checks that no reply was taken from a sensor other than the one asked, that
// every identity read gave the serial number of the sensor at that address, that a sensor
// switched on again was polled again, and that memory stayed flat. Not part of the test
// suite (scripts/soak --bus).
//
// Usage: bus_soak [--minutes M] [--sensors N] [--seed S]     (DAZADERI_BIN must be set)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bus/bus_turns.h"
#include "pace/paced_link.h"
#include "port/zcomm.h"
#include "sim_child.h"

using namespace dz;
using Clock = std::chrono::steady_clock;

namespace {

constexpr uint32_t kFirstSerial = 7000;

long statusKb(const std::string& name) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    return -1;
}

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// At the engine's tap: a reply taken from another address than the one asked.
struct Attribution final : modbus::LinkListener {
    uint8_t asked = 0;
    uint64_t taken = 0;
    uint64_t foreign = 0;
    void linkEvent(const modbus::LinkEvent& e) override {
        if (e.kind == modbus::LinkEventKind::Sent && !e.bytes.empty()) asked = e.bytes[0];
        if (e.kind == modbus::LinkEventKind::Received && e.accepted && !e.bytes.empty()) {
            ++taken;
            foreign += e.bytes[0] != asked;
        }
    }
};

struct Check {
    int failures = 0;
    void expect(bool ok, const std::string& what) {
        std::cout << (ok ? "  ok    " : "  FAIL  ") << what << "\n";
        failures += !ok;
    }
};

}  // namespace

int main(int argc, char** argv) {
    double minutes = 10;
    int sensors = 40;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--minutes") minutes = std::atof(argv[i + 1]);
        else if (a == "--sensors") sensors = std::atoi(argv[i + 1]);
        else if (a == "--seed") seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    }
    sim::test::SimChild sim({"--bus", std::to_string(sensors), "--serial",
                             std::to_string(kFirstSerial), "--fault", "drop=37",
                             "--fault", "badcrc=53"});
    if (!sim.started()) {
        std::cerr << "bus_soak: the simulator did not start: " << sim.errText() << "\n";
        return 1;
    }
    serial::ZComm port;
    serial::UseToolPortSettings(port);
    pace::PacedLink paced(port);
    device::DeviceLink& link = paced.link();
    if (!link.open({sim.portPath(), 19200, 0, 1})) {
        std::cerr << "bus_soak: cannot open " << sim.portPath() << "\n";
        return 1;
    }
    bus::BusTurns bus(link, steadyMs);
    for (int a = 1; a <= sensors; ++a) bus.add(a);
    Attribution attribution;
    link.tap().add(attribution);

    std::mt19937 rng(seed);
    std::set<int> off;
    std::map<int, int> wrongSerial;
    std::map<int, int64_t> offSinceCycle, backAfterCycles;
    std::map<int, Clock::time_point> onAt;
    uint64_t cycles = 0;
    long rssAfterMinute = -1;
    const auto start = Clock::now();
    auto nextSwitch = start;
    while (Clock::now() - start < std::chrono::duration<double, std::ratio<60>>(minutes)) {
        if (Clock::now() >= nextSwitch) {
            const int address = 1 + static_cast<int>(rng() % sensors);
            const bool wasOff = off.count(address) > 0;
            sim.command((wasOff ? "on " : "off ") + std::to_string(address));
            if (wasOff) {
                off.erase(address);
                backAfterCycles[address] = -1;
                offSinceCycle[address] = static_cast<int64_t>(cycles);
                onAt[address] = Clock::now();
            } else {
                off.insert(address);
            }
            nextSwitch = Clock::now() + std::chrono::milliseconds(500 + rng() % 4000);
        }
        for (const auto& turn : bus.cycle()) {
            const int address = bus.sensor(turn.sensor).address();
            const auto& id = bus.sensor(turn.sensor).identity();
            if (turn.outcome && id && id->serial != kFirstSerial + static_cast<uint32_t>(address - 1))
                ++wrongSerial[address];
            auto back = backAfterCycles.find(address);
            if (turn.outcome && back != backAfterCycles.end() && back->second < 0)
                back->second = static_cast<int64_t>(cycles) - offSinceCycle[address];
        }
        ++cycles;
        if (rssAfterMinute < 0 && Clock::now() - start > std::chrono::minutes(1))
            rssAfterMinute = statusKb("VmRSS");
    }
    link.tap().remove(attribution);
    const long rssEnd = statusKb("VmRSS");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::cout << "bus_soak: " << sensors << " sensors, " << cycles << " cycles in " << seconds
              << " s (" << seconds * 1000 / std::max<uint64_t>(cycles, 1) << " ms a cycle), "
              << attribution.taken << " replies taken; VmRSS after a minute " << rssAfterMinute
              << " kB, at the end " << rssEnd << " kB; simulator: " << sim.command("status")
              << "\n";
    // A sensor that comes back is asked again within the longest pause (30 s) of its last
    // failed turn; a turn that meets a fault of the line starts another pause. One switched
    // on for longer than three such pauses and never polled again is a fault of the bus.
    const auto end = Clock::now();
    int returned = 0, longest = 0, never = 0;
    for (const auto& [address, after] : backAfterCycles) {
        if (after < 0 && off.count(address) == 0 && end - onAt[address] > std::chrono::seconds(95))
            ++never;
        if (after >= 0) {
            ++returned;
            longest = std::max<int>(longest, static_cast<int>(after));
        }
    }
    std::cout << "  sensors switched on again: " << returned << ", polled again after at most "
              << longest << " cycles\n";
    Check check;
    check.expect(attribution.foreign == 0,
                 std::to_string(attribution.foreign) + " replies taken from another address");
    check.expect(wrongSerial.empty(), std::to_string(wrongSerial.size()) +
                                          " addresses answered with another sensor's serial");
    // A sensor back on at the very end may not have had its turn yet.
    check.expect(never == 0, std::to_string(never) +
                                 " sensors switched on more than 95 s ago were not polled again");
    check.expect(rssAfterMinute < 0 || rssEnd - rssAfterMinute < 2048,
                 "memory flat after the first minute (" + std::to_string(rssEnd - rssAfterMinute) +
                     " kB more)");
    return check.failures == 0 ? 0 : 1;
}
