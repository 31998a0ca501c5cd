/*
 * Rewrites number text for languages that use a decimal comma. A point decimal has its one point
 * turned into a comma, a comma-grouped integer loses its commas, and any other text is copied
 * unchanged. Two strict recognisers, each taking an optional sign, decide which case applies.
 */
#include "numbers/local_number_text.h"

namespace dz::device {

namespace {

constexpr bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

size_t digitsFrom(std::string_view s, size_t i) {
    size_t n = 0;
    while (i + n < s.size() && isDigit(s[i + n])) ++n;
    return n;
}

// "-12.5": an optional sign, digits, one ".", digits; nothing else.
bool isPointDecimal(std::string_view s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    const size_t whole = digitsFrom(s, i);
    if (whole == 0) return false;
    i += whole;
    if (i >= s.size() || s[i] != '.') return false;
    const size_t fraction = digitsFrom(s, i + 1);
    return fraction > 0 && i + 1 + fraction == s.size();
}

// "1,000", "-12,345": an optional sign, one to three digits, then groups of "," and three.
bool isGroupedInteger(std::string_view s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    const size_t lead = digitsFrom(s, i);
    if (lead == 0 || lead > 3) return false;
    i += lead;
    // A bare "123" has no group, so it is not this form and is left as it is.
    if (i == s.size()) return false;
    while (i < s.size()) {
        if (s[i] != ',' || digitsFrom(s, i + 1) != 3) return false;
        // Steps over the comma and its three digits. For "-12,345", the lead of 2 ends at index 3,
        // and one group then ends at 7, the size.
        i += 4;
    }
    return true;
}

}  // namespace

std::string withDecimalComma(std::string_view text) {
    std::string out(text);
    if (isPointDecimal(text)) {
        out[out.find('.')] = ',';
    } else if (isGroupedInteger(text)) {
        std::erase(out, ',');
    }
    return out;
}

}  // namespace dz::device
