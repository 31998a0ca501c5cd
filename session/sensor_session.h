#pragma once

// Layer session/: one sensor over one link (a DeviceLink over the engine), and the finder's
// scan of a line. It asks registers by the sensor layer's meanings and hands back numbers
// with units and outcomes; it holds no controls, formats no text for a window and keeps no
// files. This header is its heart:
//
// One sensor over one link, with no window: who it is, its live values as numbers with units,
// its status bits, and how its link has fared. Several sessions may share one link (a bus of
// sensors on one port): each points the link at its own address before it asks, and nothing
// of one session's request is still on the line when its call returns.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "modbus/link_tap.h"
#include "session/commissioning.h"
#include "session/device_link.h"
#include "session/sensor_readings.h"

namespace dz::device {

// How the link to one sensor has fared since its session began.
struct LinkStatistics {
    uint64_t requests = 0;    // frames sent to it, first attempts and repeats
    // Transactions it answered: with values, an acknowledgement or a refusal (an exception
    // reply is the sensor's answer that it will not, not a fault of the link).
    uint64_t answered = 0;
    uint64_t failures = 0;    // transactions it did not answer in any attempt
    uint64_t noAnswers = 0;   // of those, the ones whose last attempt heard nothing
    uint64_t timeouts = 0;    // attempts that heard nothing
    uint64_t damaged = 0;     // replies with a bad CRC
    uint64_t exceptions = 0;  // exception replies
    // When it last answered anything (a value or a refusal), on the session's clock.
    std::optional<int64_t> lastAnswerMs;
};

class SensorSession final : private modbus::LinkListener {
  public:
    // Milliseconds that never jump; only differences and order matter.
    using Clock = std::function<int64_t()>;

    SensorSession(DeviceLink& link, int address, Clock clock);
    ~SensorSession() override;
    SensorSession(const SensorSession&) = delete;
    SensorSession& operator=(const SensorSession&) = delete;

    int address() const { return m_address; }

    // Serial number, firmware and family (with what the statistics probe or the OPTIONS
    // word add). A failure leaves the identity read before in place.
    Outcome identify();
    const std::optional<Identity>& identity() const { return m_identity; }

    // The live block this family has (readings, status, statistics) and the internal
    // temperature where the device has it; identifies the sensor first if that is still to
    // do. A failed poll leaves no values: nothing old passes for new.
    Outcome poll();
    // The register values of the last poll; empty until a poll succeeded, and after a failed one.
    const RegisterValues& values() const { return m_values; }
    // When the last poll's values came, on the session's clock.
    std::optional<int64_t> valuesAtMs() const { return m_valuesAtMs; }
    std::vector<SensorReading> readings() const;
    std::vector<StatusBitState> status() const;

    const LinkStatistics& statistics() const { return m_stats; }

  private:
    // Runs `step` with the link at this sensor's address, counting what the engine reports.
    Outcome onLine(const std::function<Outcome()>& step);
    void linkEvent(const modbus::LinkEvent& event) override;

    DeviceLink& m_link;
    int m_address;
    Clock m_clock;
    std::optional<Identity> m_identity;
    RegisterValues m_values;
    std::optional<int64_t> m_valuesAtMs;
    LinkStatistics m_stats;
    bool m_listening = false;
    // What the link learnt of this sensor's reply timing, kept across the turns of others.
    bool m_slowReplies = false;
};

}  // namespace dz::device
