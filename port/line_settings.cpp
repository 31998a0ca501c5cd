/*
 * Maps bitrates and framings to their indexes, names and wire parameters through two fixed tables:
 * kBitrates for speeds, and kFramingMeanings, ordered by Framing's value, for names, parity and
 * stop bits. Every framing lookup goes through meaningOf, which turns an out-of-range value into
 * 8N1.
 */
#include "port/line_settings.h"

#include <cctype>

namespace dz::device {

namespace {

struct FramingMeaning {
    std::string_view name;
    serial::TParity parity;
    serial::TStopBits stopBits;
};

// By Framing's value.
constexpr std::array<FramingMeaning, kFramings.size()> kFramingMeanings{{
    {"8N1", serial::TParity::no_parity, serial::TStopBits::stop1},
    {"8E1", serial::TParity::even_parity, serial::TStopBits::stop1},
    {"8O1", serial::TParity::odd_parity, serial::TStopBits::stop1},
    {"8N2", serial::TParity::no_parity, serial::TStopBits::stop2},
}};

const FramingMeaning& meaningOf(Framing framing) {
    const auto i = static_cast<size_t>(framing);
    // A Framing cast from an unchecked number past the table falls back to index 0, 8N1.
    return kFramingMeanings[i < kFramingMeanings.size() ? i : 0];
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<uint16_t> bitrateIndex(uint32_t baud) {
    // A bitrate matches only exactly, so 9601 gives nothing.
    for (size_t i = 0; i < kBitrates.size(); ++i)
        if (kBitrates[i] == baud) return static_cast<uint16_t>(i);
    return std::nullopt;
}

uint32_t bitrateAt(uint16_t index) {
    return index < kBitrates.size() ? kBitrates[index] : 0;
}

std::string kbitText(uint32_t baud) {
    // Every bitrate of the list is a whole number of hundreds of bits per second.
    const uint32_t tenths = (baud + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string_view framingName(Framing framing) {
    return meaningOf(framing).name;
}

std::optional<Framing> framingFromName(std::string_view name) {
    std::string upper(trimmed(name));
    // Upper-cased so that the comparison with the table's names ignores case.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (Framing f : kFramings)
        if (framingName(f) == upper) return f;
    return std::nullopt;
}

serial::TParity parityOf(Framing framing) {
    return meaningOf(framing).parity;
}

serial::TStopBits stopBitsOf(Framing framing) {
    return meaningOf(framing).stopBits;
}

int bitsPerCharacter(Framing framing) {
    const FramingMeaning& m = meaningOf(framing);
    // 8E1 and 8N2 both give 11 bits (start, 8 data, then parity or a second stop bit, plus one
    // stop); 8N1 gives 10.
    const bool ninth =
        m.parity != serial::TParity::no_parity || m.stopBits == serial::TStopBits::stop2;
    return ninth ? 11 : 10;
}

Framing wireFraming(int index) {
    // Negative and too large indexes, such as 4 for the fifth choice, open at 8N1.
    if (index < 0 || static_cast<size_t>(index) >= kFramings.size()) return Framing::N1;
    return kFramings[static_cast<size_t>(index)];
}

}  // namespace dz::device
