#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dz::device {

// The anemometer constant K (m/s per pulse) as register 0x8030 holds it, in units of 2^-11:
// K x 2048 + 0.5 truncated toward zero, of which the low 16 bits are kept (so 32 wraps to 0
// and -1 to 63489). Any finite K gives a defined result.
uint16_t WindKRegisterValue(long double k);

// The register value as the field shows it: raw / 2048 with eight decimals.
std::string WindKFieldText(uint16_t raw);

// The field's text through the number rule and the quantisation; nothing for a non-number.
std::optional<uint16_t> WindKFromText(std::string_view text);

}  // namespace dz::device
