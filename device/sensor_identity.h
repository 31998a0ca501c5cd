#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dz::device {

// What a sensor's firmware version (0x8002 high, 0x8003 low) says about it, by the same
// decision list the main window uses, as words for a list of found devices.
struct FamilyGuess {
    std::string name;              // "wind", "irradiance QX2 rev. 5", ...
    bool optionsWord = false;      // its features are in the OPTIONS word (0x9003)
    bool statisticsProbe = false;  // only a read of 0x108..0x109 tells statistics from wind
};
FamilyGuess guessFamily(uint32_t firmware);

// The name with what the OPTIONS word or the statistics probe added: "irradiance QX2
// (statistics, anemometer)". `probeAnswered`: true a reply, false exception 2, nothing
// when the probe was not made or got no answer.
std::string familyText(uint32_t firmware, std::optional<uint16_t> options,
                       std::optional<bool> probeAnswered);

// "90.05-01.02", as the main window shows the firmware version.
std::string firmwareText(uint32_t firmware);

}  // namespace dz::device
