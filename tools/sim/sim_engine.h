#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/sim/sim_device.h"
#include "tools/sim/sim_faults.h"
#include "tools/sim/sim_frames.h"
#include "tools/sim/sim_wire.h"

namespace dz::sim {

// What a device with these settings puts on the wire ("SL comp" is 8N1 there).
WireSettings wireFor(const LineSettings& line);

// "19200 8N1".
std::string wireText(const WireSettings& wire);

// Whether a device listening with `device` understands a master using `port`. A pseudo-
// terminal keeps the speed, the stop bits and the odd-parity flag but drops the parity
// enable flag, so even parity and no parity cannot be told apart there and count as equal.
bool wireMatches(const WireSettings& device, const WireSettings& port);

// The request/reply loop between the master's bytes and the device: frames the bytes, checks
// the line settings the master uses, lets the fault injector intervene, and schedules the
// reply. Half duplex like the real device: while a reply is still going out, requests wait.
class Engine {
public:
    using Sink = std::function<void(const std::string&)>;
    using PortSettings = std::function<std::optional<WireSettings>()>;

    // `log` receives the traffic (may be empty); `notice` what the user must see.
    Engine(Device& device, FaultInjector& faults, PortSettings portSettings, Sink log,
           Sink notice);

    // `nowUs`, where the caller's clock has it, times a reply held back for the line's time
    // to the microsecond.
    void receive(std::span<const uint8_t> bytes, int64_t nowMs, int64_t nowUs = -1);

    // Handles the complete requests that wait, while no reply is being sent.
    void service(int64_t nowMs);

    // The reply bytes due by `nowMs`, in order; empty when none.
    Bytes takeDue(int64_t nowMs) { return takeDueAt(nowMs * 1000); }
    // The same by the microsecond `nowUs`.
    Bytes takeDueAt(int64_t nowUs);

    // When `service` or `takeDue` must run again without new input, or -1.
    int64_t nextDeadline() const;
    // The same in microseconds.
    int64_t nextDeadlineUs() const;

    // One line of counters and the active faults, for the console and the exit summary.
    std::string statusLine(int64_t nowMs) const;

    // Runs a console line ("fault drop=3", "fault clear", "get 0x8004 8", "status", "help",
    // "quit"); returns
    // the answer for standard output and sets `quit` on "quit".
    std::string command(std::string_view line, int64_t nowMs, bool& quit);

    // A request coming in or a reply still to go out.
    bool busy() const { return !m_out.empty() || !m_assembler.empty(); }

    uint64_t requests() const { return m_requests; }
    uint64_t replies() const { return m_replies; }
    uint64_t mismatched() const { return m_mismatched; }

private:
    // "registers 0x8004=1 0x8005=1": the values a read would return now ("none" where it
    // would get exception 2), for "get REG [COUNT]".
    std::string registersText(std::istream& in) const;
    void handleFrame(const Bytes& frame, int64_t nowMs);
    void log(const std::string& text) const {
        if (m_log) m_log(text);
    }

    Device& m_device;
    FaultInjector& m_faults;
    PortSettings m_portSettings;
    Sink m_log;
    Sink m_notice;
    RequestAssembler m_assembler;
    std::deque<Chunk> m_out;
    int64_t m_receivedUs = -1;  // the microsecond the last bytes came, where known

    uint64_t m_frames = 0;
    uint64_t m_requests = 0;
    uint64_t m_replies = 0;
    uint64_t m_foreign = 0;
    uint64_t m_mismatched = 0;
    uint64_t m_rebooting = 0;
    uint64_t m_loggedCrcErrors = 0;
    uint64_t m_loggedFragments = 0;
    std::string m_lastNotice;
    int64_t m_lastNoticeMs = 0;
};

}  // namespace dz::sim
