#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dz::device {

// A found sensor in words: the family's name from the register meanings and, in brackets,
// what its firmware version, its OPTIONS word (0x9003, the QX2 generation) or the statistics
// probe add: "QX2 rev5 (statistics, anemometer)". `probeAnswered`: true a reply, false
// exception 2, nothing when the probe was not made or got no answer.
std::string familyText(uint32_t firmware, std::optional<uint16_t> options,
                       std::optional<bool> probeAnswered);

}  // namespace dz::device
