// The tool's core on a real port with real timers, against the simulator running on a thread
// of this process, so that both ends of a reply are timed on one clock.
//
//   dz-bench-link latency REPLIES BAUD   requests back to back (each the cyclic read the
//                                        scheduler sends), replies timed from the simulator's
//                                        last byte written to the decoded value in its field
//   dz-bench-link fidelity SECONDS BAUD  the scheduler as it runs, with every 10th reply
//                                        dropped: live read period and reply timeout
//   dz-bench-link netlatency REPLIES BAUD  as latency, but through Debian's ser2net on
//                                        127.0.0.1 (tcp://), bridging to the simulator's pty
//
// Results go to standard output as "key value" lines.
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/local_clock.h"
#include "app/paced_timer.h"
#include "app/qt_timer.h"
#include "bench/proc_stats.h"
#include "bench/sim_thread.h"
#include "bench/stats.h"
#include "bench/wake_reference.h"
#include "model/form_main_model.h"
#include "port/named_port.h"
#include "tests/port_net/ser2net_process.h"

using namespace dz;
using namespace dz::bench;

namespace {

// The main-window model with a stopwatch on the decoder: the time after the last register of
// a reply has reached its field.
class TimedModel final : public device::FormMainModel {
  public:
    using FormMainModel::FormMainModel;
    void DecodeRegister(uint16_t reg, uint16_t value) override {
        FormMainModel::DecodeRegister(reg, value);
        lastDecodedNs = monotonicNs();
        ++decoded;
    }
    int64_t lastDecodedNs = 0;
    uint64_t decoded = 0;
};

// The tool's port with a stopwatch on its writes: when each request left, as the tool saw it.
class TimedPort final : public serial::CommPort {
  public:
    explicit TimedPort(serial::CommPort& port) : m_port(port) {}
    void setPort(const std::string& name) override { m_port.setPort(name); }
    void setBaudRate(uint32_t bitsPerSecond) override { m_port.setBaudRate(bitsPerSecond); }
    void setParity(serial::TParity parity) override { m_port.setParity(parity); }
    void setStopBits(serial::TStopBits stopBits) override { m_port.setStopBits(stopBits); }
    int OpenConnection() override { return m_port.OpenConnection(); }
    int CloseConnection() override { return m_port.CloseConnection(); }
    int PurgeCommPort(unsigned long flags) override { return m_port.PurgeCommPort(flags); }
    unsigned long ReadComm(unsigned char* buffer, long count) override {
        return m_port.ReadComm(buffer, count);
    }
    int WriteComm(const unsigned char* buffer, long count) override {
        sent.push_back({monotonicNs(), std::vector<uint8_t>(buffer, buffer + count)});
        return m_port.WriteComm(buffer, count);
    }
    int Connected() const override { return m_port.Connected(); }
    std::string LastError() const override { return m_port.LastError(); }

    std::vector<SeenRequest> sent;  // each request as it left

  private:
    serial::CommPort& m_port;
};

void print(const char* key, double value) { std::printf("%s %.6g\n", key, value); }

void printSummary(const std::string& prefix, const Summary& s) {
    print((prefix + "_n").c_str(), static_cast<double>(s.n));
    print((prefix + "_median").c_str(), s.median);
    print((prefix + "_p99").c_str(), s.p99);
    print((prefix + "_min").c_str(), s.min);
    print((prefix + "_max").c_str(), s.max);
    print((prefix + "_mean").c_str(), s.mean);
}

// Runs the event loop until `done` holds (checked every 10 ms) or `timeoutMs` passes.
bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer check, limit;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.setSingleShot(true);
    check.start(10);
    limit.start(timeoutMs);
    if (!done()) loop.exec();
    return done();
}

// Runs the event loop for `ms` with nothing of the bench's own in it.
void spinFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The live block the scheduler's cyclic read asks for, by the detected features.
uint8_t liveCount(const device::FormMainModel& m) {
    if (m.HasStats) return m.HasAmbientTemp ? 11 : 10;
    if (m.HasWind) return m.HasAmbientTemp ? 5 : 4;
    if (m.HasTilt) return 5;
    return m.HasAmbientTemp ? 4 : 3;
}

struct Rig {
    SimThread sim;
    serial::NamedPort named;
    TimedPort port{named};
    // Between the port and the simulator when the bench goes over the network.
    std::unique_ptr<test::Ser2netProcess> server;
    std::unique_ptr<TimedModel> model;
    std::unique_ptr<app::QtTimer> rx;
    std::unique_ptr<Timer> polling;
    QTimer oneSecond;
    std::vector<double> latencyMs;  // one per reply that reached the decoder
    std::vector<double> replyAfterSendMs;  // the simulator's last byte, after the request went out
    int64_t sentNs = 0;

