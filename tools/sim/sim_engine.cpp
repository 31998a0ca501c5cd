/*
 * Turns a device's line settings into wire parameters and runs the simulated sensor's side of each
 * transaction. Bytes from the master enter the request assembler through `receive`. `service`
 * pulls complete frames only while the outgoing queue is empty and hands each to `handleFrame`.
 * That method filters by node address, port settings, reboot state and silence, then asks the
 * fault injector or the device for a reply and queues it as timed chunks. The caller drains due
 * bytes with `takeDue`/`takeDueAt` and waits until `nextDeadline`/`nextDeadlineUs`, while
 * `command` runs console lines against the same injector and device.
 */
#include "tools/sim/sim_engine.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace dz::sim {

namespace {

// The same complaint is repeated at most this often while a master keeps polling.
constexpr int64_t kNoticeRepeatMs = 2000;

// Returned for "help" and appended to the error for an unknown command.
const char* const kCommandHelp =
    "commands: fault SPEC... | fault clear | get REG [COUNT] | status | help | quit";

}  // namespace

WireSettings wireFor(const LineSettings& line) {
    WireSettings w;
    // An out-of-range bitrate index falls back to table entry 1 instead of reading past
    // `kBitrates`.
    w.baud = kBitrates[line.bitrateIndex < kBitrates.size() ? line.bitrateIndex : 1];
    // Framing 1 and 2 set even and odd parity, 3 sets a second stop bit; any other index keeps the
    // `WireSettings` defaults.
    switch (line.framingIndex) {
        case 1:
            w.parity = 'E';
            break;
        case 2:
            w.parity = 'O';
            break;
        case 3:
            w.stopBits = 2;
            break;
        default:  // 0 8N1; 4 "SL comp" is 8N1 on the wire
            break;
    }
    return w;
}

std::string wireText(const WireSettings& wire) {
    // Data bits are always written as 8, between the baud rate and the parity letter, then the
    // stop-bit count.
    return std::to_string(wire.baud) + " 8" + wire.parity + std::to_string(wire.stopBits);
}

bool wireMatches(const WireSettings& device, const WireSettings& port) {
    if (device.baud != port.baud || device.stopBits != port.stopBits) return false;
    // Only odd parity is told apart: a device expecting 'E' and a port reporting 'N' match, while
    // 'O' against either does not.
    return (device.parity == 'O') == (port.parity == 'O');
}

Engine::Engine(Device& device, FaultInjector& faults, PortSettings portSettings, Sink log,
               Sink notice)
    : m_device(device),
      m_faults(faults),
      m_portSettings(std::move(portSettings)),
      m_log(std::move(log)),
      m_notice(std::move(notice)) {}

void Engine::receive(std::span<const uint8_t> bytes, int64_t nowMs, int64_t nowUs) {
    m_assembler.push(bytes, nowMs);
    // Only non-empty input moves `m_receivedUs`, so an empty call does not shift the reference
    // `handleFrame` uses for line timing.
    if (!bytes.empty()) m_receivedUs = nowUs;
}

void Engine::service(int64_t nowMs) {
    // Frames are taken only while no reply is queued; a request arriving during a reply stays in
    // the assembler until `takeDueAt` has emptied `m_out`.
    while (m_out.empty()) {
        auto frame = m_assembler.next(nowMs);
        // Comparing with the last logged value gives one log line per change, however many errors
        // it covers.
        if (m_assembler.crcErrors() != m_loggedCrcErrors) {
            m_loggedCrcErrors = m_assembler.crcErrors();
            log("bad CRC: bytes dropped up to the next gap");
        }
        if (m_assembler.fragments() != m_loggedFragments) {
            m_loggedFragments = m_assembler.fragments();
            log("incomplete frame dropped");
        }
        // The counter checks run before this break, so errors found on a call that yields no frame
        // are still logged.
        if (!frame) break;
        handleFrame(*frame, nowMs);
    }
}

