#pragma once

// A poll's register values as numbers with units: what the session hands to every face that
// shows, logs or compares readings. Names, units and scaling come from the register table;
// nothing here is text meant for a control.
#include <cstdint>
#include <optional>
#include <vector>

#include "sensor/register_meanings.h"
#include "sensor/register_values.h"

namespace dz::device {

struct SensorReading {
    Quantity quantity;
    const char* key;   // "irradiance", as files and the command line name it
    const char* unit;  // "W/m2"; "" for a count
    double value;      // scaled and signed as the table says, not rounded
    uint32_t raw;      // the register value, or a pair's two words (high word first)
    const ReadingMeaning* meaning;
};

struct StatusBitState {
    const StatusBitMeaning* meaning;
    bool set;
    // The state's colour as the table gives it; red is a fault to act on.
    Color colour() const { return set ? meaning->setColor : meaning->clearColor; }
    const char* text() const { return set ? meaning->setText : meaning->clearText; }
};

// The first bit in a fault state, for a one-cell summary of a sensor; nothing when all is well.
const StatusBitState* firstFault(const std::vector<StatusBitState>& status);

// The raw value of a reading when its register (both words of a pair) is in `values`.
std::optional<uint32_t> rawReading(const ReadingMeaning& m, const RegisterValues& values);

// Every reading this device has whose registers are in `values`, in register order.
std::vector<SensorReading> readingsFrom(const Features& f, const RegisterValues& values);

// The status bits this device has, set or clear; nothing when the status register is absent.
std::vector<StatusBitState> statusFrom(const Features& f, const RegisterValues& values);

}  // namespace dz::device
