#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/scan_plan.h"
#include "modbus/frames.h"
#include "modbus/timer.h"
#include "port/comm_port.h"

namespace dz::device {

// A device that answered a probe.
struct Find {
    enum class Kind { Sensor, OtherModbus };
    Kind kind = Kind::Sensor;
    uint8_t address = 0;
    // The line settings to reach it with: the bitrate it answered at, and the framing it
    // reports in its own framing register (a framing one parity bit off can still get through).
    LineSetting setting;
    bool slComp = false;  // the sensor is set to "SL comp" (8N1 on the wire)
    uint32_t serial = 0;
    uint32_t firmware = 0;
    int replyDelayMs = -1;      // its reply delay register (confirmed finds only)
    std::string family;         // words, for a sensor; what it is, for another Modbus device
    uint8_t exceptionCode = 0;  // the code another Modbus device answered with
    bool confirmed = false;     // the second, full read was answered too
    // What the link will see that the find alone does not show ("noise on the line: ...");
    // empty for a clean line.
    std::string lineNote;
};

struct ScanProgress {
    size_t probe = 0;  // 0-based number of the probe under way
    size_t probes = 0;
    LineSetting setting;
    uint8_t address = 0;
    int64_t remainingUs = 0;  // the probes still to come, this one included, unanswered
};

enum class ScanEnd { Found, NothingFound, Stopped, PortFailed };

class FinderListener {
  public:
    virtual ~FinderListener() = default;
    virtual void progress(const ScanProgress&) {}
    virtual void found(const Find&) {}
    // Bytes came at this setting that made no valid frame: the first time per setting.
    virtual void traffic(const LineSetting&, const std::string&) {}
    virtual void finished(ScanEnd, const std::string&) {}
};

// The search for sensors whose address and line settings nobody knows. It tries every line
// setting of the plan and every address at it with one probe: a read of the identity block
// (serial number and firmware version), one attempt, waiting only as long as the line needs (see
// `probeTiming`), probes back to back. A good reply from that address is a find; the sensor
// is then read in full (identity, address, line settings, and its options or the statistics
// probe where its family needs them) before it is listed. An exception reply is another
// Modbus device; bytes that make no frame are noted once per line setting.
//
// The port is a closed port of the finder's own use: it is opened at each line setting and
// closed again at the end, whatever the end. The core keeps no time of its own: the tick
// timer says when to look at the line, `nowUs` what time it is.
class Finder {
  public:
    struct Seams {
        serial::CommPort& port;
        Timer& tick;  // runs while scanning; its owner calls Tick() on every tick
        std::function<int64_t()> nowUs;
    };

    Finder(Seams seams, FinderListener& listener);

    // Starts a scan on the port named `portName`. The end is always reported through the
    // listener's finished(), also when the scan cannot begin.
    void start(const std::string& portName, ScanPlan plan);
    // Ends a scan at once; the port is closed.
    void stop();
    void Tick();

    bool running() const { return m_stage != Stage::Idle; }
    // When the current wait ends (Tick is due then at the latest), or -1 while idle.
    int64_t deadlineUs() const { return running() ? m_deadlineUs : -1; }
    const std::vector<Find>& finds() const { return m_finds; }
    // The line settings at which bytes came that made no valid frame.
    const std::vector<LineSetting>& trafficSettings() const { return m_traffic; }
    const ScanPlan& plan() const { return m_plan; }

    // Runs a scan to its end on the caller's thread: Tick, then `sleepUntilUs` up to the
    // deadline but at most `pollUs` later, so a reply is seen within `pollUs` of its arrival.
    void runToEnd(const std::function<void(int64_t untilUs)>& sleepUntilUs, int64_t pollUs);

  private:
    enum class Stage { Idle, Probe, Identity, Options, StatisticsProbe };
    struct Reply {
        bool exception = false;
        uint8_t code = 0;
        std::vector<uint16_t> values;
        bool amongNoise = false;
    };

    void nextProbe();
    void sendProbe();
    bool openSetting(size_t index);
    void send(uint16_t start, uint8_t count);
    void resendOrGiveUp();
    std::optional<Reply> replyInBuffer() const;
    void onProbeReply(const Reply& reply);
    void onIdentity(const Reply& reply);
    void readOptionsOrProbe();
    void list();
    void noteTraffic();
    void noteNoise();
    void finish(ScanEnd end, const std::string& message);
    const LineSetting& setting() const { return m_plan.settings[m_openSetting]; }
    uint8_t address() const { return m_plan.addresses[m_next % m_plan.addresses.size()]; }
    size_t pass() const { return m_next / m_plan.probesPerPass(); }
    // The quick pass, which a sensor slower than it allows answers too late for: bytes that
    // come then are no news, the last pass looks again.
    bool quickPass() const { return pass() + 1 < m_plan.passes(); }
    // A probe the last pass need not send: its address answered as a sensor in the quick one.
    bool foundAlready() const;
    // In the quick pass: the previous probe's address answered, too late for its own wait,
    // into this one's: it is asked again at once with the long wait.
    bool lateReplyOfPrevious() const;

    Seams m_seams;
    FinderListener& m_listener;
    ScanPlan m_plan;
    std::string m_portName;
    Stage m_stage = Stage::Idle;
    size_t m_next = 0;
    size_t m_openSetting = 0;
    bool m_portOpen = false;
    int64_t m_deadlineUs = 0;
    uint16_t m_start = 0;
    uint8_t m_count = 0;
    modbus::RequestBuilder m_request;  // the request sent last
    // The probe before this one at the same line setting, while the quick pass runs.
    std::optional<uint8_t> m_previousProbe;
    // An address to probe again with the long wait before the plan goes on.
    std::optional<uint8_t> m_askAgain;
    bool m_askingAgain = false;
    int m_attempt = 0;
    std::vector<uint8_t> m_buffer;
    Find m_current;
    std::optional<uint16_t> m_options;
    std::optional<bool> m_probeAnswered;
    std::vector<Find> m_finds;
    std::vector<LineSetting> m_traffic;
    bool m_trafficThisProbe = false;
};

}  // namespace dz::device
