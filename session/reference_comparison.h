#pragma once

// A sensor's readings beside a reference sensor's on the same line: how far each reading of a
// kind both have lies from the reference's. Irradiance compares as a share of the reference's
// (a pyranometer's error grows with the light), temperatures as a difference in kelvin (their
// zero is arbitrary, so a share of it would mean nothing); other kinds are not compared.
#include <optional>
#include <vector>

#include "session/sensor_readings.h"

namespace dz::device {

enum class DeviationKind : uint8_t { Percent, Kelvin };

struct Deviation {
    Quantity quantity;
    const ReadingMeaning* meaning;  // the sensor's reading it belongs to
    DeviationKind kind;
    double value;  // percent of the reference's value, or kelvin above it
};

// How a reading of `quantity` is compared, or nothing for a kind that is not.
std::optional<DeviationKind> deviationKind(Quantity quantity);

// The deviation of one value from the reference's value of the same kind; nothing for a kind
// not compared, and for a share of a reference that is zero or below (dark, or an offset).
std::optional<double> deviationFrom(Quantity quantity, double value, double reference);

// Every reading of `sensor` whose kind is compared and which `reference` has too, in the
// sensor's order. Empty when the reference has none of them (not read yet, another family).
std::vector<Deviation> deviations(const std::vector<SensorReading>& sensor,
                                  const std::vector<SensorReading>& reference);

}  // namespace dz::device
