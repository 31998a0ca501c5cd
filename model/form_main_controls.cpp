#include "model/form_main_controls.h"
#include "model/window_text.h"

namespace dz::device {

namespace {

void readOnlyField(Edit& e, const char* label, Color color, const char* hint = "") {
    e.setReadOnly(true);
    e.setLabel(label);
    e.setColor(color);
    e.setHint(hint);
}

}  // namespace

FormMainControls::FormMainControls() {
    FormMain.setCaption("DAzaderi");

    LabeledEditNodeAddress.setLabel(DZ_TRANSLATE_NOOP("Window", "&Address"));
    LabeledEditNodeAddress.setText("1");
    LabeledEditNodeAddress.setMaxLength(3);
    LabeledEditSerialDelay.setLabel(DZ_TRANSLATE_NOOP("Window", "Serial &delay [ms]"));
    LabeledEditSerialDelay.setText("1");
    LabeledEditSerialDelay.setMaxLength(3);

    PanelWindCfg.setVisible(false);
    LabeledEditWindK.setLabel(DZ_TRANSLATE_NOOP("Window", "Wind K [m/s/pulse]"));
    LabeledEditWindK.setMaxLength(16);

    readOnlyField(LabeledEditSerialNumber, DZ_TRANSLATE_NOOP("Window", "S/N"), Color::ButtonFace);
    readOnlyField(LabeledEditFwVersion, DZ_TRANSLATE_NOOP("Window", "FW ver"), Color::ButtonFace);
    readOnlyField(LabeledEditStatusCalibration, DZ_TRANSLATE_NOOP("Window", "Cal."), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Factory calibration: OK/FAIL (need recalibration)"));
    readOnlyField(LabeledEditStatusNV_Param, DZ_TRANSLATE_NOOP("Window", "NV par."), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Non Volatile params: OK/SAVE (parameters not saved)"));
    readOnlyField(LabeledEditStatusDigInp, DZ_TRANSLATE_NOOP("Window", "Dig. inp."), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Digital input: OPEN/CLOSE (short to GND)"));
    readOnlyField(LabeledEditStatusPT100, "PT100", Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "PT100 RTD: OK/FAIL (unconnected or shorted)"));
    readOnlyField(LabeledEditStatusAnOut, DZ_TRANSLATE_NOOP("Window", "An. out."), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Analog output: OK/FAIL (supply voltage low or load  impedence too high)"));
    readOnlyField(LabeledEditStatusWatchDog, DZ_TRANSLATE_NOOP("Window", "Wdg."), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Watchdog: OK/FAIL (timeout occurred)"));

    const char* readingLabels[7] = {DZ_TRANSLATE_NOOP("Window", "Irrad [W/m2]"), DZ_TRANSLATE_NOOP("Window", "PT100 t [°C]"), DZ_TRANSLATE_NOOP("Window", "Wind speed [m/s]"),
                                    DZ_TRANSLATE_NOOP("Window", "Pitch [°]"),    DZ_TRANSLATE_NOOP("Window", "Roll [°]"),     DZ_TRANSLATE_NOOP("Window", "Internal t [°C]"),
                                    "dummy"};
    Edit* readings[7] = {&LabeledEditReadings0, &LabeledEditReadings1, &LabeledEditReadings2,
                         &LabeledEditReadings3, &LabeledEditReadings4, &LabeledEditReadings5,
                         &LabeledEditReadings6};
    for (int i = 0; i < 7; ++i) {
        readings[i]->setLabel(readingLabels[i]);
        readings[i]->setReadOnly(i != 6);
        readings[i]->setVisible(i < 2);
        ReadingSlots[static_cast<size_t>(i)] = readings[i];
    }

    RadioGroupLedsSwitchOffTime.setVisible(false);

    for (Button* b : {&ButtonRead, &ButtonWrite, &ButtonSave, &ButtonReset, &ButtonStatsSaveForcing,
                      &ButtonStatsClear})
        b->setEnabled(false);

    PanelStats.setVisible(false);
    readOnlyField(LabeledEdit1StatusNV_StatsOk, DZ_TRANSLATE_NOOP("Window", "NV stats"), Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Stats: OK/FAIL (corrupted data)"));
    readOnlyField(LabeledEditStatusStatsDirty, " ", Color::ButtonFace,
                  DZ_TRANSLATE_NOOP("Window", "Stats pending data: SAVED/UNSAVED"));
    LabeledEditEnergyThr.setLabel(DZ_TRANSLATE_NOOP("Window", "Energy thr [W/m2]"));
    LabeledEditEnergyThr.setHint(DZ_TRANSLATE_NOOP("Window", "Energy threshold for accumulation [0..2000]"));
    LabeledEditEnergyThr.setText("50");
    LabeledEditEnergyThr.setMaxLength(4);
    readOnlyField(LabeledEditPowerOnCount, DZ_TRANSLATE_NOOP("Window", "Power on events"), Color::Window, DZ_TRANSLATE_NOOP("Window", "Power on counter"));
    readOnlyField(LabeledEditEnergyAcc, DZ_TRANSLATE_NOOP("Window", "Energy [Wh/m2]"), Color::Window,
                  DZ_TRANSLATE_NOOP("Window", "Total energy accumulated"));
    readOnlyField(LabeledEditEnergyAccThr, DZ_TRANSLATE_NOOP("Window", "Energy > thr [Wh/m2]"), Color::Window,
                  DZ_TRANSLATE_NOOP("Window", "Total energy accumulated when > thr"));
    readOnlyField(LabeledEditEnergyAccExtEn, DZ_TRANSLATE_NOOP("Window", "Energy ext. enable [Wh/m2]"), Color::Window,
                  DZ_TRANSLATE_NOOP("Window", "Total energy accumulated when by external enable"));

    StatusFields = {&LabeledEditStatusCalibration, &LabeledEditStatusNV_Param,
                    &LabeledEditStatusDigInp,      &LabeledEditStatusPT100,
                    &LabeledEditStatusAnOut,       &LabeledEditStatusWatchDog,
                    &LabeledEdit1StatusNV_StatsOk, &LabeledEditStatusStatsDirty};
    StatsValueFields = {&LabeledEditPowerOnCount, &LabeledEditEnergyAcc, &LabeledEditEnergyAccThr,
                        &LabeledEditEnergyAccExtEn};
}

}  // namespace dz::device
