#pragma once

// Moving one sensor to other line settings, as a bus needs all of its sensors at its own:
// the identity read where it listens now, the bitrate and framing written and proven one by
// one (the command line's verified set), saved, and the identity read again where it listens
// afterwards, so that a sensor which took the settings but lost them, or another device that
// happens to answer there, is not taken for a success.
#include <cstdint>
#include <optional>

#include "session/commissioning.h"
#include "session/scan_plan.h"

namespace dz::device {

// `link` is open at the sensor's present line settings and address; `serial`, where given,
// is the sensor expected there (another one is not written to). The report's outcome tells
// how it ended; on success the link is open at `target`.
ApplyReport moveToLineSetting(DeviceLink& link, const LineSetting& target,
                              std::optional<uint32_t> serial);

}  // namespace dz::device
