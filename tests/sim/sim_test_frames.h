#pragma once

// Requests as a master sends them and the pieces of replies the tests look at.
#include <cstdint>
#include <optional>
#include <vector>

#include "modbus/crc16.h"
#include "modbus/frames.h"

namespace dz::sim::test {

using Bytes = std::vector<uint8_t>;

inline Bytes readRequest(uint8_t address, uint16_t start, uint8_t count) {
    modbus::RequestBuilder b;
    b.buildReadHolding(address, start, count);
    return {b.frame().begin(), b.frame().end()};
}

inline Bytes writeRequest(uint8_t address, uint16_t reg, uint16_t value) {
    modbus::RequestBuilder b;
    b.buildWriteSingle(address, reg, value);
    return {b.frame().begin(), b.frame().end()};
}

inline Bytes writeManyRequest(uint8_t address, uint16_t start, const std::vector<uint16_t>& v) {
    modbus::RequestBuilder b;
    b.buildWriteMultiple(address, start, static_cast<uint8_t>(v.size()), v);
    return {b.frame().begin(), b.frame().end()};
}

// A frame of any function with its CRC, for requests the builder does not make.
inline Bytes rawFrame(Bytes body) {
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, body.data(), body.size());
    body.push_back(static_cast<uint8_t>(crc & 0xFF));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return body;
}

inline bool crcOk(const Bytes& frame) { return modbus::FrameCrcOk(frame.data(), frame.size()); }

// The register values of a good function-3 reply, or nothing when it is not one.
inline std::optional<std::vector<uint16_t>> readValues(const Bytes& reply) {
    if (reply.size() < 5 || reply[1] != 3 || reply.size() != size_t{reply[2]} + 5u ||
        !crcOk(reply)) {
        return std::nullopt;
    }
    std::vector<uint16_t> values;
    for (size_t i = 3; i + 1 < reply.size() - 2; i += 2) {
        values.push_back(static_cast<uint16_t>((reply[i] << 8) | reply[i + 1]));
    }
    return values;
}

// The exception code of a good exception reply, or 0.
inline uint8_t exceptionCode(const Bytes& reply) {
    if (reply.size() != 5 || (reply[1] & 0x80) == 0 || !crcOk(reply)) return 0;
    return reply[2];
}

}  // namespace dz::sim::test
