// dz-bench-bus-window: the bus window's poller (its own thread, the window's link) polling a bus
// of simulated sensors whose replies come as late as a real line would carry them, with no
// minimum cycle: the mean cycle once every sensor is identified, at 19200 and 115200 bit/s.
// Prints "key value" lines. Usage: dz-bench-bus-window DAZADERI_SIM [SENSORS [SECONDS]]
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/bus_poller.h"
#include "bench/child.h"
#include "bench/stats.h"

using namespace dz;

namespace {

struct Cycles {
    uint64_t first = 0;
    int64_t firstAtMs = -1;
    uint64_t last = 0;
    int64_t lastAtMs = -1;
};

// Polls for `seconds` after the first cycle that found every sensor; the mean cycle in ms.
double measure(QCoreApplication& app, const std::string& port, uint32_t baud, int sensors,
               int seconds) {
    app::BusPoller poller;
    poller.setLine({port, baud, 0, 1});
    poller.setMinimumCycle(0);
    for (int a = 1; a <= sensors; ++a) poller.add(a, std::nullopt, {}, false);
    Cycles c;
    QObject::connect(&poller, &app::BusPoller::published, &app, [&](const app::BusSnapshot& s) {
        if (!s.cycleEnded) return;
        bool all = true;
        for (const auto& one : s.sensors) all = all && one.identity.has_value();
        if (!all) return;
        if (c.firstAtMs < 0) {
            c.first = s.cycles;
            c.firstAtMs = s.takenAtMs;
        }
        c.last = s.cycles;
        c.lastAtMs = s.takenAtMs;
    });
    poller.start();
    QTimer::singleShot(seconds * 1000 + 2000, &app, &QCoreApplication::quit);
    app.exec();
    poller.stop();
    if (c.last <= c.first) return 0;
    return static_cast<double>(c.lastAtMs - c.firstAtMs) / static_cast<double>(c.last - c.first);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dz-bench-bus-window DAZADERI_SIM [SENSORS [SECONDS]]\n");
        return 2;
    }
    const std::string simProgram = argv[1];
    const int sensors = argc > 2 ? std::atoi(argv[2]) : 40;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 5;
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const std::string dir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    for (uint32_t baud : {19200u, 115200u}) {
        bench::Child sim;
        std::string error;
        const std::string out = dir + "/dz-bench-bus-window-sim.out";
        if (!sim.start({simProgram, "--bus", std::to_string(sensors), "--baud", std::to_string(baud),
                        "--fault", "wire"},
                       {}, out, out + ".err", error)) {
            std::fprintf(stderr, "dz-bench-bus-window: %s\n", error.c_str());
            return 1;
        }
        const std::string port = bench::waitForFirstLine(out, 5000);
        if (port.empty()) {
            std::fprintf(stderr, "dz-bench-bus-window: the simulator announced no port\n");
            return 1;
        }
        bench::printValue("bus_window_cycle_ms_" + std::to_string(baud), measure(app, port, baud, sensors, seconds));
        sim.stop();
    }
    return 0;
}
