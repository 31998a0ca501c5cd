#pragma once

// The line settings a sensor can be told to use, and what each means on the wire: the
// bitrates and the framings (parity, stop bits, bits per character). Everything that opens a
// port, lists the choices or times the line reads them here. Knows nothing of registers: a
// framing's index is the position the sensor and the window give it, nothing more.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "port/comm_port.h"

namespace dz::device {

// Every bitrate a sensor takes, slowest first; a bitrate's index is its position here.
inline constexpr std::array<uint32_t, 5> kBitrates{9600, 19200, 38400, 57600, 115200};
// The position of `baud` in kBitrates; nothing for any other bitrate.
std::optional<uint16_t> bitrateIndex(uint32_t baud);
// The bitrate at `index`, or 0 past the list.
uint32_t bitrateAt(uint16_t index);
// "9.6", "115.2": the bitrate in kBit/s as the sensor's documents write it.
std::string kbitText(uint32_t baud);

// The framings, by index. Eight data bits each; a ninth character position (the parity bit or
// the second stop bit) makes 11 bits a character instead of 10.
enum class Framing : uint8_t { N1 = 0, E1 = 1, O1 = 2, N2 = 3 };
inline constexpr std::array<Framing, 4> kFramings{Framing::N1, Framing::E1, Framing::O1,
                                                  Framing::N2};

std::string_view framingName(Framing framing);  // "8N1"
// "8e1" as well as "8E1", blanks around it ignored; nothing for any other text.
std::optional<Framing> framingFromName(std::string_view name);
serial::TParity parityOf(Framing framing);
serial::TStopBits stopBitsOf(Framing framing);
// Bits one character takes on the wire: start, 8 data, parity, stop.
int bitsPerCharacter(Framing framing);

// The framing a framing index puts on the wire. The sensors' fifth choice ("SL comp") is 8N1
// on the wire, and so is any index outside the list (no selection, a value from a newer
// device): a port must always be opened at something.
Framing wireFraming(int index);

}  // namespace dz::device
