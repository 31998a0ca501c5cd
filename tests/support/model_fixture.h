#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/form_main_model.h"
#include "modbus/timer.h"
#include "scripted_port.h"

namespace dz::test {

// A fresh main-window model on a scripted port with hand-ticked timers and a fixed clock.
// Tests change `ports`, `version` or `clockText` before calling start().
struct ModelRig {
    ScriptedPort port;
    ManualTimer rxTimer;
    ManualTimer pollingTimer;
    std::string clockText = "12:34:56";
    std::vector<device::PortEntry> ports{{"/dev/ttyUSB0", "/dev/ttyUSB0"}};
    device::VersionInfo version{"/usr/bin/dazaderi", std::string("DAzaderi"),
                                std::string("2.7.0.0")};
    static constexpr int kFullHeight = 600;
    std::unique_ptr<device::FormMainModel> model;

    // Builds the model and runs its start-up steps.
    device::FormMainModel& start() {
        model = std::make_unique<device::FormMainModel>(
            device::Seams{port, rxTimer, pollingTimer, [this] { return clockText; },
                          [this] { return ports; }, version});
        model->initialise(kFullHeight);
        return *model;
    }

    // One receive tick, as the 5 ms timer would deliver it (only while the timer runs).
    void rxTick() {
        if (rxTimer.active()) model->TimerRXTimer();
    }
    // Feeds a reply and ticks until the engine has taken it (or the timer stopped).
    void answer(const std::vector<uint8_t>& reply) {
        port.feed(reply);
        rxTick();
    }
    void pollTick() {
        if (pollingTimer.active()) model->TimerPollingTimer();
    }
};

}  // namespace dz::test
