#pragma once

// The one reading of a reply that every part of the tool shares: the engine judges its
// attempts by it, and the finder, the traffic lines and the logs take words out of replies by
// it, so a sensor the finder lists is one the link can talk to.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dz::modbus {

// What a request expects back.
struct ReplyExpectation {
    uint8_t address = 0;
    uint8_t function = 0;
    uint8_t count = 0;                    // registers asked for or written
    std::span<const uint8_t> request;     // the request as sent: a write's acknowledgement repeats it
};

// A normal reply's length: a read's 5 bytes plus two per register; a write's acknowledgement 8.
size_t NormalReplyLength(uint8_t function, uint8_t count);

enum class ReplyVerdict : uint8_t {
    Incomplete,    // no whole reply of this request yet: keep collecting
    Answer,        // the answer, whole and sound
    Exception,     // this node's exception reply
    CrcError,      // a reply's length, damaged
    OtherNode,     // a sound frame from another node or of another function
    EarlierWrite,  // an acknowledgement that repeats another write than this one
};

// The bytes collected since the request went out, judged as a whole: a reply is accepted
// only when it is exactly what was read, from its first byte on. Bytes ahead of it (noise,
// another node's tail) leave it Incomplete, as the engine then waits for its time-out.
ReplyVerdict JudgeReply(std::span<const uint8_t> bytes, const ReplyExpectation& expected);

// The registers a read's reply holds: those its byte count announces, that were asked for,
// and whose two bytes arrived ahead of the CRC.
std::vector<uint16_t> ReplyWords(std::span<const uint8_t> bytes, uint8_t count);

// A whole reply of this request (an answer or this node's exception, CRC sound) that stands
// among bytes belonging to no frame, before or after it: the bytes judged as a whole do not
// give it, so the engine counts such a reply as failed. Nothing when the bytes hold none, or
// hold nothing else.
struct NoisyReply {
    size_t offset = 0;
    std::span<const uint8_t> frame;
};
std::optional<NoisyReply> ReplyAmongNoise(std::span<const uint8_t> bytes,
                                          const ReplyExpectation& expected);

}  // namespace dz::modbus
