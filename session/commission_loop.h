#pragma once

// Commissioning a line of new sensors, one at a time: watch the line for the next sensor (an
// identity read at the factory's settings, and the finder's full scan for one set up
// elsewhere), give it the next free address, the plant's line settings and a profile's
// settings, verify it there, and see it leave before the next comes. Every step goes through
// one DeviceLink; time only through the clock and wait seams, so tests tick it by hand.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "modbus/timer.h"
#include "port/comm_port.h"
#include "session/commissioning.h"
#include "session/device_link.h"

namespace dz::device {

// The address every sensor leaves the factory with, at 19200 8N1.
inline constexpr int kFactoryAddress = 1;
inline constexpr uint32_t kFactoryBaud = 19200;

// The addresses the sensors get, in turn: from a first address upwards, or a list in its order.
class AddressPlan {
  public:
    // `count` addresses from `first` (0: up to 247).
    static AddressPlan upwards(int first, int count);
    explicit AddressPlan(std::vector<int> addresses) : m_addresses(std::move(addresses)) {}

    // The address the next sensor gets; nothing when the plan is used up.
    std::optional<int> current() const;
    // The current address was given, or is taken: the next one is current.
    void advance() { ++m_next; }
    // Leaves out addresses that sensors already hold (those of an earlier session's record).
    void avoid(const std::set<int>& held);
    size_t remaining() const { return m_addresses.size() - std::min(m_next, m_addresses.size()); }

  private:
    std::vector<int> m_addresses;
    size_t m_next = 0;
};

// A sensor that answered, as it was found.
struct Detected {
    Identity identity;
    Configuration configuration;  // its settings as it answered
    LineSettings line;            // where it answered
};

// What the record says of one sensor.
enum class CommissionResult { Done, NotDone, Skipped };

struct SensorOutcome {
    CommissionResult result = CommissionResult::NotDone;
    Identity identity;
    LineSettings before;                // where it was found
    std::optional<LineSettings> after;  // where it was to go (set for Done and NotDone)
    std::vector<std::string> written;   // "key=value", each written and read back, and "save"
    bool verified = false;              // every value read back at its new home after the save
    std::string message;
    // Where it listens now, as far as the link knows: where to see it leave.
    LineSettings listens;
};

// The settings of a profile a family takes: a profile's address and line settings never count
// (the plan and the line decide them). `why` says, when it does not fit, what and what to do.
bool profileFits(const Features& f, const Configuration& profile, std::string& why);
// The profile without the address and line settings.
Configuration withoutLineSettings(const Configuration& profile);

// "1 19200 8N1": an address and its line settings, as the record shows them.
std::string addressText(const LineSettings& line);
std::string lineText(const LineSettings& line);

class CommissionLoop {
  public:
    struct Seams {
        DeviceLink& link;
        // The link's port: lent to the finder, closed, while it scans.
        serial::CommPort& port;
        Timer& scanTick;
        std::function<int64_t()> nowUs;
        // Lets `ms` pass (0: only looks); false once the loop is to stop.
        std::function<bool(int ms)> wait;
    };
    struct Timing {
        int watchIntervalMs = 300;  // identity reads at the factory's settings
        int leaveIntervalMs = 300;  // identity reads where the sensor went
        // Nothing answered this long at the factory's settings: the finder searches every
        // address and line setting once (0: only on request).
        int scanAfterMs = 10000;
    };
    // Sensor: one answered; Left: the one awaited has gone (or a search found nothing).
    enum class End { Sensor, Left, Stopped, PortFailed };

    // `factory`: the port and the factory's address and line settings.
    CommissionLoop(Seams seams, LineSettings factory, Timing timing);

    // The next watch round searches the whole line (a sensor set up elsewhere).
    void requestScan() { m_scanRequested = true; }
    // Called with a note for people when a search begins and ends.
    void onNote(std::function<void(const std::string&)> note) { m_note = std::move(note); }

    // Watches the line until a sensor answers: at the factory's settings every watch interval,
    // and with the finder on request or after a silence. `message` says why it ended otherwise.
    End waitForSensor(Detected& found, std::string& message);

    // The next address of the plan that nothing answers at with `line`'s settings (or only
    // the sensor with serial number `self`); each taken one is passed by, said in `notes`.
    // Nothing when the plan is used up, on a stop, or when the port failed (said in `notes`).
    std::optional<int> freeAddress(AddressPlan& plan, const LineSettings& line, uint32_t self,
                                   std::vector<std::string>& notes);

    // Before the next sensor comes: freeAddress with nobody's serial number, and the same
    // address asked at the factory's bitrate and framing too, where the sensor passes on its
    // way. A sensor found at the factory's settings then takes that address without waiting
    // out the silence of those questions: the line had the time while the technician plugged
    // it in. What is found free holds until the next commission.
    std::optional<int> lookAhead(AddressPlan& plan, const LineSettings& line,
                                 std::vector<std::string>& notes);

    // Gives the sensor the profile's settings (those it has; a profile that does not fit is
    // refused before anything is written), then `address` and `line`'s bitrate and framing,
    // saves, and reads every value back at its new home. `address` is one freeAddress found
    // free at `line`; where the sensor's own settings differ from `line`'s, the address is
    // asked at its own too, and `taken` set when another device answers there (nothing was
    // written).
    SensorOutcome commission(const Detected& sensor, const Configuration& profile, int address,
                             const LineSettings& line, bool& taken);

    // Asked before anything is written to a sensor, with the address it is to get.
    enum class Approval { Yes, No, Stop };

    // What becomes of a sensor found: the plan's next free address (freeAddress), `approve`d,
    // and the sensor commissioned there; an address that turns out taken is passed by for the
    // next. A sensor declined is left as found. Nothing when no address is left, the port
    // failed (said through the note) or `approve` asked to stop.
    std::optional<SensorOutcome> place(const Detected& sensor, const Configuration& profile,
                                       AddressPlan& plan, const LineSettings& line,
                                       const std::function<Approval(int address)>& approve);
    // The record's outcome of a sensor left as it was found, and why.
    static SensorOutcome leftAsFound(const Detected& sensor, std::string why);

    // Asks where the sensor with serial number `serial` listens (SensorOutcome::listens) every
    // leave interval until it has gone (End::Left): nothing answers there, or another sensor
    // (the next one, connected at once in its place).
    End waitForLeave(const LineSettings& where, uint32_t serial, std::string& message);

  private:
    // One identity read (and the settings) at `line`; a failure's kind in the outcome.
    Outcome identify(const LineSettings& line, int attempts, Detected& found);
    // The finder's search; End::Left when it found no sensor.
    End scan(Detected& found, std::string& message);
    // Lets the rest of `intervalMs` since `startedUs` pass; false on a stop.
    bool waitRest(int64_t startedUs, int intervalMs);
    Outcome reopen(const LineSettings& line);
    // The identity read at `there`; a port that does not open there fails as the port.
    Outcome askAt(const LineSettings& there, std::vector<uint16_t>& values);
    void note(const std::string& text) {
        if (m_note) m_note(text);
    }

    // An address lookAhead found free, with the settings it was asked at.
    struct FreeAhead {
        int address = 0;
        LineSettings line;
        bool atFactoryToo = false;
    };

    Seams m_seams;
    LineSettings m_factory;
    std::optional<FreeAhead> m_freeAhead;
    Timing m_timing;
    bool m_scanRequested = false;
    std::function<void(const std::string&)> m_note;
};

}  // namespace dz::device
