#pragma once

// The transaction engine on a scripted port, with a hand-ticked receive timer and a client
// that records every call the engine makes upwards.
#include <cstdint>
#include <string>
#include <vector>

#include "modbus/timer.h"
#include "modbus/transaction_engine.h"
#include "scripted_port.h"

namespace dz::test {

using Bytes = std::vector<uint8_t>;

struct Decoded {
    uint16_t reg;
    uint16_t value;
    bool busy;  // BusBusy() as the decoder saw it
    bool operator==(const Decoded&) const = default;
};

struct ExceptionCall {
    uint8_t function;
    uint16_t start;
    uint8_t count;
    uint8_t code;
    bool operator==(const ExceptionCall&) const = default;
};

// Answers exceptions the way the device side does for the statistics probe: only code 2 to
// a read of 0x108, count 2, while the probe is armed.
class RecordingClient final : public modbus::EngineClient {
  public:
    void DecodeRegister(uint16_t reg, uint16_t value) override {
        decoded.push_back({reg, value, engine != nullptr && engine->BusBusy()});
    }
    void SingleWriteAcknowledged(uint16_t reg) override {
        acknowledged.push_back(reg);
        if (engine != nullptr) stateAtAcknowledge.push_back(engine->TxState);
    }
    bool ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count,
                          uint8_t code) override {
        exceptions.push_back({function, start, count, code});
        if (!probeArmed || function != 3 || start != 0x108 || count != 2 || code != 2)
            return false;
        probeArmed = false;
        return true;
    }

    const modbus::TransactionEngine* engine = nullptr;
    bool probeArmed = false;
    std::vector<Decoded> decoded;
    std::vector<uint16_t> acknowledged;
    std::vector<uint8_t> stateAtAcknowledge;
    std::vector<ExceptionCall> exceptions;
};

struct EngineRig {
    ScriptedPort port;
    ManualTimer timer;
    RecordingClient client;
    modbus::TransactionEngine engine{port, timer, client};

    EngineRig() {
        client.engine = &engine;
        port.OpenConnection();
        port.calls.clear();
        port.openCount = 0;
    }

    // One receive tick, as the 5 ms timer delivers it: only while the timer runs.
    void tick() {
        if (timer.active()) engine.TimerRXTimer();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // The device's bytes arrive, then the next tick collects them.
    void arrive(const Bytes& bytes) {
        port.feed(bytes);
        tick();
    }
    // What the port saw since the last look.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        calls.swap(port.calls);
        return calls;
    }
};

inline Bytes corruptCrc(Bytes frame) {
    frame.back() ^= 0x5A;
    return frame;
}

// The identity request of node 1, as the Modbus serial-line example gives it.
inline const Bytes kIdentityRequest{0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x6D, 0xC9};

}  // namespace dz::test
