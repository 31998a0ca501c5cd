/*
 * Parses the fault switches typed at the console and applies them to the requests and replies the
 * engine handles. `apply` edits the `FaultSettings` held by the injector. The engine calls
 * `swallows` for each request addressed to the device, `injectedException` before the device
 * handles it, and `shape` on each reply. `shape` drops, readdresses, corrupts, pads, resamples,
 * inverts, delays and splits the reply in that order. The drop and CRC sequences and the garbage
 * generator state persist between replies, `FaultCounts` records how often each fault fired, and
 * `describe` writes the settings back in switch syntax.
 */
#include "tools/sim/sim_faults.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace dz::sim {

// Lists every switch with its value range for the console user.
const char* const kFaultHelp =
    "  drop=N           every Nth reply is not sent\n"
    "  badcrc=N         every Nth reply carries a wrong CRC\n"
    "  exception=REG:CODE\n"
    "                   a request touching register REG gets exception CODE (1..255)\n"
    "                   and is not carried out; CODE 0 removes the rule\n"
    "  split=CHUNK:MS   replies go out in pieces of CHUNK bytes, MS ms apart\n"
    "  wrongaddr        replies carry the next node address (a valid frame, wrong node)\n"
    "  garbage=N        N stray bytes precede each reply\n"
    "  delay=MS         each reply leaves MS ms later (on top of register 0x8007)\n"
    "  slow=MS          each reply leaves MS ms after the request, in place of register\n"
    "                   0x8007 and delay= (120..140 is near the tool's time-out)\n"
    "  silent=S         no reply at all for the next S seconds (up to 3 decimals,\n"
    "                   e.g. silent=0.25)\n"
    "  echo=MODE        the line hands the master's bytes back to it, as a 2-wire\n"
    "                   adapter does: full, skip1 (each frame's first byte lost) or off\n"
    "  noise=N          about N random bytes a second (1..10000) reach the master while\n"
    "                   the line is quiet: never within 20 ms of a request or a reply,\n"
    "                   nor while a reply is due; the sensors do not hear them\n"
    "  invert           every reply goes out bit-inverted (each byte XOR 0xFF), as with\n"
    "                   the A and B wires swapped\n"
    "  uart=BAUD        the sensor answers at BAUD (300..1000000) whatever the line runs\n"
    "                   at: the master receives what its UART makes of the bits\n"
    "  wire             each reply comes as late as a real line would carry the request\n"
    "                   and the reply at its bitrate (to the millisecond, rounded up)\n"
    "  clear            all faults off (the counts stay)\n"
    "  A value of 0 switches a fault off. Numbers are decimal or 0x-prefixed hex.\n";

// The 0x/0X prefix counts only when something follows it, so "0x" alone is read as decimal and
// fails at 'x'. ("0x1F", 255) gives 31; ("300", 255) gives nullopt.
std::optional<uint64_t> parseUnsigned(std::string_view text, uint64_t max) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    // `from_chars` rejects signs, leading spaces and overflow; the end check rejects trailing text
    // such as "12ms".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc{} || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

