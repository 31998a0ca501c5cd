#pragma once

// Which blocks of registers the tool reads from a device, as the register table decides them:
// the live block for its features, the statistics probe, the identity and configuration
// blocks and the wind constant. The window's scheduler, the command line and the finder ask
// here instead of counting registers themselves.
#include <cstdint>
#include <string>

#include "sensor/register_meanings.h"

namespace dz::device {

// `count` registers from `start` on, read or written in one request.
struct RegisterBlock {
    uint16_t start = 0;
    uint8_t count = 0;
    constexpr uint16_t last() const { return static_cast<uint16_t>(start + count - 1); }
    constexpr bool holds(uint16_t reg) const { return reg >= start && reg - start < count; }
    bool operator==(const RegisterBlock&) const = default;
};

// The cyclic read: from the first live register up to the last register of a reading or
// statistic this device has there, the status word at least. The internal temperature lies
// elsewhere and is read on its own.
RegisterBlock liveBlock(const Features& f);

// The probe that tells statistics from the anemometer input on the generation that needs it:
// a read of the external-enable energy pair, answered only by a device with statistics.
inline constexpr RegisterBlock kStatsProbeBlock{kEnergyExtEnableRegister, 2};

// Serial number and firmware version.
inline constexpr RegisterBlock kIdentityBlock{kSerialNumberRegister, 4};
// The identity with the first line settings behind it (node address .. serial delay): what the
// finder asks an unknown device for.
inline constexpr RegisterBlock kFinderIdentityBlock{kSerialNumberRegister, 8};

// The settings from the node address on; the energy threshold only on a device with statistics.
RegisterBlock configBlock(const Features& f);

inline constexpr RegisterBlock kWindConstantBlock{kWindKRegister, 1};
inline constexpr RegisterBlock kInternalTempBlock{kInternalTempRegister, 1};

// "0x8007": a register as messages and files show it.
std::string registerText(uint16_t reg);

}  // namespace dz::device
