// The traffic monitor's plain words for frames and engine events. A request is read from its
// own bytes; a reply in the light of the request it answers, since a reply alone does not say
// which registers it holds.
#include "records/link_lines.h"

#include <cstdio>

#include "modbus/exception_names.h"
#include "modbus/reply_parser.h"
#include "modbus/frames.h"

namespace dz::device {

namespace {

using modbus::LinkEvent;
using modbus::LinkEventKind;

std::string hex4(unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", value & 0xFFFFu);
    return buf;
}

std::string registers(unsigned n) {
    return std::to_string(n) + (n == 1 ? " register" : " registers");
}

unsigned word(std::span<const uint8_t> b, size_t at) {
    return static_cast<unsigned>(b[at] << 8 | b[at + 1]);
}

std::string attemptText(const LinkEvent& e) {
    return "attempt " + std::to_string(e.attempt) + " of " + std::to_string(e.maxAttempts);
}

// "0x0100", or "0x0100 irradiance" where the register table names it.
std::string registerText(unsigned reg, const Features* features) {
    std::string text = hex4(reg);
    if (features) {
        const std::string name = RegisterName(static_cast<uint16_t>(reg), *features);
        if (!name.empty()) text += " " + name;
    }
    return text;
}

std::string describeRequest(const LinkEvent& e, const Features* f) {
    const auto b = e.bytes;
    std::string text;
    if (b.size() >= 6 && b[1] == modbus::kFnReadHolding)
        text = "read " + registerText(word(b, 2), f) + ", " + registers(word(b, 4));
    else if (b.size() >= 6 && b[1] == modbus::kFnWriteSingle)
        text = "write " + registerText(word(b, 2), f) + " := " + std::to_string(word(b, 4));
    else if (b.size() >= 6 && b[1] == modbus::kFnWriteMultiple)
        text = "write " + registerText(word(b, 2), f) + ", " + registers(word(b, 4));
    else
        text = "request, " + std::to_string(b.size()) + " bytes";
    if (e.attempt > 1) text += ", " + attemptText(e);
    return text;
}

// The request an event belongs to, from what the engine kept of it ("read 0x0100 irradiance,
// 3 registers"); empty where it kept none.
std::string requestText(const modbus::LinkRequest& r, const Features* f) {
    switch (r.function) {
        case modbus::kFnReadHolding:
            return "read " + registerText(r.start, f) + ", " + registers(r.count);
        case modbus::kFnWriteSingle:
            return "write " + registerText(r.start, f);
        case modbus::kFnWriteMultiple:
            return "write " + registerText(r.start, f) + ", " + registers(r.count);
        default:
            return {};
    }
}

std::string describeReply(const LinkEvent& e) {
    const auto b = e.bytes;
    if (b.size() == modbus::kExceptionReplyLength && (b[1] & 0x80) != 0)
        return "exception reply " + std::to_string(b[2]);
    const size_t expected = modbus::NormalReplyLength(e.request.function, e.request.count);
    if (b.size() < expected)
        return "incomplete reply, " + std::to_string(b.size()) + " of " + std::to_string(expected) +
               " bytes";
    if (b.size() > expected)
        return std::to_string(b.size()) + " bytes, " + std::to_string(expected) + " expected";
    switch (b[1]) {
        case modbus::kFnReadHolding:
            return "reply, " + registers(b[2] / 2u);
        case modbus::kFnWriteSingle:
            return "written " + hex4(word(b, 2)) + " := " + std::to_string(word(b, 4));
        case modbus::kFnWriteMultiple:
            return "written " + hex4(word(b, 2)) + ", " + registers(word(b, 4));
        default:
            return "reply, function " + std::to_string(b[1]);
    }
}

}  // namespace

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

std::string RegisterName(uint16_t reg, const Features& features) {
    if (const ReadingMeaning* m = readingAt(reg, features)) return m->key;
    for (const SettingMeaning& s : settingMeanings())
        if (s.reg == reg && s.applies(features)) return s.key;
    return {};
}

LinkLine DescribeLinkEvent(const LinkEvent& e, const Features* features) {
    LinkLine line;
    line.timeMs = e.timeMs;
    switch (e.kind) {
        case LinkEventKind::Sent:
            line.direction = LineDirection::Out;
            line.hex = HexBytes(e.bytes);
            line.text = describeRequest(e, features);
            break;
        case LinkEventKind::Received:
            line.direction = LineDirection::In;
            line.hex = HexBytes(e.bytes);
            line.text = describeReply(e);
            // Not taken for an echo: the adapter's echo may be dropped only whole.
            if (e.partialEcho) line.text += "; begins with the request less its first byte (a partial echo)";
            // The bytes of an attempt that failed.
            line.error = !e.final;
            break;
        case LinkEventKind::Echo:
            line.direction = LineDirection::In;
            line.hex = HexBytes(e.bytes);
            line.text = e.exactEcho ? "echo of the request" : "echo of the request (not an exact copy)";
            break;
        case LinkEventKind::Timeout: {
            line.text = "time-out, " + attemptText(e);
            // Shown among errors only, the line must say what went unanswered.
            const std::string request = requestText(e.request, features);
            if (!request.empty()) line.text += ": " + request;
            line.error = true;
            break;
        }
        case LinkEventKind::CrcError:
            line.text = "CRC error";
            line.error = true;
            break;
        case LinkEventKind::WrongAddress:
            line.text = "wrong address " + std::to_string(e.address);
            line.error = true;
            break;
        case LinkEventKind::StaleReply:
            line.text = "late reply to an earlier request, ignored";
            line.error = true;
            break;
        case LinkEventKind::Exception:
            line.text = "exception " + std::to_string(e.code) + ": " + modbus::ExceptionName(e.code);
            // The statistics probe's refusal is the device's answer, not a failure.
            if (e.accepted) line.text += ", taken as the answer";
            line.error = !e.accepted;
            break;
        case LinkEventKind::PortReopened:
            line.text = e.reopened ? "port reopened" : "port reopened: failed, the port is shut";
            line.error = true;
            break;
        case LinkEventKind::WatchdogDisconnect:
            line.text = "watchdog: disconnected";
            line.error = true;
            break;
    }
    return line;
}

}  // namespace dz::device
