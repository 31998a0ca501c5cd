#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dz::modbus {

inline constexpr uint8_t kFnReadHolding = 3;
inline constexpr uint8_t kFnWriteSingle = 6;
inline constexpr uint8_t kFnWriteMultiple = 16;
inline constexpr size_t kExceptionReplyLength = 5;

// The last request built, kept whole because a retry re-sends it byte for byte.
// Each build overwrites it from byte 0 and records what its normal reply looks like.
struct RequestBuilder {
    std::array<uint8_t, 256> RequestFrame{};
    size_t RequestLength = 0;
    size_t ExpectedReplyLength = 0;

    // Function 3: 8 bytes; reply 2 x count + 5 bytes.
    void buildReadHolding(uint8_t address, uint16_t start, uint8_t count);
    // Function 6: 8 bytes; the reply echoes the request (8 bytes).
    void buildWriteSingle(uint8_t address, uint16_t reg, uint16_t value);
    // Function 16: 9 + 2 x count bytes; reply 8 bytes. Values beyond `values.size()` are
    // sent as 0 so a short span can never read past its end.
    void buildWriteMultiple(uint8_t address, uint16_t start, uint8_t count,
                            std::span<const uint16_t> values);

    std::span<const uint8_t> frame() const { return {RequestFrame.data(), RequestLength}; }

private:
    void appendCrc(size_t bodyLength);
};

}  // namespace dz::modbus
