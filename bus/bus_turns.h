#pragma once

// The bus layer: several sensors on one port, each a session of its own, sharing one link and
// its engine. They take the line strictly in turn; a turn begins only when the one before it
// has ended, answered or given up, so one request at most is ever on the line and no reply
// can be taken for another sensor's. A sensor that stops answering sits out a growing number
// of cycles, so a dead sensor costs the others one wait per pause, not three per cycle. This
// layer knows sessions and the link, never windows, files or text for people.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/sensor_session.h"

namespace dz::bus {

// What the bus knows of one sensor beyond its session: whether it answers, when it will be
// asked again, and whether the device at its address is the one expected there.
struct MemberState {
    // Turns in a row it did not answer; 0 while it answers.
    int silentTurns = 0;
    // Since when it has not answered (the first failed turn of the current silence).
    std::optional<int64_t> silentSinceMs;
    // The cycle from which it is asked again, and the moment after which it is asked again
    // whatever the cycles (a bus with short cycles still tries a dead sensor within the cap).
    uint64_t dueCycle = 0;
    int64_t dueAtMs = 0;
    // Turns since its identity was last read.
    uint64_t turnsSinceIdentity = 0;
    // What should answer at its address, from a bus file or the first identity read: a device
    // with another serial number is flagged, its readings still shown as what they are.
    std::optional<uint32_t> expectedSerial;
    std::string expectedFamily;  // familyName(); "" when any family will do
    // The serial number that answered where another was expected, until accepted.
    std::optional<uint32_t> foreignSerial;
    // The family that answered where another was expected.
    std::optional<std::string> foreignFamily;
    // Left out of the turns (its window has it, or the user paused it).
    bool held = false;
};

class BusTurns {
  public:
    // The longest pause of a sensor that does not answer.
    static constexpr int64_t kLongestPauseMs = 30000;
    // Identity is read again every this many turns, and after every silence: a sensor
    // exchanged at the same address shows itself.
    static constexpr uint64_t kIdentityEveryTurns = 60;

    BusTurns(device::DeviceLink& link, device::SensorSession::Clock clock);

    // Adds the sensor at `address` (1..247) to the end of the order; nothing for an address
    // outside that range or one the bus has already: two sessions at one address would take
    // each other's replies.
    device::SensorSession* add(int address);
    // Removes the sensor at position `i`; the others keep their order.
    void remove(size_t i);
    size_t size() const { return m_members.size(); }
    device::SensorSession& sensor(size_t i) { return *m_members.at(i).session; }
    const device::SensorSession& sensor(size_t i) const { return *m_members.at(i).session; }
    const MemberState& state(size_t i) const { return m_members.at(i).state; }
    // The position of the sensor at `address`.
    std::optional<size_t> find(int address) const;

    // What should answer at position `i`: a serial number (nothing: whatever answers first)
    // and a family name ("" for any).
    void expect(size_t i, std::optional<uint32_t> serial, std::string family);
    // Takes the device that answers now as the expected one and clears the flag.
    void acceptIdentity(size_t i);
    // Leaves a sensor out of the turns, or takes it back; one taken back is asked at once.
    void hold(size_t i, bool held);

    struct Turn {
        size_t sensor;  // its position in the order
        device::Outcome outcome;
    };
    // One turn for every sensor that is due, in order: its identity while it has none (and
    // now and then), then its live values. Ends the cycle.
    std::vector<Turn> cycle();
    uint64_t cycles() const { return m_cycle; }
    bool due(size_t i) const;

  private:
    struct Member {
        std::unique_ptr<device::SensorSession> session;
        MemberState state;
    };
    Turn turn(size_t i);
    bool identityDue(const Member& m) const;
    device::Outcome identify(Member& m);
    void compareIdentity(Member& m);
    void answered(Member& m);
    void silent(Member& m);

    device::DeviceLink& m_link;
    device::SensorSession::Clock m_clock;
    std::vector<Member> m_members;
    uint64_t m_cycle = 0;
};

}  // namespace dz::bus
