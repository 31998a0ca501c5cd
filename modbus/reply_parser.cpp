/*
 * Reads reply bytes against the request that awaits them. JudgeReply tests the five-byte exception
 * shape first, then the normal length, CRC, sender and function, and for writes the repeated
 * request. ReplyWords takes a read's registers out. ReplyAmongNoise slides both lengths across the
 * bytes to find a sound reply standing among others.
 */
#include "modbus/reply_parser.h"

#include <algorithm>

#include "modbus/crc16.h"
#include "modbus/frames.h"

namespace dz::modbus {

namespace {

constexpr uint8_t kExceptionBit = 0x80;
constexpr size_t kHeader = 3;
constexpr size_t kCrc = 2;
// The part of a write's acknowledgement that repeats its request: register or start, then
// value or count.
constexpr size_t kEchoFirst = 2;
constexpr size_t kEchoLength = 4;

bool looksLikeException(std::span<const uint8_t> b) {
    return b.size() == kExceptionReplyLength && (b[1] & kExceptionBit) != 0;
}

bool repeatsRequest(std::span<const uint8_t> b, const ReplyExpectation& e) {
    // Only writes are checked. A reply reaches this check only at its full 8 bytes, so bytes 2 to
    // 5 exist.
    if (e.function != kFnWriteSingle && e.function != kFnWriteMultiple) return true;
    if (e.request.size() < kEchoFirst + kEchoLength) return false;
    return std::equal(b.begin() + kEchoFirst, b.begin() + kEchoFirst + kEchoLength,
                      e.request.begin() + kEchoFirst);
}

}  // namespace

size_t NormalReplyLength(uint8_t function, uint8_t count) {
    // Example: a read of 10 registers expects 5 + 20 = 25 bytes; function 6 or 16 gives 8.
    return function == kFnReadHolding ? kExceptionReplyLength + 2u * count : 8u;
}

ReplyVerdict JudgeReply(std::span<const uint8_t> b, const ReplyExpectation& e) {
    if (looksLikeException(b)) {
        // Noise, or another node's exception: not a verdict on this request.
        if (!FrameCrcOk(b.data(), b.size()) || b[0] != e.address) return ReplyVerdict::Incomplete;
        return ReplyVerdict::Exception;
    }
    if (b.size() != NormalReplyLength(e.function, e.count)) return ReplyVerdict::Incomplete;
    if (!FrameCrcOk(b.data(), b.size())) return ReplyVerdict::CrcError;
    if (b[0] != e.address || b[1] != e.function) return ReplyVerdict::OtherNode;
    if (!repeatsRequest(b, e)) return ReplyVerdict::EarlierWrite;
    return ReplyVerdict::Answer;
}

std::vector<uint16_t> ReplyWords(std::span<const uint8_t> b, uint8_t count) {
    if (b.size() < kHeader + kCrc) return {};
    // The announced byte count is rounded up, so 5 bytes announce 3 words. The smallest of
    // announced, asked and arrived bounds the loop, so a wrong count never reads past the bytes;
    // each word is high byte first.
    const size_t announced = (size_t{b[2]} + 1) / 2;
    const size_t there = (b.size() - kHeader - kCrc) / 2;
    const size_t n = std::min({announced, size_t{count}, there});
    std::vector<uint16_t> words;
    words.reserve(n);
    for (size_t k = 0; k < n; ++k)
        words.push_back(static_cast<uint16_t>(b[kHeader + 2 * k] << 8 | b[kHeader + 2 * k + 1]));
    return words;
}

std::optional<NoisyReply> ReplyAmongNoise(std::span<const uint8_t> b,
                                          const ReplyExpectation& e) {
    const size_t lengths[] = {kExceptionReplyLength, NormalReplyLength(e.function, e.count)};
    for (size_t at = 0; at + kExceptionReplyLength <= b.size(); ++at) {
        for (const size_t length : lengths) {
            // The span that is the whole input is skipped, as a reply here must stand among other
            // bytes; at each offset the exception length is tried first.
            if (at + length > b.size() || (at == 0 && length == b.size())) continue;
            const auto frame = b.subspan(at, length);
            const auto verdict = JudgeReply(frame, e);
            if (verdict == ReplyVerdict::Answer || verdict == ReplyVerdict::Exception)
                return NoisyReply{at, frame};
        }
    }
    return std::nullopt;
}

}  // namespace dz::modbus
