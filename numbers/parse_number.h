#pragma once

// Layer numbers/: reading and writing numbers the way people type them (decimal, "$"/"0x"
// hex, the window's fixed decimals). It knows nothing of ports, registers or sensors, and
// nothing above it: every other layer may use it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace dz::device {

// A 32-bit integer: optional leading blanks, then either an optional sign and decimal digits,
// or (without a sign) a hexadecimal number after "$", "x", "X", "0x" or "0X" that fits in 32
// bits and is read as two's complement ("$FFFFFFFF" is -1). Nothing may follow.
std::optional<int32_t> ParseInteger(std::string_view text);

// What the integer entry fields accept: ParseInteger, or decimal digits grouped by "," in
// threes, the form the fields' spinners write from 1000 on ("1,000").
std::optional<int32_t> ParseFieldInteger(std::string_view text);

// Only optional leading blanks, an optional sign and decimal digits (port list items).
std::optional<int32_t> ParseDecimalInteger(std::string_view text);

// The rule for typed numbers: a 32-bit integer as above, else a decimal number with "." as
// separator, else the same with ",". Blanks may surround the decimal forms. The "," attempt
// touches no process-wide setting, so formatting elsewhere never sees a ",".
std::optional<long double> ParseNumber(std::string_view text);

}  // namespace dz::device
