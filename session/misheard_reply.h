#pragma once

// What the bytes of a failed reply could have been before the line spoiled them: the reply
// with every bit inverted (A and B swapped), or the reply sent at another bitrate than the
// receiving UART runs at. Pure functions over the bytes as an adapter delivers them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "port/line_settings.h"

namespace dz::device {

// What a reply must look like: its fixed first bytes (address, function, ...), then `unknown`
// bytes of any value, then the CRC of all of them.
struct ReplyShape {
    std::vector<uint8_t> head;
    size_t unknown = 0;
};

// The two replies a read of `count` holding registers from `address` can get: the answer
// (address, 3, byte count, the values) and an exception (address, 0x83, the code).
std::vector<ReplyShape> readReplyShapes(uint8_t address, uint8_t count);

// Whether the bytes, each XOR 0xFF, begin with a whole reply of one of the shapes with a
// good CRC.
bool isBitInverseOfReply(std::span<const uint8_t> bytes, const std::vector<ReplyShape>& shapes);

// The characters a UART at `lineBaud` delivers while a sender at `sentBaud` with the same
// framing puts `sent` on the wire back to back, the line idle (high) before and after. The
// UART starts a character at a falling edge, keeps it when the start bit still reads low at
// its middle, samples each data bit at its middle at its own rate, and after the first stop
// bit's middle waits for the next falling edge; a low stop bit (a framing error) still
// delivers the character, as a port that does not check parity and framing does.
std::vector<uint8_t> asReceivedAt(std::span<const uint8_t> sent, uint32_t sentBaud,
                                  uint32_t lineBaud, Framing framing);

// Whether some reply of `shape` sent at `sentBaud` would reach a UART at `lineBaud` as
// characters that begin with `received` (the engine may have stopped collecting before the
// end of the reply). Decided over every value of the unknown bytes, with their CRC.
bool couldBeReplyAt(std::span<const uint8_t> received, const ReplyShape& shape,
                    uint32_t sentBaud, uint32_t lineBaud, Framing framing);

// The bitrates of kBitrates other than `lineBaud` at which one of the shapes explains the
// bytes, slowest first. Too few bytes to judge (fewer than the shortest frame) explain
// nothing.
std::vector<uint32_t> bitratesExplaining(std::span<const uint8_t> received,
                                         const std::vector<ReplyShape>& shapes,
                                         uint32_t lineBaud, Framing framing);

}  // namespace dz::device
