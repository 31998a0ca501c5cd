#include "numbers/parse_number.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

namespace dz::device {

namespace {

constexpr bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}
constexpr bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
constexpr int hexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::string_view skipLeadingBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}
std::string_view trimBlanks(std::string_view s) {
    s = skipLeadingBlanks(s);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Hexadecimal digits after a prefix: up to 32 bits, read as two's complement.
std::optional<int32_t> parseHexDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char ch : digits) {
        const int d = hexValue(ch);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(d);
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Sign and decimal digits that must fit a signed 32-bit integer.
std::optional<int32_t> parseSignedDecimal(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    int64_t value = 0;
    for (char ch : s) {
        if (!isDigit(ch)) return std::nullopt;
        value = value * 10 + (ch - '0');
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

// A decimal number with the given separator: sign, digits with an optional fraction (at least
// one digit in all), optional exponent. Blanks around it are allowed. Parsed without any
// locale: the separator is mapped to "." in a copy, so nothing process-wide is involved.
std::optional<long double> parseDecimal(std::string_view text, char separator) {
    const std::string_view s = trimBlanks(text);
    std::string normal;
    normal.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal.push_back(s[i++]);
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        normal.push_back(s[i++]);
        ++digits;
    }
    if (i < s.size() && s[i] == separator) {
        normal.push_back('.');
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            normal.push_back(s[i++]);
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        normal.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal.push_back(s[i++]);
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            normal.push_back(s[i++]);
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars takes no leading "+".
    const char* first = normal.data();
    const char* last = normal.data() + normal.size();
    if (*first == '+') ++first;
#ifdef __MINGW32__
    // libstdc++ for mingw reads a long double with a double's precision ("0.1" is not 0.1L);
    // mingw's own strtold keeps all of it. It reads the C library's decimal point, so the text
    // gets that point, whatever the process's locale (never changed here).
    std::string local(first, last);
    std::replace(local.begin(), local.end(), '.', *std::localeconv()->decimal_point);
    char* end = nullptr;
    errno = 0;
    const long double value = __mingw_strtold(local.c_str(), &end);
    if (end != local.c_str() + local.size() || errno == ERANGE) return std::nullopt;
    return value;
#else
    long double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
#endif
}

// Decimal digits grouped by "," in threes ("1,000", "-12,345"), as the spinners write them.
std::optional<int32_t> parseGroupedDecimal(std::string_view s) {
    std::string plain;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
    size_t lead = 0;
    while (i < s.size() && isDigit(s[i])) {
        plain.push_back(s[i++]);
        ++lead;
    }
    if (lead == 0 || lead > 3 || i == s.size()) return std::nullopt;
    while (i < s.size()) {
        if (s[i] != ',' || s.size() - i < 4) return std::nullopt;
        for (size_t k = 1; k <= 3; ++k)
            if (!isDigit(s[i + k])) return std::nullopt;
        plain.append(s.substr(i + 1, 3));
        i += 4;
    }
    return parseSignedDecimal(plain);
}

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
    const std::string_view s = skipLeadingBlanks(text);
    if (s.empty()) return std::nullopt;
    if (s.front() == '$' || s.front() == 'x' || s.front() == 'X')
        return parseHexDigits(s.substr(1));
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        return parseHexDigits(s.substr(2));
    return parseSignedDecimal(s);
}

std::optional<int32_t> ParseFieldInteger(std::string_view text) {
    if (const auto v = ParseInteger(text)) return v;
    return parseGroupedDecimal(skipLeadingBlanks(text));
}

std::optional<int32_t> ParseDecimalInteger(std::string_view text) {
    return parseSignedDecimal(skipLeadingBlanks(text));
}

std::optional<long double> ParseNumber(std::string_view text) {
    if (const auto v = ParseInteger(text)) return static_cast<long double>(*v);
    if (const auto v = parseDecimal(text, '.')) return v;
    return parseDecimal(text, ',');
}

}  // namespace dz::device
