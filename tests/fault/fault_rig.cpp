#include "fault_rig.h"

#include <ostream>

namespace dz::test {

std::ostream& operator<<(std::ostream& os, const LinkCounters& c) {
    return os << "{tx " << c.tx << ", errors " << c.errors << ", timeouts " << c.timeouts
              << ", naks " << c.naks << "}";
}

FaultRig::FaultRig(const std::vector<std::string>& simArgs) : sim(simArgs) {
    serial::UseToolPortSettings(port);
    model = std::make_unique<WatchedModel>(device::Seams{
        port, rxTimer, pollingTimer, [] { return std::string("12:00:00"); },
        [this] {
            return std::vector<device::PortEntry>{{sim.portPath(), sim.portPath()}};
        },
        device::VersionInfo{"dazaderi", std::string("DAzaderi"), std::string("2.7.0.0")}});
    model->initialise(600);
    auto& field = *model->c.ReadingSlots[model->SlotIrradiance];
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
    if (!sim.started()) return false;
    if (!connected()) model->c.SpeedButtonConnect.press();
    const int before = freshReadings();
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

int64_t FaultRig::waitSimCounter(const std::string& name, int64_t value, int limitMs) {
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
