// dz-bench-finder: the finder against the simulator on a pty, with the real serial component.
//   full scan: one line setting, every address, nobody answering (the sensor listens at
//     another bitrate), as the window runs it (a 1 ms Qt timer) and as a plain loop runs it
//     (sleeps to the wait's end, looking at the line every millisecond); measured time beside
//     the sum of the per-probe waits the line allows.
//   first find: a sensor at address 1, 19200 8N1, from Start to the find listed (its full read
//     included), several runs.
// Prints "key value" lines. Usage: dz-bench-finder [ADDRESSES [RUNS]]
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/qt_timer.h"
#include "bench/proc_stats.h"
#include "bench/sim_thread.h"
#include "session/finder.h"
#include "port/zcomm.h"

using namespace dz;

namespace {

void print(const char* key, double value) { std::printf("%s %.6g\n", key, value); }

int64_t nowUs() { return bench::monotonicNs() / 1000; }

void sleepUntilUs(int64_t untilUs) {
    const timespec at{static_cast<time_t>(untilUs / 1000000),
                      static_cast<long>(untilUs % 1000000) * 1000};
    ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

struct Outcome : device::FinderListener {
    void finished(device::ScanEnd e, const std::string& m) override {
        end = e;
        message = m;
        endUs = nowUs();
    }
    device::ScanEnd end = device::ScanEnd::Stopped;
    std::string message;
    int64_t endUs = 0;
};

device::ScanPlan planFor(int addresses) {
    device::ScanPlan plan;
    for (int a = 1; a <= addresses; ++a) plan.addresses.push_back(static_cast<uint8_t>(a));
    plan.settings = {{19200, device::Framing::N1}};
    return plan;
}

// One scan on the port; `qtTimer`: ticked by a 1 ms Qt timer as in the window, else by the
// plain loop. Returns the seconds from Start to the end, or -1.
double scan(const std::string& port, const device::ScanPlan& plan, bool qtTimer, Outcome& out) {
    serial::ZComm zcomm;
    serial::UseToolPortSettings(zcomm);
    if (qtTimer) {
        std::unique_ptr<device::Finder> finder;
        app::QtTimer tick(1, [&] { finder->Tick(); });
        finder = std::make_unique<device::Finder>(device::Finder::Seams{zcomm, tick, nowUs}, out);
        QEventLoop loop;
        const int64_t started = nowUs();
        finder->start(port, plan);
        while (finder->running()) loop.processEvents(QEventLoop::WaitForMoreEvents);
        return (out.endUs - started) / 1e6;
    }
    ManualTimer tick;
    device::Finder finder({zcomm, tick, nowUs}, out);
    const int64_t started = nowUs();
    finder.start(port, plan);
    finder.runToEnd(sleepUntilUs, 1000);
    return (out.endUs - started) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int addresses = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 247) : 247;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    // The full scan: the sensor listens at 9600, so nothing answers at 19200 8N1.
    {
        bench::SimThread sim;
        std::string error;
        if (!sim.start("irradiance", 9600, {}, error)) {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return 1;
        }
        const device::ScanPlan plan = planFor(addresses);
        print("finder_scan_probes", static_cast<double>(plan.probeCount()));
        print("finder_scan_sum_s", plan.remainingUs(0) / 1e6);
        for (const bool qt : {true, false}) {
            Outcome out;
            const double s = scan(sim.devicePath(), plan, qt, out);
            if (out.end != device::ScanEnd::NothingFound) {
                std::fprintf(stderr, "full scan ended: %s\n", out.message.c_str());
                continue;
            }
            print(qt ? "finder_scan_qt_s" : "finder_scan_loop_s", s);
        }
        sim.stop();
    }

    // The first find: the factory setting, address 1, first in the plan.
    {
        bench::SimThread sim;
        std::string error;
        if (!sim.start("irradiance", 19200, {}, error)) return 1;
        std::vector<double> qtMs, loopMs;
        for (int i = 0; i < runs; ++i) {
            for (const bool qt : {true, false}) {
                Outcome out;
                const double s = scan(sim.devicePath(), planFor(247), qt, out);
                if (out.end == device::ScanEnd::Found) (qt ? qtMs : loopMs).push_back(s * 1000);
            }
        }
        for (auto* v : {&qtMs, &loopMs}) std::sort(v->begin(), v->end());
        if (!qtMs.empty()) {
            print("finder_first_qt_ms_median", qtMs[qtMs.size() / 2]);
            print("finder_first_qt_ms_max", qtMs.back());
        }
        if (!loopMs.empty()) {
            print("finder_first_loop_ms_median", loopMs[loopMs.size() / 2]);
            print("finder_first_loop_ms_max", loopMs.back());
        }
        print("finder_first_runs", static_cast<double>(runs));
        sim.stop();
    }
    return 0;
}
