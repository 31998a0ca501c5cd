/*
 * Builds Modbus RTU frames as the device would send them. Each builder lays its fields out high
 * byte first and hands the body to withCrc, which appends the CRC-16 of the whole body, seeded
 * with 0xFFFF, low byte first.
 */
#include "scripted_port.h"

#include "modbus/crc16.h"

namespace dz::test {

std::vector<uint8_t> withCrc(std::vector<uint8_t> body) {
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, body.data(), body.size());
    body.push_back(static_cast<uint8_t>(crc & 0xFF));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return body;
}

std::vector<uint8_t> readReply(uint8_t address, const std::vector<uint16_t>& values) {
    // The byte count is two per register, so three values give a count of 6 followed by six data
    // bytes.
    std::vector<uint8_t> body{address, 0x03, static_cast<uint8_t>(2 * values.size())};
    for (uint16_t v : values) {
        body.push_back(static_cast<uint8_t>(v >> 8));
        body.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    return withCrc(body);
}

std::vector<uint8_t> writeSingleEcho(uint8_t address, uint16_t reg, uint16_t value) {
    return withCrc({address, 0x06, static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF),
                    static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)});
}

std::vector<uint8_t> writeMultipleAck(uint8_t address, uint16_t start, uint16_t count) {
    return withCrc({address, 0x10, static_cast<uint8_t>(start >> 8),
                    static_cast<uint8_t>(start & 0xFF), static_cast<uint8_t>(count >> 8),
                    static_cast<uint8_t>(count & 0xFF)});
}

std::vector<uint8_t> exceptionReply(uint8_t address, uint8_t function, uint8_t code) {
    // Setting the top bit of the function code marks an exception reply, so function 0x03 becomes
    // 0x83 ahead of the one-byte code.
    return withCrc({address, static_cast<uint8_t>(function | 0x80), code});
}

}  // namespace dz::test
