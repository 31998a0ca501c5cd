// fault_soak: minutes of polling against dazaderi-sim with random faults switched on and off
// through its console, while configuration values are changed as a user would. Then checks
// that nothing was lost or miscounted and that memory stayed flat, and runs connect/disconnect
// cycles looking for leaked descriptors and threads. Not part of the test suite (scripts/soak).
//
// Usage: fault_soak [--minutes M] [--cycles N] [--seed S]     (DAZADERI_BIN must be set)
#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fault_rig.h"

using namespace dz::test;
using Clock = std::chrono::steady_clock;

namespace {

// kB from a line "Name:   1234 kB" of /proc/self/status.
long statusKb(const std::string& name) {
    // Any read failure and a missing name both end in -1.
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        // rfind at position 0 is a prefix test. atol skips the padding and stops at " kB", so
        // "VmRSS:   1234 kB" gives 1234.
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    }
    return -1;
}

// Names starting with '.' are skipped, which leaves out "." and "..". A directory that cannot be
// opened counts 0.
int entries(const char* dir) {
    int n = 0;
    if (DIR* d = ::opendir(dir)) {
        while (const dirent* e = ::readdir(d)) n += e->d_name[0] != '.';
        ::closedir(d);
    }
    return n;
}

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// The fault switches the soak draws from; each is switched on alone for a few seconds.
const std::vector<std::string> kFaults{
    "drop=2",     "drop=4",      "badcrc=2",  "badcrc=5", "exception=0x100:4", "exception=0x8000:6",
    "split=4:20", "split=3:150", "garbage=3", "delay=20", "delay=110",         "silent=1",
    "silent=3",   "wrongaddr",
};

// Every check is printed and counted, and none stops the run, so one report shows all failures.
struct Check {
    int failures = 0;
    void expect(bool ok, const std::string& what) {
        std::cout << (ok ? "  ok    " : "  FAIL  ") << what << "\n";
        failures += !ok;
    }
};

// Changes one configuration value as a user would; the model sends it or defers it.
void userChange(FaultRig& rig, std::mt19937& rng, WriteLog& log) {
    auto& c = rig.model->c;
    // The three kinds are picked by rng() % 3: the reply delay, the analog output selection, and
    // the PT100 toggle.
    switch (rng() % 3) {
        case 0: {
            // Delay values run from 0 to 20 inclusive.
            const int ms = static_cast<int>(rng() % 21);  // the device's reply delay
            // The request is logged before the edit, so the pending list already holds the value
            // whenever its acknowledgement comes back.
            log.requested(0x8007, static_cast<uint16_t>(ms));
            c.LabeledEditSerialDelay.setText(std::to_string(ms));
            break;
        }
        case 1: {
            const int index = static_cast<int>(rng() % c.RadioGroupAnalogOutSel.count());
            // Picking the item already selected is skipped without logging anything.
            if (index == c.RadioGroupAnalogOutSel.itemIndex()) break;
            log.requested(0x8009, static_cast<uint16_t>(index));
            c.RadioGroupAnalogOutSel.setItemIndex(index);
            break;
        }
        default:
            // The logged value is the state after the toggle: 0 when the box is checked now, and 1
            // when it is not.
            log.requested(0x800A, c.CheckBoxPT100ReadingEnable.checked() ? 0 : 1);
            c.CheckBoxPT100ReadingEnable.setChecked(!c.CheckBoxPT100ReadingEnable.checked());
            break;
    }
}

// For example, 0x8007 gives "0x8007". Eight bytes hold "0x", four hex digits and the terminator.
std::string hexRegister(uint16_t reg) {
    char name[8];
    std::snprintf(name, sizeof name, "0x%04X", reg);
    return name;
}