namespace {

// "A:B" with both parts numbers.
bool parsePair(std::string_view text, uint64_t maxA, uint64_t maxB, uint64_t& a, uint64_t& b) {
    // Splits at the first colon, so "3:4:5" fails because "4:5" is not a number.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const auto first = parseUnsigned(text.substr(0, colon), maxA);
    const auto second = parseUnsigned(text.substr(colon + 1), maxB);
    if (!first || !second) return false;
    a = *first;
    b = *second;
    return true;
}

// Seconds with at most three decimals ("2", "0.25") as milliseconds, at most `maxSeconds`.
std::optional<int64_t> parseMillis(std::string_view text, uint64_t maxSeconds) {
    const size_t dot = text.find('.');
    const auto whole = parseUnsigned(text.substr(0, dot), maxSeconds);
    // Hex is accepted only for whole seconds: "0x10" is 16 s, "0x1.5" is rejected.
    const bool hex = text.size() > 1 && (text[1] == 'x' || text[1] == 'X');
    if (!whole || (dot != std::string_view::npos && hex)) return std::nullopt;
    int64_t ms = static_cast<int64_t>(*whole) * 1000;
    if (dot == std::string_view::npos) return ms;
    const std::string_view decimals = text.substr(dot + 1);
    // For "0.25" the whole part is 0 and the digits add 2 × 100 + 5 × 10 = 250 ms; "1.5" gives
    // 1500; "1." and "1.2345" are rejected.
    if (decimals.empty() || decimals.size() > 3) return std::nullopt;
    int64_t scale = 100;
    for (char c : decimals) {
        if (c < '0' || c > '9') return std::nullopt;
        ms += (c - '0') * scale;
        scale /= 10;
    }
    // The limit is checked again after the decimals, so 86400.5 fails although its whole part
    // passes.
    if (ms > static_cast<int64_t>(maxSeconds) * 1000) return std::nullopt;
    return ms;
}

// "5", "0.25": milliseconds as seconds without trailing zeros.
std::string secondsText(int64_t ms) {
    std::string text = std::to_string(ms / 1000);
    // Decimals are added only for a remainder, whose nonzero digit stops the stripping before the
    // dot: 250 becomes "0.250", then "0.25"; 10000 stays "10".
    if (const int64_t rest = ms % 1000) {
        char decimals[8];
        std::snprintf(decimals, sizeof decimals, ".%03d", static_cast<int>(rest));
        text += decimals;
        while (text.back() == '0') text.pop_back();
    }
    return text;
}

}  // namespace

