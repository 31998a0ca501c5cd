// The traffic monitor's plain words for frames and engine events. A request is read from its
// own bytes; a reply in the light of the request it answers, since a reply alone does not say
// which registers it holds.
#include "records/link_lines.h"

#include <cstdio>

#include "modbus/exception_names.h"
#include "modbus/frames.h"
#include "modbus/reply_parser.h"
#include "numbers/translation_mark.h"

namespace dz::device {

namespace {

using modbus::LinkEvent;
using modbus::LinkEventKind;
using Phrases = std::vector<LinkPhrase>;

// The context the patterns here are marked with.
constexpr char kTraffic[] = "Traffic";

// Text shown as it stands, not translated.
LinkPhrase value(std::string text) {
    return ValuePhrase(std::move(text));
}

LinkPhrase number(size_t n) {
    return NumberPhrase(static_cast<int64_t>(n));
}

LinkPhrase phrase(const char* pattern, Phrases parts = {}) {
    return PatternPhrase(kTraffic, pattern, std::move(parts));
}

// Only the low 16 bits count: 0x10100 gives "0x0100".
std::string hex4(unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", value & 0xFFFFu);
    return buf;
}

// The singular pattern is for exactly one; zero takes the plural.
LinkPhrase registers(unsigned n) {
    return phrase(n == 1 ? DZ_TRANSLATE_NOOP("Traffic", "%1 register")
                         : DZ_TRANSLATE_NOOP("Traffic", "%1 registers"),
                  {number(n)});
}

// Big-endian, as in Modbus frames: bytes 0x01 0x00 give 0x0100, that is 256. The caller makes sure
// at + 1 is in range.
unsigned word(std::span<const uint8_t> b, size_t at) {
    return static_cast<unsigned>(b[at] << 8 | b[at + 1]);
}

Phrases attemptParts(const LinkEvent& e) {
    return {number(static_cast<size_t>(e.attempt)), number(static_cast<size_t>(e.maxAttempts))};
}

// "0x0100", or "0x0100 irradiance" where the register table names it: the table's own key,
// the same in every language.
LinkPhrase registerText(unsigned reg, const Features* features) {
    // Without features the register is shown as bare hex.
    std::string text = hex4(reg);
    if (features) {
        const std::string name = RegisterName(static_cast<uint16_t>(reg), *features);
        if (!name.empty()) text += " " + name;
    }
    return value(std::move(text));
}

// Address byte, function byte, then the start register in bytes 2-3 and a count or value in bytes
// 4-5; the size check keeps word(b, 4) in range. For a single write the second word is the value,
// so it is shown as a number. Bytes 05 03 01 00 00 03 read as "read 0x0100 ..., 3 registers".
Phrases describeRequest(const LinkEvent& e, const Features* f) {
    const auto b = e.bytes;
    Phrases text;
    if (b.size() >= 6 && b[1] == modbus::kFnReadHolding)
        text.push_back(phrase(DZ_TRANSLATE_NOOP("Traffic", "read %1, %2"),
                              {registerText(word(b, 2), f), registers(word(b, 4))}));
    else if (b.size() >= 6 && b[1] == modbus::kFnWriteSingle)
        text.push_back(phrase(DZ_TRANSLATE_NOOP("Traffic", "write %1 := %2"),
                              {registerText(word(b, 2), f), number(word(b, 4))}));
    else if (b.size() >= 6 && b[1] == modbus::kFnWriteMultiple)
        text.push_back(phrase(DZ_TRANSLATE_NOOP("Traffic", "write %1, %2"),
                              {registerText(word(b, 2), f), registers(word(b, 4))}));
    else
        text.push_back(
            phrase(DZ_TRANSLATE_NOOP("Traffic", "request, %1 bytes"), {number(b.size())}));
    // A first try adds nothing; only retries say which attempt they are.
    if (e.attempt > 1)
        text.push_back(phrase(DZ_TRANSLATE_NOOP("Traffic", ", attempt %1 of %2"), attemptParts(e)));
    return text;
}

// The request an event belongs to, from what the engine kept of it ("read 0x0100 irradiance,
// 3 registers"); no pattern where it kept none.
LinkPhrase requestText(const modbus::LinkRequest& r, const Features* f) {
    // Built from what the engine kept, not from bytes; the default empty LinkPhrase has no
    // pattern, which the time-out case tests for.
    switch (r.function) {
        case modbus::kFnReadHolding:
            return phrase(DZ_TRANSLATE_NOOP("Traffic", "read %1, %2"),
                          {registerText(r.start, f), registers(r.count)});
        case modbus::kFnWriteSingle:
            return phrase(DZ_TRANSLATE_NOOP("Traffic", "write %1"), {registerText(r.start, f)});
        case modbus::kFnWriteMultiple:
            return phrase(DZ_TRANSLATE_NOOP("Traffic", "write %1, %2"),
                          {registerText(r.start, f), registers(r.count)});
        default:
            return {};
    }
}

LinkPhrase describeReply(const LinkEvent& e) {
    const auto b = e.bytes;
    // An exception reply has the high bit of its function byte set, and byte 2 holds the exception
    // code.
    if (b.size() == modbus::kExceptionReplyLength && (b[1] & 0x80) != 0)
        return phrase(DZ_TRANSLATE_NOOP("Traffic", "exception reply %1"), {number(b[2])});
    // The expected length comes from the request's function and count; replies shorter or longer
    // are told with both counts, so the switch below reads bytes only from a reply of the expected
    // length.
    const size_t expected = modbus::NormalReplyLength(e.request.function, e.request.count);
    if (b.size() < expected)
        return phrase(DZ_TRANSLATE_NOOP("Traffic", "incomplete reply, %1 of %2 bytes"),
                      {number(b.size()), number(expected)});
    if (b.size() > expected)
        return phrase(DZ_TRANSLATE_NOOP("Traffic", "%1 bytes, %2 expected"),
                      {number(b.size()), number(expected)});
    switch (b[1]) {
        case modbus::kFnReadHolding:
            // Byte 2 is the byte count, two per register: 6 gives "3 registers".
            return phrase(DZ_TRANSLATE_NOOP("Traffic", "reply, %1"), {registers(b[2] / 2u)});
        case modbus::kFnWriteSingle:
            return phrase(DZ_TRANSLATE_NOOP("Traffic", "written %1 := %2"),
                          {value(hex4(word(b, 2))), number(word(b, 4))});
        case modbus::kFnWriteMultiple:
            return phrase(DZ_TRANSLATE_NOOP("Traffic", "written %1, %2"),
                          {value(hex4(word(b, 2))), registers(word(b, 4))});
        default:
            // A function this code does not name is shown by its number.
            return phrase(DZ_TRANSLATE_NOOP("Traffic", "reply, function %1"), {number(b[1])});
    }
}

// The event's meaning, and whether it is among the errors.
Phrases describeEvent(const LinkEvent& e, const Features* features, bool& error) {
    // Starts as an error; only sent frames, echoes, final replies and accepted exceptions clear
    // it, so time-outs, CRC errors, wrong addresses, stale replies, port reopens and watchdog
    // disconnects all count as errors.
    error = true;
    switch (e.kind) {
        case LinkEventKind::Sent:
            error = false;
            return describeRequest(e, features);
        case LinkEventKind::Received: {
            Phrases text{describeReply(e)};
            // Not taken for an echo: the adapter's echo may be dropped only whole.
            if (e.partialEcho)
                text.push_back(phrase(DZ_TRANSLATE_NOOP(
                    "Traffic", "; begins with the request less its first byte (a partial echo)")));
            // The bytes of an attempt that failed.
            error = !e.final;
            return text;
        }
        case LinkEventKind::Echo:
            error = false;
            return {phrase(
                e.exactEcho
                    ? DZ_TRANSLATE_NOOP("Traffic", "echo of the request")
                    : DZ_TRANSLATE_NOOP("Traffic", "echo of the request (not an exact copy)"))};
        case LinkEventKind::Timeout: {
            // Shown among errors only, the line must say what went unanswered.
            LinkPhrase request = requestText(e.request, features);
            // Without a known request only the attempt numbers are given.
            if (!request.pattern)
                return {phrase(DZ_TRANSLATE_NOOP("Traffic", "time-out, attempt %1 of %2"),
                               attemptParts(e))};
            // The request becomes %3, after the two attempt numbers.
            Phrases parts = attemptParts(e);
            parts.push_back(std::move(request));
            return {phrase(DZ_TRANSLATE_NOOP("Traffic", "time-out, attempt %1 of %2: %3"),
                           std::move(parts))};
        }
        case LinkEventKind::CrcError:
            return {phrase(DZ_TRANSLATE_NOOP("Traffic", "CRC error"))};
        case LinkEventKind::WrongAddress:
            return {phrase(DZ_TRANSLATE_NOOP("Traffic", "wrong address %1"), {number(e.address)})};
        case LinkEventKind::StaleReply:
            return {
                phrase(DZ_TRANSLATE_NOOP("Traffic", "late reply to an earlier request, ignored"))};
        case LinkEventKind::Exception: {
            // The exception's own name goes in as a nested phrase, so it is translated with the
            // rest.
            Phrases text{phrase(DZ_TRANSLATE_NOOP("Traffic", "exception %1: %2"),
                                {number(e.code), phrase(modbus::ExceptionName(e.code))})};
            // The statistics probe's refusal is the device's answer, not a failure.
            if (e.accepted)
                text.push_back(phrase(DZ_TRANSLATE_NOOP("Traffic", ", taken as the answer")));
            error = !e.accepted;
            return text;
        }
        case LinkEventKind::PortReopened:
            return {phrase(e.reopened ? DZ_TRANSLATE_NOOP("Traffic", "port reopened")
                                      : DZ_TRANSLATE_NOOP(
                                            "Traffic", "port reopened: failed, the port is shut"))};
        case LinkEventKind::WatchdogDisconnect:
            return {phrase(DZ_TRANSLATE_NOOP("Traffic", "watchdog: disconnected"))};
    }
    // Reached only for a kind not listed above, and then the meaning is empty.
    return {};
}

}  // namespace

// Two upper-case hex digits per byte, separated by spaces: 0A FF 01 gives "0A FF 01"; no bytes
// give an empty string.
std::string HexBytes(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (uint8_t byte : bytes) {
        if (!out.empty()) out += ' ';
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    return out;
}

// Readings are looked up first, then settings that apply to these features, so a reading name wins
// where both tables name a register; empty when neither does.
std::string RegisterName(uint16_t reg, const Features& features) {
    if (const ReadingMeaning* m = readingAt(reg, features)) return m->key;
    for (const SettingMeaning& s : settingMeanings())
        if (s.reg == reg && s.applies(features)) return s.key;
    return {};
}

// Only sent, received and echo events carry a direction and hex bytes; the rest keep the line's
// defaults. The English text is made from the same phrases as the meaning.
LinkLine DescribeLinkEvent(const LinkEvent& e, const Features* features) {
    LinkLine line;
    line.timeMs = e.timeMs;
    switch (e.kind) {
        case LinkEventKind::Sent:
            line.direction = LineDirection::Out;
            line.hex = HexBytes(e.bytes);
            break;
        case LinkEventKind::Received:
        case LinkEventKind::Echo:
            line.direction = LineDirection::In;
            line.hex = HexBytes(e.bytes);
            break;
        default:
            break;
    }
    line.meaning = describeEvent(e, features, line.error);
    line.text = EnglishText(line.meaning);
    return line;
}

}  // namespace dz::device