// A press toggles the connection, so both helpers check the state first.
void connect(FaultRig& rig) {
    if (!rig.connected()) rig.model->c.SpeedButtonConnect.press();
}
void disconnect(FaultRig& rig) {
    if (rig.connected()) rig.model->c.SpeedButtonConnect.press();
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 10;
    int cycles = 200;
    // The seed defaults to the clock. It is printed below so a run can be repeated with --seed.
    unsigned seed = static_cast<unsigned>(Clock::now().time_since_epoch().count());
    // Options are read in name/value pairs. A lone trailing name, as in "fault_soak --minutes", is
    // ignored rather than rejected.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--minutes")
            minutes = std::atof(argv[i + 1]);
        else if (name == "--cycles")
            cycles = std::atoi(argv[i + 1]);
        else if (name == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 0));
        else {
            std::cerr << "usage: fault_soak [--minutes M] [--cycles N] [--seed S]\n";
            return 2;
        }
    }
    if (dz::sim::test::simulatorPath().empty()) {
        std::cerr << "fault_soak: set DAZADERI_BIN to the directory of dazaderi-sim\n";
        return 2;
    }
    std::mt19937 rng(seed);
    std::cout << "soak: " << minutes << " min, seed " << seed << "\n";

    const bool simLog = std::getenv("SOAK_SIM_LOG") != nullptr;
    std::vector<std::string> simArgs{"--family", "irradiance"};
    if (simLog) simArgs.push_back("--log");
    // The monitor stays off here, so only the engine's own counters are checked.
    FaultRig rig(simArgs);
    if (!rig.connectAndSettle()) {
        std::cerr << "fault_soak: no connection to the simulator\n";
        return 1;
    }
    WriteLog& writes = rig.writes();
    const auto start = Clock::now();
    const double total = minutes * 60.0;
    long hwmAfterMinute = -1, rssAfterMinute = -1;
    int disconnects = 0, episodes = 0, userChanges = 0;
    LinkCounters carried;
    std::string activeFault;
    double nextSwitch = 1.0, nextUser = 0.5;
    while (secondsSince(start) < total) {
        // The predicate never holds, so each pass runs the loop for a full 50 ms before the
        // schedule below is looked at.
        rig.runUntil([] { return false; }, 50);
        const double t = secondsSince(start);
        if (!rig.connected()) {
            // Connect zeroes the counters: what this connection counted is kept first.
            ++disconnects;
            // Connect zeroes the engine counters, so this connection's figures go into carried
            // before the reconnect.
            carried = carried + rig.counters();
            connect(rig);
        }
        if (t >= nextSwitch) {
            // Faults alternate with quiet spells. A fault lasts 2.0 to 4.999 s, because rng() %
            // 3000 / 1000 lies between 0 and 2.999. A clear spell lasts 1.0 to 2.999 s.
            if (activeFault.empty()) {
                activeFault = kFaults[rng() % kFaults.size()];
                rig.simCommand("fault " + activeFault);
                ++episodes;
                nextSwitch = t + 2.0 + (rng() % 3000) / 1000.0;
            } else {
                rig.simCommand("fault clear");
                activeFault.clear();
                nextSwitch = t + 1.0 + (rng() % 2000) / 1000.0;
            }
        }
        if (t >= nextUser) {
            userChange(rig, rng, writes);
            ++userChanges;
            // The next user change comes 0.3 to 1.299 s later.
            nextUser = t + 0.3 + (rng() % 1000) / 1000.0;
        }
        // The memory baseline is taken once: at 60 s, or at half the run if that is shorter (30 s
        // for --minutes 1).
        if (hwmAfterMinute < 0 && t >= std::min(60.0, total / 2)) {
            hwmAfterMinute = statusKb("VmHWM");
            rssAfterMinute = statusKb("VmRSS");
        }
    }
    rig.simCommand("fault clear");
    // Let every deferred change go out and a few clean cycles pass, then stop the traffic.
    rig.runUntil([] { return false; }, 1000);
    // The same carry-then-reconnect is done here as in the loop, in case the last second ended in
    // a disconnect.
    if (!rig.connected()) {
        ++disconnects;
        carried = carried + rig.counters();
        connect(rig);
    }
    const int fresh = rig.freshReadings();
    // Two further fresh readings are needed beyond the count now, so at least one cyclic read
    // starts and finishes with no fault on.
    const bool settled = rig.runUntil([&] { return rig.freshReadings() > fresh + 1; }, 5000);
    const LinkCounters link = carried + rig.counters();
    disconnect(rig);
    // After the disconnect the loop runs another second before the simulator's status is read.
    rig.runUntil([] { return false; }, 1000);
    const std::string status = rig.sim.command("status");
    const long hwmEnd = statusKb("VmHWM"), rssEnd = statusKb("VmRSS");

    auto sim = [&](const char* name) { return statusValue(status, name); };
    std::cout << "figures after " << secondsSince(start) << " s:\n"
              << "  tool: TxCount " << link.tx << ", ErrorCount " << link.errors
              << ", TimeoutCount " << link.timeouts << ", NakCount " << link.naks
              << ", disconnects " << disconnects << " (watchdog), fault episodes " << episodes
              << ", user changes " << userChanges << ", acknowledged writes "
              << writes.acknowledgedCount() << "\n"
              << "  simulator: " << status << "\n"
              << "  memory: VmHWM " << hwmAfterMinute << " kB after the first minute, " << hwmEnd
              << " kB at the end; VmRSS " << rssAfterMinute << " -> " << rssEnd << " kB\n";

    Check check;
    check.expect(settled, "polling runs cleanly once the faults are off");
    // A frame sent but never received, or the reverse, is allowed once per disconnect. With 3
    // disconnects, 1000 sent against 998 received passes.
    check.expect(std::abs(link.tx - sim("frames")) <= disconnects,
                 "every frame sent reached the simulator (" + std::to_string(link.tx) + " sent, " +
                     std::to_string(sim("frames")) +
                     " received, at most one per disconnect purged)");
    check.expect(link.naks <= sim("exceptions"), "NAKs only for exceptions the simulator sent");
    // CRC errors are bounded by the sum of every simulator counter for a corrupted, split, garbled
    // or delayed reply.
    check.expect(link.errors <= sim("badcrc") + sim("split") + sim("garbage") + sim("delayed"),
                 "CRC errors only where a fault corrupted or displaced a reply");
    // A disconnect can end an attempt without a timeout being counted, so disconnects make up the
    // difference.
    check.expect(link.timeouts + disconnects >= sim("dropped") + sim("silenced"),
                 "every dropped or swallowed reply ended an attempt in a timeout");
    // Nothing acknowledged was lost: each register holds its last acknowledged value, or a
    // later one that was sent but whose acknowledgement the faults took away.
    for (const auto& [reg, value] : writes.acknowledged()) {
        // Each register that was ever acknowledged is read back from the simulator and checked
        // against its acknowledged and still-pending values.
        const std::string answer = rig.sim.command("get " + std::to_string(reg));
        const int64_t held = statusValue(answer, hexRegister(reg));
        check.expect(writes.consistent(reg, static_cast<uint16_t>(held)),
                     "register " + hexRegister(reg) + " holds " + std::to_string(held) +
                         ", last acknowledged " + std::to_string(value));
    }
    // The 5 % margin uses integer division: a baseline of 20000 kB allows up to 21000 kB.
    check.expect(hwmEnd <= hwmAfterMinute + hwmAfterMinute / 20,
                 "peak RSS at the end within 5 % of the value after the first minute");

    // Connect/disconnect cycles: descriptors and threads come back to where they were.
    connect(rig);
    // One connect and disconnect runs before the descriptor and thread baselines are taken.
    rig.runUntil([&] { return rig.model->FwVersion() != 0; }, 2000);
    disconnect(rig);
    const int fdsBefore = entries("/proc/self/fd"), threadsBefore = entries("/proc/self/task");
    int answered = 0;
    for (int i = 0; i < cycles; ++i) {
        connect(rig);
        const bool ok = rig.runUntil([&] { return rig.model->FwVersion() != 0; }, 2000);
        // answered == i holds only while every earlier cycle succeeded, so only the first failing
        // cycle is printed.
        if (!ok && answered == i) {
            std::cout << "  cycle " << i << ": no identity; connected " << rig.connected()
                      << ", counters " << rig.counters() << "\n";
        }
        answered += ok;
        disconnect(rig);
    }
    const int fdsAfter = entries("/proc/self/fd"), threadsAfter = entries("/proc/self/task");
    std::cout << "  cycles: " << cycles << " connect/disconnect, identity answered " << answered
              << "; fds " << fdsBefore << " -> " << fdsAfter << ", threads " << threadsBefore
              << " -> " << threadsAfter << "\n";
    check.expect(answered == cycles, "every connect read the identity");
    check.expect(fdsAfter == fdsBefore, "no file descriptor leaked");
    check.expect(threadsAfter == threadsBefore, "no thread left behind");

    // Only the last 4000 characters of the simulator's error text are shown, and only when logging
    // was asked for and a check failed.
    if (simLog && check.failures) {
        const std::string& err = rig.sim.errText();
        std::cout << "simulator log, last part:\n"
                  << err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
    }
    std::cout << (check.failures ? "soak FAILED\n" : "soak passed\n");
    // The exit code is 1 when a check failed; usage and setup errors return 2 earlier.
    return check.failures ? 1 : 0;
}