std::string FaultSettings::describe(int64_t nowMs) const {
    std::string text;
    // Items are joined by single spaces; an empty result becomes "none" at the end.
    auto add = [&](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
    if (dropEvery) add("drop=" + std::to_string(dropEvery));
    if (badCrcEvery) add("badcrc=" + std::to_string(badCrcEvery));
    // One item per register rule, with the register as four hex digits, e.g. "exception=0x8004:2".
    for (const auto& [reg, code] : exceptions) {
        char regText[8];
        std::snprintf(regText, sizeof regText, "0x%04X", reg);
        add("exception=" + std::string(regText) + ":" + std::to_string(code));
    }
    if (splitChunk) add("split=" + std::to_string(splitChunk) + ":" + std::to_string(splitGapMs));
    if (wrongAddress) add("wrongaddr");
    if (garbageBytes) add("garbage=" + std::to_string(garbageBytes));
    if (delayMs) add("delay=" + std::to_string(delayMs));
    if (slowMs) add("slow=" + std::to_string(slowMs));
    if (invert) add("invert");
    if (wire) add("wire");
    if (uartBaud) add("uart=" + std::to_string(uartBaud));
    // Silence is shown only while its deadline lies ahead, as the time still left.
    if (silentUntilMs > nowMs) add("silent=" + secondsText(silentUntilMs - nowMs));
    if (echo == Echo::Full) add("echo=full");
    if (echo == Echo::SkipFirst) add("echo=skip1");
    if (noisePerSecond) add("noise=" + std::to_string(noisePerSecond));
    return text.empty() ? "none" : text;
}

std::string FaultCounts::describe() const {
    return "dropped=" + std::to_string(dropped) + " badcrc=" + std::to_string(corrupted) +
           " exceptions=" + std::to_string(exceptions) + " split=" + std::to_string(split) +
           " wrongaddr=" + std::to_string(wrongAddress) + " garbage=" + std::to_string(garbage) +
           " delayed=" + std::to_string(delayed) + " silenced=" + std::to_string(silenced) +
           " inverted=" + std::to_string(inverted) + " resampled=" + std::to_string(resampled) +
           " noise-bytes=" + std::to_string(noiseBytes);
}

std::string FaultInjector::apply(std::string_view spec, int64_t nowMs) {
    // The name runs up to the first '='; without one, `hasValue` is false and the value is empty.
    const size_t eq = spec.find('=');
    const std::string_view name = spec.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? "" : spec.substr(eq + 1);
    const bool hasValue = eq != std::string_view::npos;
    auto bad = [&](const char* expected) {
        return "bad fault '" + std::string(spec) + "': expected " + expected;
    };
    // Without '=' this yields nullopt, so a bare "drop" is rejected.
    auto number = [&](uint64_t max) { return hasValue ? parseUnsigned(value, max) : std::nullopt; };
    FaultSettings& s = m_settings;

    // The flag switches match only in bare form; "wrongaddr=1" reaches the unknown-fault answer.
    if (name == "clear" && !hasValue) {
        s = FaultSettings{};
    } else if (name == "echo") {
        if (value == "full")
            s.echo = FaultSettings::Echo::Full;
        else if (value == "skip1")
            s.echo = FaultSettings::Echo::SkipFirst;
        else if (value == "off" || value == "0")
            s.echo = FaultSettings::Echo::Off;
        else
            return bad("full, skip1 or off");
    } else if (name == "wrongaddr" && !hasValue) {
        s.wrongAddress = true;
    } else if (name == "invert" && !hasValue) {
        s.invert = true;
    } else if (name == "wire" && !hasValue) {
        s.wire = true;
    } else if (name == "drop" || name == "badcrc") {
        // Restarting the sequence makes the count run from this command: after drop=3 the third
        // reply shaped is dropped, because `shape` increments before testing.
        const auto n = number(1000000);
        if (!n) return bad("N, a number of replies (0 switches it off)");
        (name == "drop" ? s.dropEvery : s.badCrcEvery) = static_cast<uint32_t>(*n);
        (name == "drop" ? m_dropSeq : m_crcSeq) = 0;
    } else if (name == "garbage") {
        const auto n = number(200);
        if (!n) return bad("N, a number of bytes from 0 to 200");
        s.garbageBytes = static_cast<uint32_t>(*n);
    } else if (name == "delay") {
        const auto n = number(60000);
        if (!n) return bad("MS, milliseconds from 0 to 60000");
        s.delayMs = static_cast<uint32_t>(*n);
    } else if (name == "slow") {
        const auto n = number(60000);
        if (!n) return bad("MS, milliseconds from 0 to 60000");
        s.slowMs = static_cast<uint32_t>(*n);
    } else if (name == "uart") {
        const auto n = number(1000000);
        // 0 switches resampling off; 1..299 are rejected.
        if (!n || (*n != 0 && *n < 300)) return bad("BAUD, a bitrate from 300 to 1000000");
        s.uartBaud = static_cast<uint32_t>(*n);
    } else if (name == "noise") {
        const auto n = number(10000);
        if (!n) return bad("N, bytes a second from 0 to 10000");
        s.noisePerSecond = static_cast<uint32_t>(*n);
    } else if (name == "silent") {
        const auto ms = hasValue ? parseMillis(value, 86400) : std::nullopt;
        if (!ms) return bad("S, seconds from 0 to 86400, e.g. 5 or 0.25");
        // Stored as an absolute deadline; silent=0 sets it to now, so `swallows` returns false
        // from then on.
        s.silentUntilMs = nowMs + *ms;
    } else if (name == "split") {
        uint64_t chunk = 0, gap = 0;
        if (!hasValue || !parsePair(value, 255, 10000, chunk, gap)) {
            return bad("CHUNK:MS, bytes per piece (0 off) and milliseconds between pieces");
        }
        s.splitChunk = static_cast<uint32_t>(chunk);
        s.splitGapMs = static_cast<uint32_t>(gap);
    } else if (name == "exception") {
        uint64_t reg = 0, code = 0;
        if (!hasValue || !parsePair(value, 0xFFFF, 255, reg, code)) {
            return bad("REG:CODE, a register and an exception code (0 removes the rule)");
        }
        if (code == 0) {
            // Rules are keyed by register: a new code replaces the old one, and code 0 removes the
            // rule.
            s.exceptions.erase(static_cast<uint16_t>(reg));
        } else {
            s.exceptions[static_cast<uint16_t>(reg)] = static_cast<uint8_t>(code);
        }
    } else {
        return "unknown fault '" + std::string(spec) +
               "' (drop, badcrc, exception, split, wrongaddr, garbage, delay, slow, silent, echo, "
               "noise, invert, uart, wire, clear)";
    }
    // An empty string means success; `Engine::command` treats any other text as an error.
    return {};
}

bool FaultInjector::swallows(int64_t nowMs) {
    // Each swallowed request is counted as silenced.
    if (nowMs >= m_settings.silentUntilMs) return false;
    ++m_counts.silenced;
    return true;
}

std::optional<uint8_t> FaultInjector::injectedException(std::span<const uint8_t> request) {
    // A request under 8 bytes cannot hold function, start, count or value and CRC, so it never
    // gets an injected exception.
    if (m_settings.exceptions.empty() || request.size() < 8) return std::nullopt;
    const uint8_t fn = request[1];
    // Only Modbus functions 3, 6 and 16 (read holding, write single, write multiple registers);
    // for 6, bytes 4–5 hold the value, hence a count of 1.
    if (fn != 3 && fn != 6 && fn != 16) return std::nullopt;
    const uint32_t start = (uint32_t{request[2]} << 8) | request[3];
    const uint32_t count = fn == 6 ? 1 : (uint32_t{request[4]} << 8) | request[5];
    for (const auto& [reg, code] : m_settings.exceptions) {
        // A read of 8 registers from 0x8000 covers 0x8000..0x8007, so a rule on 0x8004 fires; the
        // first matching rule in the container's order wins.
        if (reg >= start && reg < start + count) {
            ++m_counts.exceptions;
            return code;
        }
    }
    return std::nullopt;
}

std::vector<Chunk> FaultInjector::shape(Bytes reply, int64_t nowMs, uint32_t deviceDelayMs,
                                        const WireSettings& line) {
    const FaultSettings& s = m_settings;
    // Both sequences advance for every reply that reaches `shape`, dropped ones included.
    ++m_dropSeq;
    ++m_crcSeq;
    if (s.dropEvery && m_dropSeq % s.dropEvery == 0) {
        ++m_counts.dropped;
        return {};
    }
    if (s.wrongAddress && reply.size() >= 3) {
        // Next node address, wrapping after 247: 5 becomes 6, 247 becomes 1; the CRC is recomputed
        // so the frame stays valid.
        reply[0] = static_cast<uint8_t>(reply[0] % 247 + 1);
        reply.resize(reply.size() - 2);
        appendCrc(reply);
        ++m_counts.wrongAddress;
    }
    // Runs after the address rewrite, so the recomputed CRC does not undo the corruption.
    if (s.badCrcEvery && m_crcSeq % s.badCrcEvery == 0 && reply.size() >= 2) {
        reply[reply.size() - 2] ^= 0x5A;
        ++m_counts.corrupted;
    }
    if (s.garbageBytes) {
        Bytes noise(s.garbageBytes);
        for (auto& b : noise) {
            // A linear congruential step whose top byte is used; the state persists, so each reply
            // gets different garbage.
            m_noise = m_noise * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(m_noise >> 24);
        }
        // Garbage is added before resampling and inversion, so both faults alter it as well.
        reply.insert(reply.begin(), noise.begin(), noise.end());
        ++m_counts.garbage;
    }
    // What the master's UART makes of the reply, then of the wires it comes on.
    if (s.uartBaud) {
        reply = asSeenAt(reply, s.uartBaud, line);
        ++m_counts.resampled;
    }
    if (s.invert) {
        for (auto& b : reply) b = static_cast<uint8_t>(~b);
        ++m_counts.inverted;
    }
    if (s.delayMs || s.slowMs) ++m_counts.delayed;
    // `slow` replaces both the device delay (which the engine may have raised by the line time)
    // and `delay`: device delay 5 with delay=10 gives now+15, slow=130 gives now+130.
    int64_t at = nowMs + (s.slowMs ? s.slowMs : deviceDelayMs + s.delayMs);

    std::vector<Chunk> chunks;
    // A reply no longer than CHUNK goes out whole and is not counted as split.
    if (!s.splitChunk || reply.size() <= s.splitChunk) {
        chunks.push_back({at, std::move(reply)});
        return chunks;
    }
    ++m_counts.split;
    // An 8-byte reply with split=3:20 leaves as 3, 3 and 2 bytes at at, at+20 and at+40.
    for (size_t i = 0; i < reply.size(); i += s.splitChunk) {
        const size_t end = std::min(reply.size(), i + s.splitChunk);
        chunks.push_back({at, Bytes(reply.begin() + static_cast<ptrdiff_t>(i),
                                    reply.begin() + static_cast<ptrdiff_t>(end))});
        at += s.splitGapMs;
    }
    return chunks;
}

}  // namespace dz::sim