void Engine::handleFrame(const Bytes& frame, int64_t nowMs) {
    ++m_frames;
    log("RX " + hexText(frame));
    const uint8_t address = m_device.address();
    // The address test comes first, so frames for other nodes count as foreign and never raise the
    // mismatch notice.
    if (frame[0] != address) {
        ++m_foreign;
        log("   not for node " + std::to_string(address) + ", ignored");
        return;
    }
    const WireSettings expected = wireFor(m_device.line());
    // An empty callback or one returning nullopt skips the check, and the device answers whatever
    // the port uses.
    if (const auto port = m_portSettings ? m_portSettings() : std::nullopt;
        port && !wireMatches(expected, *port)) {
        ++m_mismatched;
        const std::string text = "line settings mismatch: device expects " +
                                 wireText(expected) + ", port is " + wireText(*port) +
                                 " \u2014 not answering";
        // The same text repeats only after `kNoticeRepeatMs`; a new text goes out at once. A
        // notice at 1000 ms is suppressed at 2500 ms and shown again at 3000 ms.
        if (m_notice && (text != m_lastNotice || nowMs - m_lastNoticeMs >= kNoticeRepeatMs)) {
            m_notice(text);
            m_lastNotice = text;
            m_lastNoticeMs = nowMs;
        }
        return;
    }
    // Reboot and silence are checked before `m_requests` is incremented, so such frames are not
    // counted as requests.
    if (m_device.rebooting()) {
        ++m_rebooting;
        log("   restarting, no answer");
        return;
    }
    if (m_faults.swallows(nowMs)) {
        log("   fault silent: no answer");
        return;
    }
    ++m_requests;
    // The device's own reply delay in milliseconds; an unreadable register counts as 0.
    const uint16_t deviceDelay = m_device.readRegister(kRegReplyDelay).value_or(0);
    Bytes reply;
    // An injected exception replaces the device's handling, so the request is not carried out; the
    // request's function code goes into the exception reply.
    if (const auto code = m_faults.injectedException(frame)) {
        reply = exceptionReply(address, frame[1], *code);
        log("   fault exception " + std::to_string(*code));
    } else {
        reply = m_device.handle(frame).reply;
    }
    // The master's UART is set as the sensor's line is: the sensor answers no other.
    // A pty carries bytes at once; a real line takes the request's and the reply's time.
    const uint32_t wireMs =
        m_faults.settings().wire ? wireTimeMs(frame.size() + reply.size(), expected) : 0;
    const size_t replyBytes = reply.size();
    // Device delay and line time enter `shape` together as its device delay, so a `slow` fault
    // replaces both.
    auto chunks = m_faults.shape(std::move(reply), nowMs, deviceDelay + wireMs, expected);
    if (chunks.empty()) {
        log("   fault drop: reply not sent");
        return;
    }
    // A whole reply held for the line's time goes out when a real line would have carried it,
    // counted from the request's last byte to the microsecond; the millisecond clock would add
    // up to a millisecond to every transaction. A request that waited for an earlier reply to
    // go out counts from now. Other faults' delays are kept.
    if (wireMs > 0 && chunks.size() == 1 && m_receivedUs >= 0) {
        // `heldMs` is what faults added beyond device delay and line time. With now 1000, device
        // delay 5, delay=10, wireMs 3: atMs 1018, heldMs 10; with `m_receivedUs` 999600, `fromUs`
        // is 1000000, and a line time of 2300 µs gives atUs 1017300.
        const int64_t heldMs = chunks.front().atMs - nowMs - deviceDelay - wireMs;
        const int64_t fromUs = std::max(m_receivedUs, nowMs * 1000);
        chunks.front().atUs = fromUs + (int64_t{deviceDelay} + heldMs) * 1000 +
                              static_cast<int64_t>(wireTimeUs(frame.size() + replyBytes, expected));
        // Rounded up so a caller on the millisecond clock never sends before `atUs`: 1017300 gives
        // 1018.
        chunks.front().atMs = (chunks.front().atUs + 999) / 1000;
    }
    ++m_replies;
    for (auto& c : chunks) m_out.push_back(std::move(c));
}

