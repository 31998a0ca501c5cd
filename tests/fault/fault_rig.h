#pragma once

// The tool's core as the application runs it, minus the widgets: the main-window model with
// the real serial component and real-time timers, against a dazaderi-sim on a pty.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pace/realtime_loop.h"
#include "model/form_main_model.h"
#include "records/traffic_log.h"
#include "port/zcomm.h"
#include "sim_child.h"
#include "watched_model.h"

namespace dz::test {

using sim::test::SimChild;
using sim::test::statusValue;
using pace::LoopTimer;
using pace::RealtimeLoop;

// The engine's four link counters.
struct LinkCounters {
    int64_t tx = 0;
    int64_t errors = 0;
    int64_t timeouts = 0;
    int64_t naks = 0;
    LinkCounters operator+(const LinkCounters& o) const {
        return {tx + o.tx, errors + o.errors, timeouts + o.timeouts, naks + o.naks};
    }
    LinkCounters operator-(const LinkCounters& o) const {
        return {tx - o.tx, errors - o.errors, timeouts - o.timeouts, naks - o.naks};
    }
    bool operator==(const LinkCounters&) const = default;
};
std::ostream& operator<<(std::ostream& os, const LinkCounters& c);

// Whether the traffic monitor listens at the tap while a row runs. The engine must do the same
// either way, so every row runs both ways.
enum class Monitor { Off, Attached };

// The lines of each kind the monitor was told of: they must add up to the engine's counters.
struct TapTally final : modbus::LinkListener {
    void linkEvent(const modbus::LinkEvent& e) override {
        // An exception taken as the answer is no NAK.
        if (e.kind != modbus::LinkEventKind::Exception || !e.accepted)
            ++byKind[static_cast<size_t>(e.kind)];
    }
    int64_t of(modbus::LinkEventKind kind) const { return byKind[static_cast<size_t>(kind)]; }
    std::array<int64_t, 8> byKind{};
    void reset() { byKind = {}; }
};

class FaultRig {
  public:
    explicit FaultRig(const std::vector<std::string>& simArgs, Monitor monitor = Monitor::Off);
    ~FaultRig();

    // Presses Connect and runs until the family is known and a cyclic read has refreshed the
    // first reading field. False when that does not happen within `limitMs`.
    bool connectAndSettle(int limitMs = 5000);

    // Runs until `done` or `limitMs`.
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        return loop.runUntil(done, limitMs);
    }

    // Holds the polling timer so that the test alone starts transactions; waits for the bus.
    bool holdPolling();
    void resumePolling() { pollingTimer.start(); }

    // Runs until the engine has finished the outstanding request (or `limitMs` passed).
    bool finishTransaction(int limitMs = 3000);

    LinkCounters counters() const;
    // With the monitor attached: the counters as the tap's events tell them (frames sent,
    // CRC errors, time-outs, exceptions), to compare with counters().
    LinkCounters tappedCounters() const;
    bool monitored() const { return m_monitor == Monitor::Attached; }
    bool connected() const { return model->connected(); }

    // A console command to the simulator; its fault switches answer "ok ...".
    std::string simCommand(const std::string& line) { return sim.command(line); }
    int64_t simCounter(const std::string& name) { return statusValue(sim.command("status"), name); }
    // Waits until the simulator's counter `name` reaches `value`; returns its last value.
    int64_t waitSimCounter(const std::string& name, int64_t value, int limitMs);

    // Counts the cyclic reads answered from now on: the first reading field turns yellow when
    // the read goes out and back to the window colour when its value is decoded.
    int freshReadings() const { return *m_fresh; }

    // The configuration writes the device acknowledged.
    WriteLog& writes() { return static_cast<WatchedModel&>(*model).writes; }

    RealtimeLoop loop;
    SimChild sim;
    serial::ZComm port;
    std::unique_ptr<device::FormMainModel> model;
    LoopTimer rxTimer{loop, 5, [this] { model->TimerRXTimer(); }};
    LoopTimer pollingTimer{loop, 100, [this] { model->TimerPollingTimer(); }};

    // The monitor's own ring, as the window keeps it, and a tally beside it.
    device::TrafficLog traffic;
    TapTally tally;

  private:
    Monitor m_monitor;
    std::shared_ptr<int> m_fresh = std::make_shared<int>(0);
};

}  // namespace dz::test
