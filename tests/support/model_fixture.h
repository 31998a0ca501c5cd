#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/form_main_model.h"
#include "modbus/timer.h"
#include "scripted_port.h"

namespace dz::test {

// Requests as the device expects them, built here byte by byte (not with the tool's own
// request builder) so that scenario tests check the wire against an independent oracle.
inline std::vector<uint8_t> readRequest(uint8_t address, uint16_t start, uint16_t count) {
    return withCrc({address, 0x03, static_cast<uint8_t>(start >> 8),
                    static_cast<uint8_t>(start & 0xFF), static_cast<uint8_t>(count >> 8),
                    static_cast<uint8_t>(count & 0xFF)});
}
inline std::vector<uint8_t> writeSingleRequest(uint8_t address, uint16_t reg, uint16_t value) {
    return writeSingleEcho(address, reg, value);
}
inline std::vector<uint8_t> writeMultipleRequest(uint8_t address, uint16_t start,
                                                 const std::vector<uint16_t>& values) {
    std::vector<uint8_t> body{address,
                              0x10,
                              static_cast<uint8_t>(start >> 8),
                              static_cast<uint8_t>(start & 0xFF),
                              0,
                              static_cast<uint8_t>(values.size()),
                              static_cast<uint8_t>(2 * values.size())};
    for (uint16_t v : values) {
        body.push_back(static_cast<uint8_t>(v >> 8));
        body.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    return withCrc(body);
}

// "01 03 80 00 ..." for readable failure messages.
inline std::string hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%s%02X", out.empty() ? "" : " ", b);
        out += buf;
    }
    return out;
}

// A fresh main-window model on a scripted port with hand-ticked timers and a fixed clock.
// Tests change `ports`, `version` or `clockText` before calling start().
struct ModelRig {
    ScriptedPort port;
    ManualTimer rxTimer;
    ManualTimer pollingTimer;
    std::string clockText = "12:34:56";
    // The monotonic clock the model reads, moved on by hand.
    int64_t nowMs = 1000000;
    std::vector<device::PortEntry> ports{{"/dev/ttyUSB0", "/dev/ttyUSB0"}};
    device::VersionInfo version{"/usr/bin/dazaderi", std::string("DAzaderi"),
                                std::string("2.7.0.0")};
    static constexpr int kFullHeight = 600;
    // Another polling timer for the model instead of the hand-ticked one, set before start().
    Timer* pollingSeam = nullptr;
    std::unique_ptr<device::FormMainModel> model;

    // Builds the model and runs its start-up steps.
    device::FormMainModel& start() {
        model = std::make_unique<device::FormMainModel>(
            device::Seams{port, rxTimer, pollingSeam ? *pollingSeam : pollingTimer,
                          [this] { return clockText; },
                          [this] { return ports; }, version, [this] { return nowMs; }});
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

    // The user presses the connect button.
    void connect() { model->c.SpeedButtonConnect.press(); }
    uint8_t address() const { return static_cast<uint8_t>(model->engine.NodeAddress); }
    // The identity block: serial number low and high word, firmware version high and low.
    void answerIdentity(uint32_t fw, uint32_t serial = 123456) {
        answer(readReply(
            address(), {static_cast<uint16_t>(serial & 0xFFFF), static_cast<uint16_t>(serial >> 16),
                        static_cast<uint16_t>(fw >> 16), static_cast<uint16_t>(fw & 0xFFFF)}));
    }
    // Connects and answers the identity read with the given firmware version.
    void connectAs(uint32_t fw) {
        connect();
        answerIdentity(fw);
    }
    // Silent receive ticks until the engine has used up its attempts (about 36 ticks).
    void letRequestFail() {
        for (int i = 0; i < 200 && rxTimer.active(); ++i) rxTick();
    }

    size_t sentCount() const { return port.written.size(); }
    // Frames written from `mark` on, as text.
    std::vector<std::string> sentSince(size_t mark) const {
        std::vector<std::string> out;
        for (size_t i = mark; i < port.written.size(); ++i) out.push_back(hex(port.written[i]));
        return out;
    }
    std::string last() const { return port.written.empty() ? "" : hex(port.lastWritten()); }
};

}  // namespace dz::test
