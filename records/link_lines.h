#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "modbus/link_tap.h"
#include "numbers/phrase.h"
#include "sensor/register_meanings.h"

namespace dz::device {

enum class LineDirection : uint8_t { Out, In, Event };

// A meaning in words a translator can take whole, its patterns under the context "Traffic".
using LinkPhrase = Phrase;

// One line of the traffic monitor: when, which way, the bytes and what they mean.
struct LinkLine {
    int64_t timeMs = 0;
    LineDirection direction = LineDirection::Event;
    std::string hex;                  // "01 03 01 00 00 0B C5 F3"; empty for an event of the engine
    std::string text;                 // "read 0x0100, 11 registers"; the meaning in English
    std::vector<LinkPhrase> meaning;  // the same, for the window to show in its language
    bool error = false;
};

// The monitor's reading of one event of the link, in plain words. With the device's features
// a request names the register it starts at, as the register table calls it on that device
// ("read 0x0100 irradiance, 3 registers"); without them, addresses alone.
LinkLine DescribeLinkEvent(const modbus::LinkEvent& event, const Features* features = nullptr);

// The register table's name of a register on a device with `features` ("irradiance",
// "bitrate"); empty where the table has none.
std::string RegisterName(uint16_t reg, const Features& features);

// "01 03 00 0B", upper-case, one space apart.
std::string HexBytes(std::span<const uint8_t> bytes);

}  // namespace dz::device
