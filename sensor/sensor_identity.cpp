/*
 * Builds a sensor's description from the features of its firmware version, refines them with the
 * OPTIONS word for the QX2 family and with the statistics probe's answer, and then puts the
 * feature list in brackets after the family name.
 */
#include "sensor/sensor_identity.h"

#include "sensor/register_meanings.h"

namespace dz::device {

std::string familyText(uint32_t firmware, std::optional<uint16_t> options,
                       std::optional<bool> probeAnswered) {
    Features f = featuresOfFirmware(firmware);
    if (f.familyQX2 && options) applyOptionsWord(f, *options);
    if (f.statsProbe && probeAnswered) applyStatsProbe(f, *probeAnswered);
    std::string features;
    // Features are joined with ", ", so one feature gives "(statistics)" and two give
    // "(statistics, anemometer)".
    auto add = [&](const char* feature) {
        features += (features.empty() ? "" : ", ") + std::string(feature);
    };
    if (f.statsProbe) add("statistics or anemometer");
    if (f.hasStats) add("statistics");
    if (f.hasWind) add("anemometer");
    if (f.hasAmbientTemp) add("2nd temperature");
    if (f.hasSLComp) add("SL comp");
    if (f.noAnalogOut && !f.familyVK5) add("no analog output");
    const std::string name = familyName(f);
    return features.empty() ? name : name + " (" + features + ")";
}

}  // namespace dz::device
