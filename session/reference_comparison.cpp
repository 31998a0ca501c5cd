/*
 * Picks how each quantity is compared and computes deviations from a reference reading.
 * deviations() pairs each comparable sensor reading with the reference's reading of the same
 * quantity and passes both to deviationFrom.
 */
#include "session/reference_comparison.h"

namespace dz::device {

std::optional<DeviationKind> deviationKind(Quantity quantity) {
    switch (quantity) {
        case Quantity::Irradiance:
            return DeviationKind::Percent;
        case Quantity::Pt100:
        case Quantity::InternalTemp:
        case Quantity::AirTemp:
        case Quantity::Temp1:
        case Quantity::Temp2:
        case Quantity::AmbientTemp:
            return DeviationKind::Kelvin;
        // Any quantity not listed above falls here and is never compared.
        default:
            return std::nullopt;
    }
}

std::optional<double> deviationFrom(Quantity quantity, double value, double reference) {
    const auto kind = deviationKind(quantity);
    if (!kind) return std::nullopt;
    if (*kind == DeviationKind::Kelvin) return value - reference;
    // The negated comparison also rejects a NaN reference, along with zero and negative ones.
    if (!(reference > 0.0)) return std::nullopt;
    // For example, a value of 1050 against a reference of 1000 gives 50 / 1000 * 100 = 5 percent.
    return (value - reference) / reference * 100.0;
}

std::vector<Deviation> deviations(const std::vector<SensorReading>& sensor,
                                  const std::vector<SensorReading>& reference) {
    std::vector<Deviation> out;
    for (const SensorReading& s : sensor) {
        const auto kind = deviationKind(s.quantity);
        if (!kind) continue;
        // Only the first reference reading of that quantity is used. The break also runs when that
        // reading yields no deviation, so later readings of the same quantity are never tried.
        for (const SensorReading& r : reference) {
            if (r.quantity != s.quantity) continue;
            if (const auto d = deviationFrom(s.quantity, s.value, r.value))
                out.push_back({s.quantity, s.meaning, *kind, *d});
            break;
        }
    }
    return out;
}

}  // namespace dz::device
