/*
 * Multiplies the magnitude by num and 10^decimals in 128-bit integers and rounds the division by
 * den half away from zero. It then splits the result into whole digits and zero-padded fraction
 * digits.
 */
#include "numbers/number_format.h"

namespace dz::device {

std::string formatScaled(int64_t raw, int64_t num, int64_t den, int decimals) {
    int64_t pow10 = 1;
    for (int i = 0; i < decimals; ++i) pow10 *= 10;
    // |raw| <= 2^32 and num x pow10 <= 10^8 keep the product far inside 64 bits.
    const bool negative = (raw < 0) != (num < 0);
    const __int128 magnitude =
        static_cast<__int128>(raw < 0 ? -raw : raw) * (num < 0 ? -num : num) * pow10;
    const __int128 quotient = magnitude / den;
    const __int128 remainder = magnitude % den;
    // With raw 1, num 4, den 64 and decimals 3, 4000/64 gives 62 remainder 32, and 2×32 ≥ 64
    // rounds it up to 63.
    const int64_t scaled = static_cast<int64_t>(quotient + (2 * remainder >= den ? 1 : 0));

    const int64_t whole = scaled / pow10;
    std::string text = std::to_string(whole);
    if (decimals > 0) {
        std::string frac = std::to_string(scaled % pow10);
        text += "." + std::string(static_cast<size_t>(decimals) - frac.size(), '0') + frac;
    }
    return (negative && scaled != 0) ? "-" + text : text;
}

}  // namespace dz::device
