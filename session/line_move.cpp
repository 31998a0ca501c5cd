/*
 * Moves one sensor to a new bitrate and framing in four steps: it checks the bitrate, confirms who
 * answers, reads the current configuration, writes the new settings through applyChanges, and then
 * reads the identity again. Each step before the write ends the move on failure with a report
 * holding only that outcome. After the write, the apply report is kept, and only its outcome is
 * replaced when the second identity read fails or shows another serial.
 */
#include "session/line_move.h"

#include <string>

namespace dz::device {

namespace {

// Wraps an outcome in an otherwise default report; it is used only for the steps that end the move
// before applyChanges runs.
ApplyReport failed(Outcome outcome) {
    ApplyReport report;
    report.outcome = std::move(outcome);
    return report;
}

}  // namespace

ApplyReport moveToLineSetting(DeviceLink& link, const LineSetting& target,
                              std::optional<uint32_t> serial) {
    // This check comes before any read, so a bitrate with no index ends the move without a single
    // request on the line.
    const auto bitrate = bitrateIndex(target.baud);
    if (!bitrate)
        return failed({Failure::Verify, std::to_string(target.baud) +
                                            " bit/s is not a bitrate the sensors take"});
    Identity before;
    if (Outcome o = readIdentity(link, before); !o) return failed(o);
    // This check runs only when a serial is given; without one, whichever sensor answers at the
    // link's address is moved.
    if (serial && before.serial != *serial)
        return failed({Failure::Verify, "serial number " + std::to_string(before.serial) +
                                            " answers at " + link.line().describe() +
                                            ", not " + std::to_string(*serial) +
                                            "; nothing was written"});
    Configuration now;
    if (Outcome o = readConfiguration(link, before.features, now); !o) return failed(o);
    const Configuration wanted{{"bitrate", *bitrate},
                               {"framing", static_cast<uint16_t>(target.framing)}};
    ApplyReport report =
        applyChanges(link, differences(before.features, now, wanted), true);
    // A failed apply is returned as applyChanges built it, and no identity is read afterwards.
    if (!report.outcome) return report;

    Identity after;
    // The apply report stays as it is apart from its outcome; the message gets a prefix saying the
    // settings were saved, so the reader knows the write happened even though the check after it
    // failed.
    if (Outcome o = readIdentity(link, after); !o) {
        o.message = "saved, but the identity read at " + link.line().describe() +
                    " failed: " + o.message;
        report.outcome = o;
    } else if (after.serial != before.serial) {
        report.outcome = {Failure::Verify, "serial number " + std::to_string(after.serial) +
                                               " answers at " + link.line().describe() +
                                               " after the move of " +
                                               std::to_string(before.serial)};
    }
    return report;
}

}  // namespace dz::device
