#pragma once

// Commissioning a sensor without the window: who it is, what it is set to, changing settings
// with each change read back, line settings last, and saving. Every step goes through a
// DeviceLink, so the engine's rules (one request at a time, three attempts) hold here too.
#include <map>
#include <string>
#include <vector>

#include "session/device_link.h"
#include "sensor/nv_block.h"
#include "sensor/register_meanings.h"

namespace dz::device {

struct Identity {
    uint32_t serial = 0;
    uint32_t firmware = 0;
    Features features;
};

// Serial number and firmware, the family, and what the probe or the OPTIONS word add.
Outcome readIdentity(DeviceLink& link, Identity& id);

// Register values of the device's settings, by setting key.
using Configuration = std::map<std::string, uint16_t>;
Outcome readConfiguration(DeviceLink& link, const Features& f, Configuration& config);

// The live block (readings, status, statistics) and the internal temperature, into
// `values`; a register that did not come stays absent.
Outcome readLive(DeviceLink& link, const Features& f, RegisterValues& values);

// The sixteen non-volatile words of the families that have them (QX2, VK5).
bool hasCalibrationBlock(const Features& f);
Outcome readCalibration(DeviceLink& link, NvImageWords& words);

struct Change {
    const SettingMeaning* setting;
    uint16_t value;
};

// What a set or restore did, for the report: each change written and verified, the one that
// failed, and the ones never tried.
struct ApplyReport {
    std::vector<std::string> written;
    std::string failed;  // written or not, it did not hold
    std::vector<std::string> notWritten;
    Outcome outcome;
    // Where the device listens after an address or line setting it took, even when what
    // followed failed ("address 5 at 19200 8N1 on /dev/ttyUSB0"); empty when it did not move.
    std::string nowListens;
    // Set instead when such a write got no clean answer: where it listens if it took it.
    std::string mayListen;
};

// What in a file of settings this device would not take, one line each, before anything is
// written: values outside a setting's range or list ("serial-delay=5000 (register ...;
// possible: 0..100)", the register as registerText shows it), and settings this device does
// not have.
struct ValueCheck {
    std::vector<std::string> unfit;
    std::vector<std::string> absent;
};
ValueCheck checkValues(const Features& f, const Configuration& wanted);

// The order changes are made in: every other setting first, then the address, the framing and
// the bitrate, so that the device stays reachable as long as possible.
std::vector<Change> inApplyOrder(std::vector<Change> changes);

// Writes each change and reads it back (at the new address, or after reopening at the new
// line settings, where the change moved the device), then saves when asked. A new address
// is asked first (one identity read there): when another device answers, nothing is written
// and the outcome is Failure::AddressTaken naming it, unless `takeOccupiedAddress`.
ApplyReport applyChanges(DeviceLink& link, std::vector<Change> changes, bool save,
                         bool takeOccupiedAddress = false);

// Writes the calibration words, reads them back and stores them in the device. A failure
// after the words went out says that they may be in the device, not stored.
Outcome writeCalibration(DeviceLink& link, const NvImageWords& words);

// The settings whose register values differ between the device and `wanted`.
std::vector<Change> differences(const Features& f, const Configuration& device,
                                const Configuration& wanted);

// "bitrate: 19.2 -> 57.6"
std::string changeText(const Change& c, const Configuration& before);

}  // namespace dz::device
