#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dz::modbus {

// CRC-16/MODBUS lookup table (reflected polynomial 0xA001), built at compile time.
const std::array<uint16_t, 256>& Crc16Table();

// CRC of the first n bytes of buf, starting from `initial` (every frame uses 0xFFFF).
// No final XOR; the frame carries the result low byte first.
uint16_t ComputeCrc16(uint16_t initial, const uint8_t* buf, size_t n);

// True when the last two bytes of the frame (low byte, then high byte) equal the CRC of
// everything before them. Frames shorter than 3 bytes never pass.
bool FrameCrcOk(const uint8_t* frame, size_t length);

}  // namespace dz::modbus
