#pragma once

// One sensor on one port, asked one request at a time and waited for: the transaction engine
// of the window (same three attempts, same counters) behind calls that return when the device
// has answered or the engine has given up. Waiting is a seam: real time in a program, ticks
// by hand in tests.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sensor/register_values.h"
#include "modbus/timer.h"
#include "modbus/transaction_engine.h"
#include "port/comm_port.h"

namespace dz::device {

// How the port is opened and which node is asked.
struct LineSettings {
    std::string port;
    uint32_t baud = 19200;
    uint16_t framing = 0;  // index into kSerialConfigItems; "SL comp" is 8N1 on the wire
    int address = 1;

    // "address 1 at 19200 8N1 on /dev/ttyUSB0"
    std::string describe() const;
};

// What went wrong, for the exit status and the message.
// Interrupted: the caller's stop condition held while a reply was awaited.
enum class Failure : uint8_t {
    None, Port, NoAnswer, Exception, BadReply, Verify, AddressTaken, Interrupted
};

struct Outcome {
    Failure failure = Failure::None;
    std::string message;  // what happened, where, and what to try next
    uint8_t exceptionCode = 0;
    explicit operator bool() const { return failure == Failure::None; }
};

class DeviceLink : public modbus::EngineClient, private modbus::LinkListener {
  public:
    // Runs the timers until `done` holds; false when it did not within `limitMs`.
    using Pump = std::function<bool(const std::function<bool()>& done, int limitMs)>;

    DeviceLink(serial::CommPort& port, Timer& rxTimer, Pump pump);
    // A link over an engine that someone else owns and has connected (the window's): every
    // request goes through that engine, so its one-at-a-time rule and counters hold. The
    // owner hands this link the engine's callbacks while it lends it.
    DeviceLink(serial::CommPort& port, modbus::TransactionEngine& engine, Pump pump);
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Opens the port exclusively with the settings; the message says who holds it.
    Outcome open(const LineSettings& line);
    void close();
    // A request waited for ends early, as Failure::Interrupted, once `stop` holds (a signal
    // to end the program): checked whenever the pump looks at the transaction.
    void stopWhen(std::function<bool()> stop) { m_stop = std::move(stop); }
    // Takes the settings of a port that is already open at them, without reopening it.
    void attach(const LineSettings& line);
    const LineSettings& line() const { return m_line; }

    Outcome read(uint16_t start, uint8_t count, std::vector<uint16_t>& values);
    Outcome writeSingle(uint16_t reg, uint16_t value);
    Outcome writeMultiple(uint16_t start, std::span<const uint16_t> values);

    // Every register value read since the last clear, by register.
    RegisterValues& values() { return m_values; }

    // The statistics probe is an answer either way: an exception 2 to the probe's read
    // (kStatsProbeBlock) counts as "no statistics" instead of a failure while this is set.
    void expectProbe(bool on) { m_probe = on; }
    std::optional<bool> probeAnswered() const { return m_probeAnswered; }

    // The sensor's reply delay the link waits for until it reads or writes the sensor's own
    // (kSerialDelayRegister); see TransactionEngine::ReplyWaitMs.
    void setReplyDelayMs(int ms) { m_engine.ReplyDelayMs = ms; }
    // The sensor's delay is not known: wait as for the longest until it shows a fast answer.
    void assumeSlowReplies() { m_engine.assumeSlowReplies(); }
    // Per-device knowledge for owners that share one link among several sensors.
    bool slowReplies() const { return m_engine.slowReplies(); }
    void setSlowReplies(bool slow) { m_engine.setSlowReplies(slow); }
    // Attempts each transaction gets from now on (1..3; see TransactionEngine::AttemptLimit).
    void setAttemptLimit(int attempts) { m_engine.AttemptLimit = std::clamp(attempts, 1, 3); }
    // A network relay's delay that the port's own measurement does not see.
    void setLinkDelayMs(int ms) { m_engine.LinkDelayMs = ms; }
    // What the engine does with an adapter's echo of each request.
    void setEcho(modbus::EchoMode mode) { m_engine.Echo = mode; }

    // Receive tick, for whoever owns the timer.
    void TimerRXTimer() { m_engine.TimerRXTimer(); }
    const modbus::TransactionEngine& engine() const { return m_engine; }
    // Where the engine reports every frame and verdict of this link's requests.
    modbus::LinkTap& tap() { return m_engine.tap; }

    // EngineClient
    void DecodeRegister(uint16_t reg, uint16_t value) override;
    void SingleWriteAcknowledged(uint16_t reg) override;
    bool ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count, uint8_t code) override;

  private:
    Outcome transact(const std::string& what);
    Outcome failed(const std::string& what);
    // Failure::Interrupted when the stop condition holds: no request starts after it.
    std::optional<Outcome> stoppedBefore(const std::string& what) const;
    // LinkListener: keeps the bytes of the failed attempts for the message.
    void linkEvent(const modbus::LinkEvent& event) override;
    void applyLineToPort();

    serial::CommPort& m_port;
    std::optional<modbus::TransactionEngine> m_ownEngine;
    modbus::TransactionEngine& m_engine;
    Pump m_pump;
    LineSettings m_line;
    RegisterValues m_values;
    std::vector<uint16_t>* m_reading = nullptr;
    bool m_probe = false;
    std::optional<bool> m_probeAnswered;
    std::function<bool()> m_stop;
    std::vector<std::vector<uint8_t>> m_failedReplies;
};

}  // namespace dz::device
