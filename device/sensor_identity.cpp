/*
 * Turns a 32-bit firmware version into a family name and a printable version. guessFamily decides
 * by the top byte first, then by the statistics-probe pattern, then by feature bits. familyText
 * adds what the OPTIONS word or the statistics probe revealed, and firmwareText prints the four
 * bytes.
 */
#include "device/sensor_identity.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace dz::device {

namespace {

// An irradiance firmware whose low 16 bits equal one of these gains "SL comp", unless it is an
// anemometer version.
constexpr std::array<uint16_t, 8> kSLCompLowWords{0x0500, 0x0600, 0x0700, 0x0800,
                                                  0x0900, 0x0A00, 0x0B00, 0x0C00};

// Joins features with ", " and puts the first one in bare, so "tilt" then "SL comp" gives "tilt,
// SL comp".
void addFeature(std::string& list, const char* feature) {
    list += (list.empty() ? "" : ", ") + std::string(feature);
}

}  // namespace

FamilyGuess guessFamily(uint32_t firmware) {
    const unsigned family = (firmware >> 24) & 0xFFu;
    const unsigned minor = (firmware >> 16) & 0xFFu;
    const unsigned b0 = firmware & 0xFFu;
    const uint16_t low = static_cast<uint16_t>(firmware & 0xFFFFu);
    FamilyGuess g;
    switch (family) {
        case 0x90:
            g.name = minor >= 0x05 ? "irradiance QX2 rev. 5" : "irradiance QX2";
            g.optionsWord = true;
            return g;
        case 0x96:
            g.name = "tilt VK5";
            return g;
        case 0x91:
        case 0x81:
            g.name = "wind";
            return g;
        case 0x95:
        case 0x85:
            g.name = "air";
            return g;
        case 0x97:
            g.name = "string";
            return g;
        case 0x98:
            g.name = "two-temperature";
            return g;
        default:
            break;
    }
    // Checked only after the named families, so a top byte listed above never reaches here;
    // 0x80010000 is plain "irradiance" that needs the statistics probe.
    if (b0 == 0x00 && minor == 0x01) {
        g.name = "irradiance";
        g.statisticsProbe = true;
        return g;
    }
    std::string features;
    // Example 0x80120500: not an anemometer; minor 0x12 adds "tilt" and "no analog output", and
    // low word 0x0500 adds "SL comp".
    if (family == 0x80 && minor >= 0x20) {
        addFeature(features, "anemometer");
    } else {
        if (family == 0x80 && minor >= 0x12) addFeature(features, "tilt");
        if (family == 0x80 && minor >= 0x10) addFeature(features, "no analog output");
        if (std::find(kSLCompLowWords.begin(), kSLCompLowWords.end(), low) != kSLCompLowWords.end())
            addFeature(features, "SL comp");
    }
    g.name = features.empty() ? "irradiance" : "irradiance (" + features + ")";
    return g;
}

std::string familyText(uint32_t firmware, std::optional<uint16_t> options,
                       std::optional<bool> probeAnswered) {
    const FamilyGuess g = guessFamily(firmware);
    std::string features;
    if (g.optionsWord && options) {
        const unsigned o = *options & 0xFFu;
        if (o & 0x20) addFeature(features, "statistics");
        if (o & 0x10) addFeature(features, "anemometer");
        if (o & 0x02) addFeature(features, "SL comp");
        // Example: firmware 0x90050102 with options 0x0022 gives "irradiance QX2 rev. 5
        // (statistics, SL comp)"; bit 7 counts only from minor 0x05.
        if ((o & 0x80) && ((firmware >> 16) & 0xFFu) >= 0x05)
            addFeature(features, "2nd temperature");
    } else if (g.statisticsProbe) {
        if (!probeAnswered)
            addFeature(features, "statistics or anemometer");
        else
            addFeature(features, *probeAnswered ? "statistics" : "anemometer");
    }
    return features.empty() ? g.name : g.name + " (" + features + ")";
}

std::string firmwareText(uint32_t firmware) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X.%02X-%02X.%02X", (firmware >> 24) & 0xFFu,
                  (firmware >> 16) & 0xFFu, (firmware >> 8) & 0xFFu, firmware & 0xFFu);
    return buf;
}

}  // namespace dz::device
