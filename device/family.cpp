// Which device the tool talks to: the family and feature flags from the firmware version, from
// the OPTIONS word of the QX2 generation, and from the outcome of the statistics probe.
#include <algorithm>
#include <array>

#include "device/form_main_model.h"

namespace dz::device {

namespace {

// Firmware low words of the generations that offer the "SL comp" framing.
constexpr std::array<uint16_t, 8> kSLCompLowWords{0x0500, 0x0600, 0x0700, 0x0800,
                                                  0x0900, 0x0A00, 0x0B00, 0x0C00};

constexpr bool bitOf(unsigned word, int bit) {
    return ((word >> bit) & 1u) != 0;
}

// The statistics probe: a read of 0x108..0x109 that a device without statistics refuses with
// exception 2 (illegal data address).
constexpr uint8_t kReadFunction = 3;
constexpr uint16_t kProbeStart = 0x108;
constexpr uint8_t kProbeCount = 2;
constexpr uint8_t kIllegalDataAddress = 2;

}  // namespace

void FormMainModel::DetectFamily() {
    const uint32_t fw = FwVersion();
    const unsigned family = (fw >> 24) & 0xFFu;
    const unsigned minor = (fw >> 16) & 0xFFu;
    const unsigned b0 = fw & 0xFFu;
    const uint16_t low = static_cast<uint16_t>(fw & 0xFFFFu);

    FamilyQX2 = QX2Rev5 = FamilyVK5 = false;
    FamilyWind = FamilyAir = FamilyString = FamilyDualTemp = false;
    HasStats = HasSLComp = HasWind = HasTilt = NoAnalogOut = HasAmbientTemp = false;
    StatsProbe = false;

    // First match decides; the order matters (a known family code beats the probe test, the
    // probe and the wind generation end the list before the SL comp test).
    if (family == 0x90) {
        FamilyQX2 = true;
        QX2Rev5 = minor >= 0x05;
    } else if (family == 0x96) {
        HasTilt = NoAnalogOut = FamilyVK5 = true;
    } else if (family == 0x91) {
        FamilyWind = true;
    } else if (family == 0x95) {
        FamilyAir = true;
    } else if (family == 0x97) {
        FamilyString = true;
    } else if (family == 0x98) {
        FamilyDualTemp = true;
    } else if (family == 0x85) {
        FamilyAir = true;
    } else if (family == 0x81) {
        FamilyWind = true;
    } else if (b0 == 0x00 && minor == 0x01) {
        StatsProbe = true;
    } else if (family == 0x80 && minor >= 0x20) {
        HasWind = true;
    } else {
        HasSLComp =
            std::find(kSLCompLowWords.begin(), kSLCompLowWords.end(), low) != kSLCompLowWords.end();
        if (family == 0x80 && minor >= 0x10) {
            NoAnalogOut = true;
            HasTilt = minor >= 0x12;
        }
    }

    // Right after a connect, fetch the block of a device that has one: on QX2 it carries the
    // OPTIONS word, without which the device is shown with none of its options.
    if ((FamilyQX2 || FamilyVK5) && JustConnected) {
        JustConnected = false;
        pending.CmdCalibReadAll = true;
    }

    ApplyLayout();
}

void FormMainModel::ApplyOptions() {
    const unsigned o = NvImage[kNvOptionsWord] & 0xFFu;
    HasStats = bitOf(o, 5);
    HasSLComp = bitOf(o, 1);
    HasWind = bitOf(o, 4);
    if (QX2Rev5) HasAmbientTemp = bitOf(o, 7);
    ApplyLayout();
}

bool FormMainModel::ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count,
                                     uint8_t code) {
    if (!StatsProbe || function != kReadFunction || start != kProbeStart || count != kProbeCount ||
        code != kIllegalDataAddress)
        return false;
    // Refused: no statistics registers, so this generation has the anemometer input instead.
    StatsProbe = false;
    HasWind = true;
    HasStats = false;
    ApplyLayout();
    PollCountdown = 0;
    return true;
}

}  // namespace dz::device