    bool start(uint32_t baud, const std::vector<std::string>& faults, bool realPolling,
               bool overTcp = false) {
        std::string error;
        if (!sim.start("irradiance", baud, faults, error)) {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return false;
        }
        std::string path = sim.devicePath();
        if (overTcp) {
            server = std::make_unique<test::Ser2netProcess>(
                test::Ser2netProcess::Kind::Tcp, path, std::to_string(baud) + "n81");
            if (server->url().empty()) {
                std::fprintf(stderr, "ser2net: %s\n", server->error().c_str());
                return false;
            }
            path = server->url();
        }
        serial::UseToolPortSettings(named.serialPort());  // as the window sets up its port
        // As in the tool's window: the port gets no dispatcher, since nothing listens to its
        // data-available notices; replies are collected by the receive tick alone.
        rx = std::make_unique<app::QtTimer>(modbus::TransactionEngine::kRxIntervalMs,
                                            [this] { rxTick(); });
        if (realPolling) {
            // The window's own heartbeat, which sleeps through the ticks that only count.
            polling = std::make_unique<app::PacedTimer>(
                100, [this] { model->TimerPollingTimer(); },
                [this] { return model ? model->IdlePollingTicksAhead() : 0; });
        } else {
            polling = std::make_unique<ManualTimer>();
        }
        model = std::make_unique<TimedModel>(device::Seams{
            port, *rx, *polling,
            [] { return app::localTimeOfDay(); },
            [path] { return std::vector<device::PortEntry>{{path, path}}; },
            device::VersionInfo{QCoreApplication::applicationFilePath().toStdString(),
                                std::string("DAzaderi"), std::string("2.7.0.0")}});
        model->initialise(600);
        QObject::connect(&oneSecond, &QTimer::timeout, [this] { model->Timer1sTimer(); });
        oneSecond.start(1000);

        // The bitrate item the user would pick before pressing Connect.
        const uint32_t rates[] = {9600, 19200, 38400, 57600, 115200};
        const int index = static_cast<int>(std::find(std::begin(rates), std::end(rates), baud) - rates);
        model->c.RadioGroupBitrate.setItemIndex(index);
        model->c.SpeedButtonConnect.press();
        if (!spinUntil([this] { return model->FwVersion() != 0; }, 5000)) {
            std::fprintf(stderr, "the model did not connect and identify the device (connected=%d "
                                 "TxCount=%u)\n", model->connected() ? 1 : 0, model->engine.TxCount);
            return false;
        }
        return true;
    }

    void rxTick() {
        const uint64_t before = model->decoded;
        model->TimerRXTimer();
        if (model->decoded != before) {
            latencyMs.push_back(static_cast<double>(model->lastDecodedNs - sim.lastReplyNs()) / 1e6);
            if (sentNs) replyAfterSendMs.push_back(static_cast<double>(sim.lastReplyNs() - sentNs) / 1e6);
        }
    }

    void stop() {
        if (model && model->connected()) model->c.SpeedButtonConnect.press();
        sim.stop();
    }
};

// The scheduler's period is 10 or 11 ticks of 100 ms; 10 ms either side is timer jitter.
double inRangePct(const std::vector<double>& periods) {
    const auto inRange = std::count_if(periods.begin(), periods.end(),
                                       [](double p) { return p >= 0.99 && p <= 1.11; });
    return periods.empty() ? 0 : 100.0 * static_cast<double>(inRange) / periods.size();
}

// What a bare sleep loop got from the machine over the same run: wake-up delays, and the
// share of its one-second spans a reader of periods would find in range.
void printMachine(const WakeReference& machine) {
    printSummary("machine_late_ms", summarize(machine.latenessMs()));
    const auto& late = machine.latenessMs();
    const auto over10 = std::count_if(late.begin(), late.end(), [](double ms) { return ms > 10; });
    print("machine_late_over_10ms_pct", late.empty() ? 0 : 100.0 * over10 / late.size());
    print("machine_spans_in_range_pct", inRangePct(machine.spansS()));
}

int runLatency(int replies, uint32_t baud, bool overTcp) {
    Rig rig;
    if (!rig.start(baud, {}, false, overTcp)) return 1;
    rig.latencyMs.clear();
    std::mt19937 random(12345);
    int64_t nextSendNs = 0;
    size_t seen = 0;
    QTimer driver;
    driver.setTimerType(Qt::PreciseTimer);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto& m = *rig.model;
        if (rig.latencyMs.size() != seen) {
            // A new reply reached its field: the next request follows after a random pause,
            // so that requests fall at every phase of the event loop.
            seen = rig.latencyMs.size();
            nextSendNs = monotonicNs() + static_cast<int64_t>(random() % 10'000) * 1000;
        }
        if (m.engine.BusBusy() || monotonicNs() < nextSendNs) return;
        for (auto* e : {&m.c.LabeledEditReadings0, &m.c.LabeledEditReadings1,
                        &m.c.LabeledEditReadings2, &m.c.LabeledEditReadings3,
                        &m.c.LabeledEditReadings4, &m.c.LabeledEditReadings5,
                        &m.c.LabeledEditReadings6}) {
            e->setColor(device::Color::Yellow);
        }
        rig.sentNs = monotonicNs();
        m.engine.ReadHoldingRegisters(0x100, liveCount(m));
        nextSendNs = monotonicNs() + 1'000'000'000;  // until its reply (or the engine gives up)
    });
    driver.start(1);
    WakeReference machine;
    machine.start();
    const bool done = spinUntil([&] { return rig.latencyMs.size() >= static_cast<size_t>(replies); },
                                replies * 200 + 5000);
    driver.stop();
    machine.stop();
    printMachine(machine);
    printSummary("latency_ms", summarize(rig.latencyMs));
    printSummary("reply_after_send_ms", summarize(rig.replyAfterSendMs));
    print("latency_timeouts", rig.model->engine.TimeoutCount);
    print("latency_errors", rig.model->engine.ErrorCount);
    rig.stop();
    return done ? 0 : 1;
}