Bytes Engine::takeDueAt(int64_t nowUs) {
    Bytes due;
    // Stops at the first chunk not yet due, so pieces leave in queue order and are concatenated.
    while (!m_out.empty() && m_out.front().dueUs() <= nowUs) {
        log("TX " + hexText(m_out.front().bytes));
        due.insert(due.end(), m_out.front().bytes.begin(), m_out.front().bytes.end());
        m_out.pop_front();
    }
    return due;
}

int64_t Engine::nextDeadlineUs() const {
    // The assembler's deadline is in milliseconds and negative when there is none; only a real one
    // is scaled, so -1 stays -1.
    int64_t next = m_assembler.gapDeadline();
    if (next >= 0) next *= 1000;
    // Only the front chunk is checked: chunks are queued only into an empty `m_out`, and `shape`
    // gives each piece a time no earlier than the one before.
    if (!m_out.empty() && (next < 0 || m_out.front().dueUs() < next)) next = m_out.front().dueUs();
    return next;
}

int64_t Engine::nextDeadline() const {
    int64_t next = m_assembler.gapDeadline();
    if (!m_out.empty() && (next < 0 || m_out.front().atMs < next)) next = m_out.front().atMs;
    return next;
}

std::string Engine::statusLine(int64_t nowMs) const {
    std::string lineText = wireText(wireFor(m_device.line()));
    std::replace(lineText.begin(), lineText.end(), ' ', '-');  // one token: "19200-8N1"
    std::ostringstream s;
    s << "family=" << m_device.family().name << " address=" << int{m_device.address()}
      << " line=" << lineText << " frames=" << m_frames
      << " requests=" << m_requests << " replies=" << m_replies << " foreign=" << m_foreign
      << " crc-errors=" << m_assembler.crcErrors() << " fragments=" << m_assembler.fragments()
      << " mismatched=" << m_mismatched << " rebooting=" << m_rebooting << " "
      << m_faults.counts().describe() << " active: " << m_faults.settings().describe(nowMs);
    return s.str();
}

std::string Engine::registersText(std::istream& in) const {
    std::string regText, countText = "1";
    in >> regText >> countText;
    const auto reg = parseUnsigned(regText, 0xFFFF);
    const auto count = parseUnsigned(countText, 125);
    // The range may end at 0xFFFF but not pass it: "get 0xFFFF 1" is accepted, "get 0xFFFF 2" is
    // not.
    if (!reg || !count || *count == 0 || *reg + *count > 0x10000) {
        return "error: get needs a register and a count from 1 to 125, e.g. 'get 0x8004 8'";
    }
    std::string text = "registers";
    // A 32-bit counter lets a range ending at 0xFFFF stop at 0x10000 instead of wrapping to 0.
    for (uint32_t r = static_cast<uint32_t>(*reg); r < *reg + *count; ++r) {
        char item[24];
        if (const auto v = m_device.readRegister(static_cast<uint16_t>(r))) {
            std::snprintf(item, sizeof item, " 0x%04X=%u", r, unsigned{*v});
        } else {
            std::snprintf(item, sizeof item, " 0x%04X=none", r);
        }
        text += item;
    }
    return text;
}

std::string Engine::command(std::string_view line, int64_t nowMs, bool& quit) {
    std::istringstream in{std::string(line)};
    std::string word;
    // A blank or all-space line yields an empty answer.
    if (!(in >> word)) return {};
    if (word == "status") return "status " + statusLine(nowMs);
    if (word == "help") return std::string(kCommandHelp);
    if (word == "quit" || word == "exit") {
        quit = true;
        return "bye";
    }
    if (word == "get") return registersText(in);
    if (word != "fault") {
        return "error: unknown command '" + word + "'; " + kCommandHelp;
    }
    // All switches of the line or none: they are tried on a copy first.
    FaultInjector trial = m_faults;
    std::string spec;
    bool any = false;
    while (in >> spec) {
        any = true;
        if (std::string error = trial.apply(spec, nowMs); !error.empty()) {
            return "error: " + error;
        }
    }
    if (!any) return "error: fault needs a switch, e.g. 'fault drop=3' or 'fault clear'";
    // Copies the trial into the caller's injector, together with any sequence resets `apply` made
    // on it.
    m_faults = trial;
    return "ok faults: " + m_faults.settings().describe(nowMs);
}

}  // namespace dz::sim
