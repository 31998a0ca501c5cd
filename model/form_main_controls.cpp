/*
 * Builds the main window's controls in their design state: labels, starting texts and maximum
 * lengths, read-only status and statistics fields with hints, hidden panels and disabled action
 * buttons. Labels for readings, status bits and settings come from the register meanings, and a
 * name not found there gives an empty label. Finally it fills the pointer arrays through which
 * other code reaches the reading, status and statistics fields by index.
 */
#include "model/form_main_controls.h"
#include "model/window_text.h"

#include "sensor/register_meanings.h"

namespace dz::device {

namespace {

// The names the register meanings give a reading, a status bit and a setting.
std::string readingName(Quantity q) {
    // Linear search; the first meaning with the quantity wins.
    for (const ReadingMeaning& m : readingMeanings())
        if (m.quantity == q) return m.name;
    return {};
}

std::string statusName(int bit) {
    for (const StatusBitMeaning& s : statusBitMeanings())
        if (s.bit == bit) return s.name;
    return {};
}

std::string settingLabel(const char* key) {
    const SettingMeaning* s = settingByKey(key);
    // A key with no setting gives an empty label.
    return s ? s->label : std::string();
}

// The hint defaults to empty, so a field given none clears any earlier hint.
void readOnlyField(Edit& e, const std::string& label, Color color, const char* hint = "") {
    e.setReadOnly(true);
    e.setLabel(label);
    e.setColor(color);
    e.setHint(hint);
}

}  // namespace

FormMainControls::FormMainControls() {
    FormMain.setCaption("DAzaderi");

    LabeledEditNodeAddress.setLabel(DZ_TRANSLATE_NOOP("Window", "&Address"));
    // The spinners are members built before this body runs, so this text already passes through
    // the address spinner's observer; "1" matches its position 1.
    LabeledEditNodeAddress.setText("1");
    // Three characters hold the largest address 247 and the largest delay 100.
    LabeledEditNodeAddress.setMaxLength(3);
    LabeledEditSerialDelay.setLabel(DZ_TRANSLATE_NOOP("Window", "Serial &delay [ms]"));
    LabeledEditSerialDelay.setText("1");
    LabeledEditSerialDelay.setMaxLength(3);

    PanelWindCfg.setVisible(false);
    LabeledEditWindK.setLabel(settingLabel("wind-k"));
    LabeledEditWindK.setMaxLength(16);

    readOnlyField(LabeledEditSerialNumber, DZ_TRANSLATE_NOOP("Window", "S/N"), Color::ButtonFace);
    readOnlyField(LabeledEditFwVersion, DZ_TRANSLATE_NOOP("Window", "FW ver"), Color::ButtonFace);
    readOnlyField(LabeledEditStatusCalibration, statusName(0), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Factory calibration: OK/FAIL (need recalibration)"));
    readOnlyField(LabeledEditStatusNV_Param, statusName(1), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Non Volatile params: OK/SAVE (parameters not saved)"));
    readOnlyField(LabeledEditStatusDigInp, statusName(2), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Digital input: OPEN/CLOSE (short to GND)"));
    readOnlyField(LabeledEditStatusPT100, statusName(3), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "PT100 RTD: OK/FAIL (unconnected or shorted)"));
    readOnlyField(LabeledEditStatusAnOut, statusName(4), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Analog output: OK/FAIL (supply voltage low or load  impedence too high)"));
    readOnlyField(LabeledEditStatusWatchDog, statusName(5), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Watchdog: OK/FAIL (timeout occurred)"));

    // The seventh field is the window's spare, with no reading of its own.
    const std::string readingLabels[7] = {readingLabel(Quantity::Irradiance),
                                          readingLabel(Quantity::Pt100),
                                          readingLabel(Quantity::WindSpeed),
                                          readingLabel(Quantity::Pitch),
                                          readingLabel(Quantity::Roll),
                                          readingLabel(Quantity::InternalTemp),
                                          "dummy"};
    Edit* readings[7] = {&LabeledEditReadings0, &LabeledEditReadings1, &LabeledEditReadings2,
                         &LabeledEditReadings3, &LabeledEditReadings4, &LabeledEditReadings5,
                         &LabeledEditReadings6};
    // Only the spare field (6) stays editable and only the first two are shown; slot i of
    // ReadingSlots is field i.
    for (int i = 0; i < 7; ++i) {
        readings[i]->setLabel(readingLabels[i]);
        readings[i]->setReadOnly(i != 6);
        readings[i]->setVisible(i < 2);
        ReadingSlots[static_cast<size_t>(i)] = readings[i];
    }

    RadioGroupLedsSwitchOffTime.setVisible(false);

    // The action buttons start disabled; nothing here enables them.
    for (Button* b : {&ButtonRead, &ButtonWrite, &ButtonSave, &ButtonReset, &ButtonStatsSaveForcing,
                      &ButtonStatsClear})
        b->setEnabled(false);

    PanelStats.setVisible(false);
    readOnlyField(LabeledEdit1StatusNV_StatsOk, statusName(6), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Stats: OK/FAIL (corrupted data)"));
    // This field takes no status-bit name; its label is a single blank, and it sits last in
    // StatusFields.
    readOnlyField(LabeledEditStatusStatsDirty, " ", Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Stats pending data: SAVED/UNSAVED"));
    LabeledEditEnergyThr.setLabel(settingLabel("energy-threshold"));
    LabeledEditEnergyThr.setHint(DZ_TRANSLATE_NOOP("Window", "Energy threshold for accumulation [0..2000]"));
    // Starts at 50, the statistics spinner's position, so following it moves nothing.
    LabeledEditEnergyThr.setText("50");
    LabeledEditEnergyThr.setMaxLength(4);
    // A count has no unit to show.
    readOnlyField(LabeledEditPowerOnCount, readingName(Quantity::PowerOnCount), Color::Window,
                  DZ_TRANSLATE_NOOP("Window", "Power on counter"));
    // Statistics value fields get the Window colour, the status fields ButtonFace.
    readOnlyField(LabeledEditEnergyAcc, readingLabel(Quantity::EnergyTotal), Color::Window,
                  DZ_TRANSLATE_NOOP("Window", "Total energy accumulated"));
    readOnlyField(LabeledEditEnergyAccThr, readingLabel(Quantity::EnergyAboveThreshold),
                  Color::Window, DZ_TRANSLATE_NOOP("Window", "Total energy accumulated when > thr"));
    readOnlyField(LabeledEditEnergyAccExtEn, readingLabel(Quantity::EnergyExtEnable), Color::Window,
                  DZ_TRANSLATE_NOOP("Window", "Total energy accumulated when by external enable"));

    // Order: bits 0 to 6 as named by statusName above, then the stats-dirty field.
    StatusFields = {&LabeledEditStatusCalibration, &LabeledEditStatusNV_Param,
                    &LabeledEditStatusDigInp,      &LabeledEditStatusPT100,
                    &LabeledEditStatusAnOut,       &LabeledEditStatusWatchDog,
                    &LabeledEdit1StatusNV_StatsOk, &LabeledEditStatusStatsDirty};
    // Same order as the fields appear above: power-on count, total energy, above-threshold,
    // external-enable.
    StatsValueFields = {&LabeledEditPowerOnCount, &LabeledEditEnergyAcc, &LabeledEditEnergyAccThr,
                        &LabeledEditEnergyAccExtEn};
}

}  // namespace dz::device