bool isLiveRead(const std::vector<uint8_t>& f) {
    return f.size() == 8 && f[1] == 3 && f[2] == 0x01 && f[3] == 0x00;
}

// The live reads' periods in a stream of requests from `skip` on, and the re-sends (the same
// frame again within half a second) with the time since the attempt they repeat.
struct LiveTiming {
    std::vector<double> periods;    // s
    std::vector<double> retriesMs;
};

LiveTiming liveTiming(const std::vector<SeenRequest>& requests, size_t skip) {
    LiveTiming t;
    int64_t lastLive = -1;
    for (size_t i = skip; i < requests.size(); ++i) {
        const auto& r = requests[i];
        const bool retry = i > 0 && requests[i - 1].frame == r.frame &&
                           r.atNs - requests[i - 1].atNs < 500'000'000;
        if (retry) {
            t.retriesMs.push_back(static_cast<double>(r.atNs - requests[i - 1].atNs) / 1e6);
        } else if (isLiveRead(r.frame)) {
            if (lastLive >= 0) t.periods.push_back(static_cast<double>(r.atNs - lastLive) / 1e9);
            lastLive = r.atNs;
        }
    }
    return t;
}


int runFidelity(int seconds, uint32_t baud) {
    Rig rig;
    if (!rig.start(baud, {"drop=10"}, true)) return 1;
    const size_t skip = rig.sim.requests().size();
    const size_t toolSkip = rig.port.sent.size();
    rig.latencyMs.clear();
    // Once a second: whether the connection still stands (the silence watchdog may drop it).
    double droppedAtS = -1;
    const int64_t begun = monotonicNs();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (droppedAtS < 0 && !rig.model->connected()) {
            droppedAtS = static_cast<double>(monotonicNs() - begun) / 1e9;
        }
    });
    watch.start(1000);
    WakeReference machine;
    machine.start();
    spinFor(seconds * 1000);
    machine.stop();
    watch.stop();
    printMachine(machine);
    print("fidelity_dropped_at_s", droppedAtS);
    print("fidelity_tx", rig.model->engine.TxCount);
    print("fidelity_errors", rig.model->engine.ErrorCount);
    print("fidelity_naks", rig.model->engine.NakCount);
    const auto requests = rig.sim.requests();
    const uint32_t timeouts = rig.model->engine.TimeoutCount;
    const bool stillConnected = rig.model->connected();
    rig.stop();
    std::fprintf(stderr, "simulator: %s\n", rig.sim.statusLine().c_str());

    if (!requests.empty()) {
        print("fidelity_first_request_s", static_cast<double>(requests[skip < requests.size() ? skip : 0].atNs - begun) / 1e9);
        print("fidelity_last_request_s", static_cast<double>(requests.back().atNs - begun) / 1e9);
    }
    const LiveTiming atSim = liveTiming(requests, skip);
    printSummary("period_s", summarize(atSim.periods));
    print("period_in_range_pct", inRangePct(atSim.periods));
    const LiveTiming atTool = liveTiming(rig.port.sent, toolSkip);
    printSummary("sent_period_s", summarize(atTool.periods));
    print("sent_period_in_range_pct", inRangePct(atTool.periods));
    printSummary("timeout_ms", summarize(atSim.retriesMs));
    printSummary("sent_timeout_ms", summarize(atTool.retriesMs));
    printSummary("cadence_latency_ms", summarize(rig.latencyMs));
    print("fidelity_engine_timeouts", timeouts);
    print("fidelity_connected_at_end", stillConnected ? 1 : 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's application class: its event boundaries let the heartbeat pace itself.
    app::Application application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: %s latency REPLIES BAUD | netlatency REPLIES BAUD | fidelity "
                     "SECONDS BAUD\n",
                     argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const int amount = std::atoi(argv[2]);
    const auto baud = static_cast<uint32_t>(std::atol(argv[3]));
    if (mode == "latency") return runLatency(amount, baud, false);
    if (mode == "netlatency") return runLatency(amount, baud, true);
    if (mode == "fidelity") return runFidelity(amount, baud);
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
