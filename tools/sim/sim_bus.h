#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tools/sim/sim_device.h"
#include "tools/sim/sim_engine.h"
#include "tools/sim/sim_faults.h"
#include "tools/sim/sim_noise.h"

namespace dz::sim {

// Several sensors on one line, as on an RS-485 bus: every sensor hears every request, judges
// it by its own address and line settings, and answers on its own. Replies that go out at
// the same moment collide: the line then carries one garbled stream instead of either reply.
class Bus {
  public:
    // The faults switched on at start apply to every sensor.
    Bus(const std::vector<DeviceConfig>& sensors, const std::vector<std::string>& faults,
        Engine::PortSettings portSettings, const Engine::Sink& log, const Engine::Sink& notice,
        int64_t nowMs);

    void advanceTo(int64_t nowMs);
    void receive(std::span<const uint8_t> bytes, int64_t nowMs, int64_t nowUs = -1);
    void service(int64_t nowMs);

    // The bytes due on the line by `nowMs`; replies of several sensors due together are
    // merged into one collision. Noise (the first sensor's noise= switch, a fault of the line)
    // comes while the line is quiet.
    Bytes takeDue(int64_t nowMs) { return takeDueAt(nowMs * 1000); }
    // The same by the microsecond `nowUs`.
    Bytes takeDueAt(int64_t nowUs);

    // When the bus must be served again without new input, or -1.
    int64_t nextDeadline() const;
    // The same in microseconds.
    int64_t nextDeadlineUs() const;

    // Console lines go to the first sensor; "status" describes every sensor on its one line,
    // "status ADDRESS" the sensors at that address in full.
    std::string command(std::string_view line, int64_t nowMs, bool& quit);
    std::string statusLine(int64_t nowMs) const;

    size_t size() const { return m_members.size(); }
    // One sensor on or off the line, by its place in the list.
    void setOnLine(size_t i, bool on) { m_members[i]->onLine = on; }
    bool onLine(size_t i) const { return m_members[i]->onLine; }
    // A console line for one sensor, by its place in the list.
    std::string commandFor(size_t i, std::string_view line, int64_t nowMs, bool& quit) {
        return m_members[i]->engine.command(line, nowMs, quit);
    }
    Device& device(size_t i) { return m_members[i]->device; }
    uint64_t collisions() const { return m_collisions; }

  private:
    void echo(std::span<const uint8_t> bytes, int64_t nowMs);
    // Whether a sensor on the line takes in a request or has a reply to send.
    bool talking() const;
    uint32_t noisePerSecond() const;
    // "status ADDRESS".
    std::string sensorStatus(std::string_view rest, int64_t nowMs) const;
    struct Member {
        Member(const DeviceConfig& config, int64_t nowMs, Engine::PortSettings portSettings,
               const Engine::Sink& log, const Engine::Sink& notice);
        Device device;
        FaultInjector faults;
        Engine engine;
        bool onLine = true;  // off: hears and answers nothing
    };
    // "off ADDRESS" and "on ADDRESS".
    std::string switchSensors(std::string_view word, std::string_view rest);

    std::vector<std::unique_ptr<Member>> m_members;
    uint64_t m_collisions = 0;
    // The line's echo of what the master sent, due at once.
    Bytes m_echo;
    int64_t m_lastReceivedMs = -1;
    // Since when nobody has talked or been about to: noise may fall after that.
    int64_t m_quietSinceMs = 0;
    LineNoise m_noise;
};

// Two replies on the wire at once: the second started a character later, and where either
// drives a bit low the line is low. No receiver can take either reply from it.
Bytes collide(const Bytes& first, const Bytes& second);

// Parses the sensors of --bus, "FAMILY@ADDRESS[:BAUD[:FRAMING]],...". Sensors without their
// own line settings take `defaults`; the nth sensor gets serial number `serial` + n.
// Returns an error text, empty when `out` was filled.
std::string parseBus(std::string_view text, const DeviceConfig& defaults,
                     std::vector<DeviceConfig>& out);
// The same for `option`; where `addressOptional`, "FAMILY" alone takes the defaults' address.
std::string parseSensorList(std::string_view text, const DeviceConfig& defaults,
                            std::vector<DeviceConfig>& out, std::string_view option,
                            bool addressOptional);

}  // namespace dz::sim
