/*
 * Runs one Modbus transaction at a time on a TransactionEngine and turns how it ended into an
 * Outcome. Each read or write checks for a stop, starts the request on the engine, and transact
 * pumps the caller's loop until the engine is idle, a stop comes or the limit passes; failed then
 * tells the kind of failure. The engine calls back DecodeRegister, SingleWriteAcknowledged and
 * ExceptionAnswers, through which the link collects read values, answers the statistics probe and
 * keeps m_line and the port in step with an address or line setting the device acknowledged. The
 * engine is either built by the link or lent to it.
 */
#include "session/device_link.h"

#include <algorithm>

#include "port/line_settings.h"
#include "sensor/poll_plan.h"
#include "sensor/register_meanings.h"
#include "modbus/reply_diagnosis.h"
#include "modbus/exception_names.h"
#include "port/open_refusals.h"

namespace dz::device {

namespace {

// Long enough for three attempts with their silences and a reopen in between; a transaction
// still open after it means the timers stopped running.
constexpr int kTransactionLimitMs = 5000;
// The Modbus exception code for an illegal data address, the probe's refusal.
constexpr uint8_t kIllegalDataAddress = 2;

}  // namespace

std::string LineSettings::describe() const {
    return "address " + std::to_string(address) + " at " + std::to_string(baud) + " " +
           framingOfIndex(framing) + " on " + port;
}

// The engine is built inside the link's own optional with the link as its callback target, and
// m_engine refers to it.
DeviceLink::DeviceLink(serial::CommPort& port, Timer& rxTimer, Pump pump)
    : m_port(port),
      m_ownEngine(std::in_place, port, rxTimer, *this),
      m_engine(*m_ownEngine),
      m_pump(std::move(pump)) {}

DeviceLink::DeviceLink(serial::CommPort& port, modbus::TransactionEngine& engine, Pump pump)
    : m_port(port), m_engine(engine), m_pump(std::move(pump)) {}

// Only the address changes; the port is not touched, so another address on the same line can be
// asked without reopening.
void DeviceLink::attach(const LineSettings& line) {
    m_line = line;
    m_engine.NodeAddress = m_engine.NewNodeAddress = m_line.address;
}

void DeviceLink::applyLineToPort() {
    m_port.setPort(m_line.port);
    m_port.setBaudRate(m_line.baud);
    const Framing f = wireFraming(m_line.framing);
    m_port.setParity(parityOf(f));
    m_port.setStopBits(stopBitsOf(f));
    m_engine.NodeAddress = m_engine.NewNodeAddress = m_line.address;
}

Outcome DeviceLink::open(const LineSettings& line) {
    // Closing first lets the new port name and settings take effect on the open.
    if (m_port.Connected()) m_port.CloseConnection();
    m_line = line;
    applyLineToPort();
    // Both the open's result and the connected state must hold.
    if (m_port.OpenConnection() && m_port.Connected()) return {};
    const std::string why = m_port.LastError();
    // A refused permission names the port and the way to the right; the advice below is for
    // the other failures.
    if (serial::isNoPermission(why)) return {Failure::Port, why};
    // Closing other programs helps only where one holds the port.
    const bool held = why.find("in use") != std::string::npos;
    return {Failure::Port, "cannot open " + line.port + (why.empty() ? "" : ": " + why) +
                               "; check the port name (dazaderi-cli ports lists them)" +
                               (held || why.empty() ? " and close any other program using it"
                                                    : "")};
}

void DeviceLink::close() {
    // Receiving stops and the port is purged before closing so no half-received reply is left
    // behind.
    m_engine.stopReceiving();
    m_port.PurgeCommPort(serial::kPurgeAll);
    if (m_port.Connected()) m_port.CloseConnection();
}

Outcome DeviceLink::transact(const std::string& what) {
    // The failed replies of one transaction only; the tap lets linkEvent collect them while it
    // runs.
    m_failedReplies.clear();
    m_engine.tap.add(*this);
    const bool ended = m_pump(
        [this] { return !m_engine.BusBusy() || (m_stop && m_stop()); }, kTransactionLimitMs);
    m_engine.tap.remove(*this);
    // Success needs the pump to have ended on its own, the bus free and the engine idle; a port
    // closed by then is still a Port failure.
    if (ended && !m_engine.BusBusy() && m_engine.TxState == modbus::TxIdle) {
        if (!m_port.Connected())
            return {Failure::Port, "the port closed after " + what + " (" + m_line.describe() +
                                       "): " + m_port.LastError()};
        return {};
    }
    return failed(what);
}

Outcome DeviceLink::failed(const std::string& what) {
    const std::string where = m_line.describe();
    // A stop is recognised only while a reply is still awaited; the checks below go from a lost
    // port to an exception, damaged replies, bad CRCs and plain silence.
    if (m_engine.BusBusy()) {
        m_engine.stopReceiving();
        if (m_stop && m_stop())
            return {Failure::Interrupted, "stopped while waiting for the reply to " + what +
                                              " from " + where};
    }
    // The engine reopens a silent port before its later attempts; a port it could not open
    // again has gone from the system (an adapter pulled, a pseudo-terminal whose other end
    // closed), which no wiring check will bring back.
    if (!m_port.Connected()) {
        const std::string why = m_port.LastError();
        return {Failure::Port, "the port " + m_line.port + " went away during " + what +
                                   (why.empty() ? "" : " (" + why + ")") +
                                   "; check that the adapter is plugged in, then start again"};
    }
    if (m_engine.TxState == modbus::TxNak) {
        // In a Modbus exception reply the third byte is the exception code.
        const uint8_t code = m_engine.ReplyBuffer[2];
        Outcome o{Failure::Exception, "the device refused " + what + " with exception " +
                                          std::to_string(code) + " (" +
                                          modbus::ExceptionName(code) + ") at " + where +
                                          "; the register or value may not exist on this device"};
        o.exceptionCode = code;
        return o;
    }
    // The kept replies are judged against the address asked and the request's function code.
    const WhatCameBack came = WhatCame(m_failedReplies, static_cast<uint8_t>(m_line.address),
                                       m_engine.request.RequestFrame[1]);
    if (!came.what.empty())
        return {Failure::BadReply,
                "no good reply to " + what + " from " + where + ": " + came.what + "; " + came.hint};
    if (m_engine.TxState == modbus::TxCrcError)
        return {Failure::BadReply, "only damaged replies (bad CRC) to " + what + " from " + where +
                                       " after 3 attempts; check the framing (parity, stop "
                                       "bits) and the wiring"};
    return {Failure::NoAnswer, "no answer to " + what + " from " + where +
                                   " after 3 attempts; check the wiring and the line settings"};
}

void DeviceLink::linkEvent(const modbus::LinkEvent& event) {
    // Enough attempts to see a pattern; a reply from another node is sent again without
    // counting, so their number is bounded here rather than by the engine.
    constexpr size_t kKept = 16;
    if (event.kind == modbus::LinkEventKind::Received && !event.accepted &&
        !event.bytes.empty() && m_failedReplies.size() < kKept)
        m_failedReplies.emplace_back(event.bytes.begin(), event.bytes.end());
}

std::optional<Outcome> DeviceLink::stoppedBefore(const std::string& what) const {
    if (!m_stop || !m_stop()) return std::nullopt;
    return Outcome{Failure::Interrupted, "stopped before " + what + " to " + m_line.describe()};
}

Outcome DeviceLink::read(uint16_t start, uint8_t count, std::vector<uint16_t>& values) {
    values.clear();
    char what[48];
    // Start 0x0010 with count 3 reads "a read of 0x0010..0x0012".
    std::snprintf(what, sizeof what, "a read of 0x%04X..0x%04X", start, start + count - 1);
    if (auto stopped = stoppedBefore(what)) return *stopped;
    // DecodeRegister appends to values while m_reading points at them.
    m_reading = &values;
    m_engine.ReadHoldingRegisters(start, count);
    Outcome o = transact(what);
    m_reading = nullptr;
    // A reply with fewer registers than asked is a BadReply, so callers may index every asked
    // position.
    if (o && values.size() != count)
        return {Failure::BadReply,
                std::string("a short reply to ") + what + " from " + m_line.describe()};
    return o;
}

Outcome DeviceLink::writeSingle(uint16_t reg, uint16_t value) {
    char what[48];
    std::snprintf(what, sizeof what, "a write of %u to 0x%04X", value, reg);
    if (auto stopped = stoppedBefore(what)) return *stopped;
    // A new reply delay may already hold for the acknowledgement: wait for the longer one.
    if (reg == kSerialDelayRegister)
        m_engine.ReplyDelayMs = std::max<int>(m_engine.ReplyDelayMs, value);
    m_engine.WriteSingleRegister(reg, value);
    return transact(what);
}

Outcome DeviceLink::writeMultiple(uint16_t start, std::span<const uint16_t> values) {
    char what[48];
    std::snprintf(what, sizeof what, "a write of 0x%04X..0x%04X", start,
                  static_cast<unsigned>(start + values.size() - 1));
    if (auto stopped = stoppedBefore(what)) return *stopped;
    // With start two below kSerialDelayRegister, delayAt is 2; a start above it never writes the
    // delay.
    const size_t delayAt = kSerialDelayRegister - start;
    const bool writesDelay = start <= kSerialDelayRegister && delayAt < values.size();
    if (writesDelay) m_engine.ReplyDelayMs = std::max<int>(m_engine.ReplyDelayMs, values[delayAt]);
    m_engine.WriteMultipleRegisters(start, static_cast<uint8_t>(values.size()), values);
    Outcome o = transact(what);
    // After success the reply delay is the written one, even when shorter.
    if (o && writesDelay) m_engine.ReplyDelayMs = values[delayAt];
    return o;
}

void DeviceLink::DecodeRegister(uint16_t reg, uint16_t value) {
    // Every register read is recorded, and a read delay sets the engine's reply delay.
    m_values[reg] = value;
    if (reg == kSerialDelayRegister) m_engine.ReplyDelayMs = value;
    if (m_reading) m_reading->push_back(value);
    // The probe counts as answered yes only when its last register came.
    if (m_probe && reg == kStatsProbeBlock.last()) m_probeAnswered = true;
}

void DeviceLink::SingleWriteAcknowledged(uint16_t reg) {
    const auto& frame = m_engine.request.RequestFrame;
    // In a single write request the value lies in bytes 4 and 5, high byte first.
    const uint16_t value = static_cast<uint16_t>(frame[4] << 8 | frame[5]);
    if (reg == kNodeAddressRegister) {
        // Acknowledged from the old address; the device listens at the new one from now on.
        m_line.address = value;
        m_engine.NodeAddress = m_engine.NewNodeAddress = value;
    } else if (reg == kSerialDelayRegister) {
        m_engine.ReplyDelayMs = value;
    } else if (reg == kBitrateRegister || reg == kSerialConfigRegister) {
        // Answered at the old settings; the device listens at the new ones from now on.
        if (reg == kBitrateRegister && bitrateAt(value) != 0)
            m_line.baud = bitrateAt(value);
        if (reg == kSerialConfigRegister) m_line.framing = value;
        // The port is reopened at the new bitrate or framing so the next request reaches the
        // device.
        m_port.CloseConnection();
        applyLineToPort();
        m_port.OpenConnection();
    }
}

bool DeviceLink::ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count, uint8_t code) {
    // Only the probe read refused with exception 2 is taken as an answer (probe answered no); any
    // other exception returns false.
    if (!m_probe || function != modbus::kFnReadHolding ||
        RegisterBlock{start, count} != kStatsProbeBlock || code != kIllegalDataAddress)
        return false;
    m_probeAnswered = false;
    return true;
}

}  // namespace dz::device
