/*
 * Builds the main-window model, with acknowledged writes recorded, on a real serial component and
 * loop-driven timers, and points it at the simulator child's pty. When the monitor is attached,
 * the engine's tap feeds both the traffic ring and a per-kind tally. A colour observer on the
 * irradiance reading field counts completed cyclic reads, which connectAndSettle and the soak use
 * to tell that polling is alive. The remaining helpers drive the shared loop until the bus is idle
 * or a simulator counter reaches a value. The destructor closes the form before the members go.
 */
#include "fault_rig.h"

#include <chrono>
#include <ostream>

namespace dz::test {

std::ostream& operator<<(std::ostream& os, const LinkCounters& c) {
    return os << "{tx " << c.tx << ", errors " << c.errors << ", timeouts " << c.timeouts
              << ", naks " << c.naks << "}";
}

FaultRig::FaultRig(const std::vector<std::string>& simArgs, Monitor monitor)
    : sim(simArgs), m_monitor(monitor) {
    // The port gets its settings before the model is built on it and initialised.
    serial::UseToolPortSettings(port);
    model = std::make_unique<WatchedModel>(device::Seams{
        port, rxTimer, pollingTimer, [] { return std::string("12:00:00"); },
        [this] {
            return std::vector<device::PortEntry>{{sim.portPath(), sim.portPath()}};
        },
        device::VersionInfo{"dazaderi", std::string("DAzaderi"), std::string("2.7.0.0")}});
    model->initialise(600);
    if (monitored()) {
        // The tap is given a millisecond steady clock only when the monitor is attached; with
        // Monitor::Off nothing listens at the tap.
        model->engine.tap.clock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        model->engine.tap.add(traffic);
        model->engine.tap.add(tally);
    }
    auto& field = *model->c.ReadingSlots[model->SlotIrradiance];
    // The lambda holds its own share of m_fresh and its own stale flag, so the count needs nothing
    // else kept alive. A yellow sets the flag, and the next window colour counts one reading and
    // clears it: Yellow, Yellow, Window gives +1, while a Window with no yellow before it gives
    // nothing.
    field.observe([&field, fresh = m_fresh, stale = std::make_shared<bool>(false)] {
        if (field.color() == device::Color::Yellow) *stale = true;
        if (field.color() == device::Color::Window && *stale) {
            *stale = false;
            ++*fresh;
        }
    });
}

FaultRig::~FaultRig() {
    model->FormClose();
}

bool FaultRig::connectAndSettle(int limitMs) {
    // Without a running simulator, Connect is never pressed.
    if (!sim.started()) return false;
    // Connect zeroes the engine's counters; the tally starts again with them.
    if (!connected()) {
        tally.reset();
        model->c.SpeedButtonConnect.press();
    }
    // Taken after the press, so only a reading completed on this connection counts.
    const int before = freshReadings();
    // If the press did not connect, the loop is not run at all.
    return connected() && runUntil(
                              [&] {
                                  return model->FwVersion() != 0 && freshReadings() > before &&
                                         !model->engine.BusBusy();
                              },
                              limitMs);
}

bool FaultRig::holdPolling() {
    pollingTimer.stop();
    return finishTransaction();
}

bool FaultRig::finishTransaction(int limitMs) {
    return runUntil([&] { return !model->engine.BusBusy(); }, limitMs);
}

LinkCounters FaultRig::counters() const {
    const auto& e = model->engine;
    return {e.TxCount, e.ErrorCount, e.TimeoutCount, e.NakCount};
}

LinkCounters FaultRig::tappedCounters() const {
    using K = modbus::LinkEventKind;
    return {tally.of(K::Sent), tally.of(K::CrcError), tally.of(K::Timeout), tally.of(K::Exception)};
}

int64_t FaultRig::waitSimCounter(const std::string& name, int64_t value, int limitMs) {
    // The value sampled before the loop is returned if the predicate is never evaluated; on a
    // timeout the last sample is returned, which may still be below value.
    int64_t now = simCounter(name);
    runUntil(
        [&] {
            now = simCounter(name);
            return now >= value;
        },
        limitMs);
    return now;
}

}  // namespace dz::test
