#include "sensor/wind_constant.h"

#include <cmath>

#include "numbers/number_format.h"
#include "numbers/parse_number.h"

namespace dz::device {

uint16_t WindKRegisterValue(long double k) {
    const long double whole = std::trunc(k * 2048.0L + 0.5L);
    if (!std::isfinite(whole)) return 0;
    // The low 16 bits of the integer, also for values no integer type could hold.
    long double low = std::fmod(whole, 65536.0L);
    if (low < 0) low += 65536.0L;
    return static_cast<uint16_t>(low);
}

std::string WindKFieldText(uint16_t raw) {
    return formatScaled(raw, 1, 2048, 8);
}

std::optional<uint16_t> WindKFromText(std::string_view text) {
    const auto k = ParseNumber(text);
    if (!k) return std::nullopt;
    return WindKRegisterValue(*k);
}

}  // namespace dz::device
