/*
 * Turns the bytes of a request's failed attempts into phrases a technician can act on: what came
 * back and what to check. WhatCame looks in each attempt for a frame of the request's function
 * that runs, CRC sound, to the very end; senders other than the asked address and bytes skipped
 * ahead of such frames are gathered in sets. Each finding becomes a clause, and the clauses are
 * joined.
 */
#include "modbus/reply_diagnosis.h"

#include <algorithm>
#include <optional>
#include <set>

#include "modbus/crc16.h"
#include "numbers/translation_mark.h"

namespace dz::device {

namespace {

constexpr uint8_t kExceptionBit = 0x80;
// An exception reply is the shortest frame a device sends.
constexpr size_t kShortestFrame = 5;

// A whole frame of this function (or its exception) at the end of the bytes, after `skipped`
// bytes that belong to no frame.
struct Found {
    size_t skipped = 0;
    uint8_t from = 0;
};

// Tries each start from the first byte on and returns the first whose function byte, with the
// exception bit cleared, matches and whose CRC holds over everything from there to the end, so a
// frame followed by stray bytes is not found. Example: 2 noise bytes, then a 7-byte reply, give
// skipped 2.
std::optional<Found> frameAtTheEnd(const std::vector<uint8_t>& bytes, uint8_t function) {
    for (size_t k = 0; k + kShortestFrame <= bytes.size(); ++k) {
        if ((bytes[k + 1] & ~kExceptionBit) != function) continue;
        if (modbus::FrameCrcOk(bytes.data() + k, bytes.size() - k)) return Found{k, bytes[k]};
    }
    return std::nullopt;
}

Phrase said(const char* pattern, std::vector<Phrase> parts = {}) {
    return PatternPhrase(kLineDoctorContext, pattern, std::move(parts));
}

Phrase number(size_t n) {
    return NumberPhrase(static_cast<int64_t>(n));
}

// "7", "7, 9": addresses as the line doctor lists them.
std::string addressList(const std::set<unsigned>& addresses) {
    std::string out;
    for (unsigned a : addresses) out += (out.empty() ? "" : ", ") + std::to_string(a);
    return out;
}

// "2 bytes", "1 to 3 bytes": how much noise came ahead of the replies.
Phrase noiseAmount(const std::set<size_t>& lengths) {
    // The set is ordered, so its first and last give the range: noise of 1 and 3 bytes reads "1 to
    // 3 bytes". The caller passes only a non-empty set.
    if (lengths.size() > 1)
        return said(DZ_TRANSLATE_NOOP("Line doctor", "%1 to %2 bytes"),
                    {number(*lengths.begin()), number(*lengths.rbegin())});
    const size_t n = *lengths.begin();
    return said(n == 1 ? DZ_TRANSLATE_NOOP("Line doctor", "%1 byte")
                       : DZ_TRANSLATE_NOOP("Line doctor", "%1 bytes"),
                {number(n)});
}

// One clause after another, as the line doctor lists what came and what to check.
Phrase joined(Phrase first, Phrase second, const char* pattern) {
    // With one clause empty the other stands alone; only both empty give an empty result.
    if (first.empty()) return second;
    if (second.empty()) return first;
    return said(pattern, {std::move(first), std::move(second)});
}

}  // namespace

WhatCameBack WhatCame(const std::vector<std::vector<uint8_t>>& replies, uint8_t address,
                      uint8_t function) {
    std::set<unsigned> others;
    std::set<size_t> noise;
    size_t noisy = 0;
    for (const auto& reply : replies) {
        const auto f = frameAtTheEnd(reply, function);
        if (!f) continue;
        // A frame from the asked address adds nothing here; only its noise, if any, is noted.
        if (f->from != address) others.insert(f->from);
        if (f->skipped > 0) {
            noise.insert(f->skipped);
            ++noisy;
        }
    }
    Phrase fromOthers;
    Phrase checkAddress;
    if (!others.empty()) {
        fromOthers =
            said(others.size() == 1 ? DZ_TRANSLATE_NOOP("Line doctor", "replies from address %1")
                                    : DZ_TRANSLATE_NOOP("Line doctor", "replies from addresses %1"),
                 {ValuePhrase(addressList(others))});
        checkAddress = said(DZ_TRANSLATE_NOOP(
            "Line doctor", "check the device's address and for another device at that address"));
    }
    Phrase noiseBefore;
    Phrase checkLine;
    if (!noise.empty()) {
        // Counted against every attempt, framed or not: with three attempts, one silent and two
        // noisy, the result reads "some replies".
        const bool each = noisy == replies.size();
        noiseBefore =
            said(each ? DZ_TRANSLATE_NOOP("Line doctor", "%1 of noise before each reply")
                      : DZ_TRANSLATE_NOOP("Line doctor", "%1 of noise before some replies"),
                 {noiseAmount(noise)});
        checkLine = said(DZ_TRANSLATE_NOOP(
            "Line doctor",
            "check the line's termination and for another device talking on the line"));
    }
    WhatCameBack came;
    came.whatSaid = joined(std::move(fromOthers), std::move(noiseBefore),
                           DZ_TRANSLATE_NOOP("Line doctor", "%1, %2"));
    came.hintSaid = joined(std::move(checkAddress), std::move(checkLine),
                           DZ_TRANSLATE_NOOP("Line doctor", "%1; %2"));
    came.what = EnglishText(came.whatSaid);
    came.hint = EnglishText(came.hintSaid);
    return came;
}

}  // namespace dz::device
