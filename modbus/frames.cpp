/*
 * Builds Modbus RTU request frames into RequestFrame. Each builder writes the address, the
 * function and big-endian fields, appendCrc closes the frame and sets RequestLength, and
 * ExpectedReplyLength gives the length of a normal reply.
 */
#include "modbus/frames.h"

#include "modbus/crc16.h"

namespace dz::modbus {

namespace {
uint8_t hi(uint16_t v) { return static_cast<uint8_t>(v >> 8); }
uint8_t lo(uint16_t v) { return static_cast<uint8_t>(v & 0xFF); }
}  // namespace

// The CRC covers only the body and is stored low byte first, the one little-endian field of the
// frame.
void RequestBuilder::appendCrc(size_t bodyLength) {
    const uint16_t crc = ComputeCrc16(0xFFFF, RequestFrame.data(), bodyLength);
    RequestFrame[bodyLength] = lo(crc);
    RequestFrame[bodyLength + 1] = hi(crc);
    RequestLength = bodyLength + 2;
}

void RequestBuilder::buildReadHolding(uint8_t address, uint16_t start, uint8_t count) {
    RequestFrame[0] = address;
    RequestFrame[1] = kFnReadHolding;
    RequestFrame[2] = hi(start);
    RequestFrame[3] = lo(start);
    // Count is one byte, so the high byte of the quantity field is always zero.
    RequestFrame[4] = 0x00;
    RequestFrame[5] = count;
    appendCrc(6);
    // Address, function, byte count, two bytes per register and two CRC bytes: 16 registers expect
    // 37.
    ExpectedReplyLength = 2u * count + 5u;
}

void RequestBuilder::buildWriteSingle(uint8_t address, uint16_t reg, uint16_t value) {
    RequestFrame[0] = address;
    RequestFrame[1] = kFnWriteSingle;
    RequestFrame[2] = hi(reg);
    RequestFrame[3] = lo(reg);
    RequestFrame[4] = hi(value);
    RequestFrame[5] = lo(value);
    appendCrc(6);
    ExpectedReplyLength = 8;
}

void RequestBuilder::buildWriteMultiple(uint8_t address, uint16_t start, uint8_t count,
                                        std::span<const uint16_t> values) {
    // 7 header bytes + 2 x 255 values + 2 CRC bytes would overflow 256 bytes; the tool never
    // sends more than 16 registers, so larger counts are cut to what the buffer holds.
    if (count > 123) count = 123;
    RequestFrame[0] = address;
    RequestFrame[1] = kFnWriteMultiple;
    RequestFrame[2] = hi(start);
    RequestFrame[3] = lo(start);
    RequestFrame[4] = 0x00;
    RequestFrame[5] = count;
    // With at most 123 registers the byte count reaches 246 and stays within one byte.
    RequestFrame[6] = static_cast<uint8_t>(2 * count);
    size_t pos = 7;
    for (size_t i = 0; i < count; ++i) {
        // When values holds fewer than count words, the rest are sent as zero.
        const uint16_t v = i < values.size() ? values[i] : 0;
        RequestFrame[pos++] = hi(v);
        RequestFrame[pos++] = lo(v);
    }
    appendCrc(pos);
    ExpectedReplyLength = 8;
}

}  // namespace dz::modbus
