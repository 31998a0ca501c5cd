/*
 * Turns a poll's register map into readings and status bits. readingsFrom walks the family's
 * reading meanings and asks rawReading for one register or a two-word pair, skipping any reading
 * whose words are missing. statusFrom decodes the status register, one bit for each meaning that
 * applies to the features. firstFault scans that result for the first red state.
 */
#include "session/sensor_readings.h"

namespace dz::device {

std::optional<uint32_t> rawReading(const ReadingMeaning& m, const RegisterValues& values) {
    const auto low = values.find(m.reg);
    if (low == values.end()) return std::nullopt;
    if (m.words == 1) return low->second;
    const auto high = values.find(static_cast<uint16_t>(m.reg + 1));
    if (high == values.end()) return std::nullopt;
    // The word at reg + 1 is the high half: with 0x0001 at reg + 1 and 0x0002 at reg, the result
    // is 0x00010002.
    return static_cast<uint32_t>(high->second) << 16 | low->second;
}

std::vector<SensorReading> readingsFrom(const Features& f, const RegisterValues& values) {
    std::vector<SensorReading> out;
    for (const ReadingMeaning* m : readingsOf(f)) {
        const auto raw = rawReading(*m, values);
        // A reading with a missing word is left out rather than given a value, so the output may
        // be shorter than readingsOf(f).
        if (!raw) continue;
        out.push_back({m->quantity, m->key, m->unit, readingValue(*m, *raw), *raw, m});
    }
    return out;
}

std::vector<StatusBitState> statusFrom(const Features& f, const RegisterValues& values) {
    std::vector<StatusBitState> out;
    const auto status = values.find(kStatusRegister);
    if (status == values.end()) return out;
    for (const StatusBitMeaning& s : statusBitMeanings())
        if (s.applies(f)) out.push_back({&s, ((status->second >> s.bit) & 1u) != 0});
    return out;
}

const StatusBitState* firstFault(const std::vector<StatusBitState>& status) {
    for (const StatusBitState& b : status)
        if (b.colour() == Color::Red) return &b;
    return nullptr;
}

}  // namespace dz::device
