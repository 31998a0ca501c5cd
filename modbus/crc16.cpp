/*
 * Table-driven CRC-16/MODBUS: a compile-time table, a byte-wise update loop, and a check of a
 * frame's trailing CRC.
 */
#include "modbus/crc16.h"

namespace dz::modbus {

namespace {

constexpr std::array<uint16_t, 256> makeTable() {
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t crc = static_cast<uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit) {
            // Reflected form: the bit shifted out decides whether the polynomial is folded in.
            const bool dropsOne = (crc & 1u) != 0;
            crc = static_cast<uint16_t>(crc >> 1);
            if (dropsOne) crc ^= 0xA001;
        }
        table[i] = crc;
    }
    return table;
}

constexpr std::array<uint16_t, 256> kTable = makeTable();
static_assert(kTable[1] == 0xC0C1 && kTable[255] == 0x4040);

}  // namespace

const std::array<uint16_t, 256>& Crc16Table() { return kTable; }

uint16_t ComputeCrc16(uint16_t initial, const uint8_t* buf, size_t n) {
    uint16_t crc = initial;
    for (size_t i = 0; i < n; ++i) {
        // The low CRC byte mixed with the data byte picks the entry, and the high byte shifts down
        // to meet it.
        const uint8_t index = static_cast<uint8_t>((crc ^ buf[i]) & 0xFF);
        crc = static_cast<uint16_t>(kTable[index] ^ (crc >> 8));
    }
    return crc;
}

bool FrameCrcOk(const uint8_t* frame, size_t length) {
    if (length < 3) return false;
    // The carried CRC is read low byte first, the same order RequestBuilder::appendCrc writes it.
    const uint16_t carried =
        static_cast<uint16_t>(frame[length - 2] | (static_cast<uint16_t>(frame[length - 1]) << 8));
    return ComputeCrc16(0xFFFF, frame, length - 2) == carried;
}

}  // namespace dz::modbus
