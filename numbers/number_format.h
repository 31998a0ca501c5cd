#pragma once

#include <cstdint>
#include <string>

namespace dz::device {

// raw x num / den shown with `decimals` digits after a "." (never the locale's separator),
// at least one digit before it and a leading "-" when negative. Computed in integers, so
// values such as 4/64 = 0.0625 land exactly on their halfway point; halves are rounded away
// from zero (0.0625 -> "0.063", -0.0625 -> "-0.063").
std::string formatScaled(int64_t raw, int64_t num, int64_t den, int decimals);

// Plain decimal of an integer.
inline std::string formatInt(int64_t v) {
    return std::to_string(v);
}

// Two's-complement reading of a register value.
constexpr int16_t asSigned(uint16_t v) {
    return static_cast<int16_t>(v);
}

}  // namespace dz::device
