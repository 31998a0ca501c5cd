// Which device the tool talks to: the family and feature flags from the firmware version, from
// the OPTIONS word of the QX2 generation, and from the outcome of the statistics probe.
#include "model/form_main_model.h"
#include "sensor/poll_plan.h"

namespace dz::device {

namespace {

// A device without statistics refuses the statistics probe with exception 2 (illegal data
// address).
constexpr uint8_t kReadFunction = 3;
constexpr uint8_t kIllegalDataAddress = 2;

}  // namespace

Features FormMainModel::features() const {
    Features f;
    f.familyQX2 = FamilyQX2;
    f.qx2Rev5 = QX2Rev5;
    f.familyVK5 = FamilyVK5;
    f.familyWind = FamilyWind;
    f.familyAir = FamilyAir;
    f.familyString = FamilyString;
    f.familyDualTemp = FamilyDualTemp;
    f.hasStats = HasStats;
    f.hasSLComp = HasSLComp;
    f.hasWind = HasWind;
    f.hasTilt = HasTilt;
    f.noAnalogOut = NoAnalogOut;
    f.hasAmbientTemp = HasAmbientTemp;
    f.statsProbe = StatsProbe;
    return f;
}

void FormMainModel::setFeatures(const Features& f) {
    FamilyQX2 = f.familyQX2;
    QX2Rev5 = f.qx2Rev5;
    FamilyVK5 = f.familyVK5;
    FamilyWind = f.familyWind;
    FamilyAir = f.familyAir;
    FamilyString = f.familyString;
    FamilyDualTemp = f.familyDualTemp;
    HasStats = f.hasStats;
    HasSLComp = f.hasSLComp;
    HasWind = f.hasWind;
    HasTilt = f.hasTilt;
    NoAnalogOut = f.noAnalogOut;
    HasAmbientTemp = f.hasAmbientTemp;
    StatsProbe = f.statsProbe;
}

void FormMainModel::DetectFamily() {
    setFeatures(featuresOfFirmware(FwVersion()));

    // Right after a connect, fetch the block of a device that has one: on QX2 it carries the
    // OPTIONS word, without which the device is shown with none of its options.
    if ((FamilyQX2 || FamilyVK5) && JustConnected) {
        JustConnected = false;
        pending.CmdCalibReadAll = true;
    }

    ApplyLayout();
}

void FormMainModel::ApplyOptions() {
    Features f = features();
    applyOptionsWord(f, NvImage[kNvOptionsWord]);
    setFeatures(f);
    ApplyLayout();
}

bool FormMainModel::ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count,
                                     uint8_t code) {
    if (EngineBorrower) return EngineBorrower->ExceptionAnswers(function, start, count, code);
    if (!StatsProbe || function != kReadFunction ||
        RegisterBlock{start, count} != kStatsProbeBlock || code != kIllegalDataAddress)
        return false;
    // Refused: no statistics registers, so this generation has the anemometer input instead.
    Features f = features();
    applyStatsProbe(f, false);
    setFeatures(f);
    ApplyLayout();
    PollCountdown = 0;
    return true;
}

}  // namespace dz::device
