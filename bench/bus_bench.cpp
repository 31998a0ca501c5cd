// dz-bench-bus: a bus of simulated sensors on one pty, polled in turn by the bus layer with the
// command line's real-time loop and the real serial component.
//   cycle: the mean cycle of N sensors beside the sum of its transactions' times on the wire
//     (request and reply bytes at the line's bitrate, plus the sensors' reply delay), at each
//     bitrate, with the reply taken on the receive tick and as its bytes arrive, in
//     interleaved rounds.
//   dead: the same bus with one more address that nobody answers: how much longer a cycle is,
//     beside one time-out per pause of the dead sensor.
// Prints "key value" lines. Usage: dz-bench-bus DAZADERI_SIM [SENSORS [CYCLES [ROUNDS]]]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/child.h"
#include "bench/stats.h"
#include "bench/proc_stats.h"
#include "bus/bus_turns.h"
#include "pace/paced_link.h"
#include "port/line_settings.h"
#include "port/zcomm.h"

using namespace dz;

namespace {

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Bytes on the wire and transactions, from the engine's tap.
struct WireCount final : modbus::LinkListener {
    explicit WireCount(uint32_t baud) : baud(baud) {}
    uint32_t baud;
    size_t sentBytes = 0;
    double wireMs = 0;  // each answered attempt: request and reply, rounded up to the ms
    double exactWireMs = 0;  // the same, not rounded
    uint64_t timeouts = 0;
    // Where the time beyond the wire goes: from a request sent to its reply taken, less the
    // wire (the sensor's turn and the wake-ups), and from a reply taken to the next request
    // (the bus's own turn).
    double awaitBeyondWireUs = 0;
    double betweenUs = 0;
    int64_t sentUs = -1, receivedUs = -1;
    uint64_t answered = 0;
    double transactionsUs = 0;  // request sent to reply taken, summed
    static int64_t nowUs() {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void linkEvent(const modbus::LinkEvent& e) override {
        const int bits = device::bitsPerCharacter(device::Framing::N1);
        if (e.kind == modbus::LinkEventKind::Sent) {
            sentBytes = e.bytes.size();
            sentUs = nowUs();
            if (receivedUs >= 0) betweenUs += static_cast<double>(sentUs - receivedUs);
        }
        if (e.kind == modbus::LinkEventKind::Received && e.accepted && sentUs >= 0) {
            receivedUs = nowUs();
            ++answered;
            transactionsUs += static_cast<double>(receivedUs - sentUs);
            awaitBeyondWireUs += static_cast<double>(receivedUs - sentUs) -
                                 static_cast<double>(sentBytes + e.bytes.size()) * bits * 1e6 / baud;
        }
        if (e.kind == modbus::LinkEventKind::Received && e.accepted) {
            const double ms = static_cast<double>(sentBytes + e.bytes.size()) * bits * 1000.0 / baud;
            wireMs += std::ceil(ms);
            exactWireMs += ms;
        }
        if (e.kind == modbus::LinkEventKind::Timeout) ++timeouts;
    }
};

struct Run {
    double cycleMs = 0;   // mean over the measured cycles
    double wireMs = 0;    // the same cycles' sum of wire times, per cycle
    double exactWireMs = 0;
    double timeouts = 0;  // per cycle
    double awaitBeyondWireUs = 0;  // per transaction
    double betweenUs = 0;          // per transaction
    double transactionsMs = 0;     // per cycle: each request sent to its reply taken
};

// `sensors` answering addresses 1..sensors, plus `dead` addresses after them nobody answers.
Run measure(const std::string& port, uint32_t baud, int sensors, int dead, int cycles,
            bool onInput) {
    serial::ZComm zcomm;
    serial::UseToolPortSettings(zcomm);
    pace::PacedLink paced(zcomm, onInput ? pace::PacedLink::Replies::AsTheyArrive
                                         : pace::PacedLink::Replies::OnTheTick);
    device::DeviceLink& link = paced.link();
    Run run;
    if (!link.open({port, baud, 0, 1})) return run;
    bus::BusTurns bus(link, steadyMs);
    for (int a = 1; a <= sensors + dead; ++a) bus.add(a);
    // Identities first, and the dead one's first silence, outside the measurement.
    bus.cycle();
    WireCount wire(baud);
    link.tap().add(wire);
    const auto start = std::chrono::steady_clock::now();
    for (int c = 0; c < cycles; ++c) bus.cycle();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    link.tap().remove(wire);
    link.close();
    run.cycleMs = ms / cycles;
    // The reply delay of the simulated sensors is 0: the wire is the whole of a transaction,
    // which the simulator, timing replies on its millisecond tick, rounds up to the ms.
    run.wireMs = wire.wireMs / cycles;
    run.exactWireMs = wire.exactWireMs / cycles;
    run.timeouts = static_cast<double>(wire.timeouts) / cycles;
    const double transactions = std::max<double>(1, static_cast<double>(wire.answered));
    run.awaitBeyondWireUs = wire.awaitBeyondWireUs / transactions;
    run.betweenUs = wire.betweenUs / transactions;
    run.transactionsMs = wire.transactionsUs / 1000.0 / cycles;
    return run;
}

double median(const std::vector<double>& v) { return bench::summarize(v).median; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dz-bench-bus DAZADERI_SIM [SENSORS [CYCLES [ROUNDS]]]\n");
        return 2;
    }
    const std::string simProgram = argv[1];
    const int sensors = argc > 2 ? std::atoi(argv[2]) : 40;
    const int cycles = argc > 3 ? std::atoi(argv[3]) : 10;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 3;
    const std::string dir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    // The simulator on a pty answers at once; with `wire` it holds each reply back by the time
    // a real line would carry the request and the reply (to its millisecond clock).
    const auto startSim = [&](bench::Child& sim, uint32_t baud, bool wire, std::string& port) {
        std::vector<std::string> args{simProgram, "--bus", std::to_string(sensors), "--baud",
                                      std::to_string(baud)};
        if (wire) args.insert(args.end(), {"--fault", "wire"});
        std::string error;
        const std::string out = dir + "/dz-bench-bus-sim" + (wire ? "-wire" : "") + ".out";
        if (!sim.start(args, {}, out, out + ".err", error)) {
            std::fprintf(stderr, "dz-bench-bus: %s\n", error.c_str());
            return false;
        }
        port = bench::waitForFirstLine(out, 5000);
        if (port.empty()) std::fprintf(stderr, "dz-bench-bus: the simulator announced no port\n");
        return !port.empty();
    };
    for (uint32_t baud : {19200u, 115200u}) {
        bench::Child sim, instantSim;
        std::string port, instantPort;
        if (!startSim(sim, baud, true, port) || !startSim(instantSim, baud, false, instantPort))
            return 1;
        const std::string at = "_" + std::to_string(baud);
        std::vector<double> tick, input, wire, exactWire, ratioTick, ratioInput, ratioExact,
            deadExtra, deadTimeouts, ownMs, awaitUs, betweenUs, transactionsMs, ratioTransactions;
        // Rounds interleave the ways, so a slow moment of the machine falls on both.
        for (int r = 0; r < rounds; ++r) {
            const Run t = measure(port, baud, sensors, 0, cycles, false);
            const Run i = measure(port, baud, sensors, 0, cycles, true);
            const Run d = measure(port, baud, sensors, 1, cycles * 4, true);
            // The bus's own time per cycle: against replies that take no time at all.
            const Run own = measure(instantPort, baud, sensors, 0, cycles, true);
            ownMs.push_back(own.cycleMs);
            tick.push_back(t.cycleMs);
            input.push_back(i.cycleMs);
            wire.push_back(i.wireMs);
            exactWire.push_back(i.exactWireMs);
            awaitUs.push_back(i.awaitBeyondWireUs);
            transactionsMs.push_back(i.transactionsMs);
            ratioTransactions.push_back(i.cycleMs / i.transactionsMs);
            betweenUs.push_back(i.betweenUs);
            ratioExact.push_back(i.cycleMs / i.exactWireMs);
            ratioTick.push_back(t.cycleMs / t.wireMs);
            ratioInput.push_back(i.cycleMs / i.wireMs);
            deadExtra.push_back(d.cycleMs - i.cycleMs);
            deadTimeouts.push_back(d.timeouts);
        }
        bench::printValue("bus_sensors", sensors);
        bench::printValue("bus_wire_ms" + at, median(wire));
        bench::printValue("bus_cycle_tick_ms" + at, median(tick));
        bench::printValue("bus_cycle_tick_spread_ms" + at, bench::spread(tick));
        bench::printValue("bus_cycle_input_ms" + at, median(input));
        bench::printValue("bus_cycle_input_spread_ms" + at, bench::spread(input));
        bench::printValue("bus_ratio_tick" + at, median(ratioTick));
        bench::printValue("bus_ratio_input" + at, median(ratioInput));
        bench::printValue("bus_wire_exact_ms" + at, median(exactWire));
        bench::printValue("bus_ratio_input_exact" + at, median(ratioExact));
        bench::printValue("bus_await_beyond_wire_us" + at, median(awaitUs));
        bench::printValue("bus_between_us" + at, median(betweenUs));
        bench::printValue("bus_transactions_ms" + at, median(transactionsMs));
        bench::printValue("bus_ratio_transactions" + at, median(ratioTransactions));
        bench::printValue("bus_own_ms_per_cycle" + at, median(ownMs));
        bench::printValue("bus_ratio_own" + at, (median(exactWire) + median(ownMs)) / median(exactWire));
        bench::printValue("bus_dead_extra_ms_per_cycle" + at, median(deadExtra));
        bench::printValue("bus_dead_timeouts_per_cycle" + at, median(deadTimeouts));
        sim.stop();
        instantSim.stop();
    }
    return 0;
}
