#include "model/form_main_controls.h"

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

    LabeledEditNodeAddress.setLabel("&Address");
    LabeledEditNodeAddress.setText("1");
    LabeledEditNodeAddress.setMaxLength(3);
    LabeledEditSerialDelay.setLabel("Serial &delay [ms]");
    LabeledEditSerialDelay.setText("1");
    LabeledEditSerialDelay.setMaxLength(3);

    PanelWindCfg.setVisible(false);
    LabeledEditWindK.setLabel("Wind K [m/s/pulse]");
    LabeledEditWindK.setMaxLength(16);

    readOnlyField(LabeledEditSerialNumber, "S/N", Color::ButtonFace);
    readOnlyField(LabeledEditFwVersion, "FW ver", Color::ButtonFace);
    readOnlyField(LabeledEditStatusCalibration, "Cal.", Color::ButtonFace,
                  "Factory calibration: OK/FAIL (need recalibration)");
    readOnlyField(LabeledEditStatusNV_Param, "NV par.", Color::ButtonFace,
                  "Non Volatile params: OK/SAVE (parameters not saved)");
    readOnlyField(LabeledEditStatusDigInp, "Dig. inp.", Color::ButtonFace,
                  "Digital input: OPEN/CLOSE (short to GND)");
    readOnlyField(LabeledEditStatusPT100, "PT100", Color::ButtonFace,
                  "PT100 RTD: OK/FAIL (unconnected or shorted)");
    readOnlyField(LabeledEditStatusAnOut, "An. out.", Color::ButtonFace,
                  "Analog output: OK/FAIL (supply voltage low or load  impedence too high)");
    readOnlyField(LabeledEditStatusWatchDog, "Wdg.", Color::ButtonFace,
                  "Watchdog: OK/FAIL (timeout occurred)");

    const char* readingLabels[7] = {"Irrad [W/m2]", "PT100 t [°C]", "Wind speed [m/s]",
                                    "Pitch [°]",    "Roll [°]",     "Internal t [°C]",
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
    readOnlyField(LabeledEdit1StatusNV_StatsOk, "NV stats", Color::ButtonFace,
                  "Stats: OK/FAIL (corrupted data)");
    readOnlyField(LabeledEditStatusStatsDirty, " ", Color::ButtonFace,
                  "Stats pending data: SAVED/UNSAVED");
    LabeledEditEnergyThr.setLabel("Energy thr [W/m2]");
    LabeledEditEnergyThr.setHint("Energy threshold for accumulation [0..2000]");
    LabeledEditEnergyThr.setText("50");
    LabeledEditEnergyThr.setMaxLength(4);
    readOnlyField(LabeledEditPowerOnCount, "Power on events", Color::Window, "Power on counter");
    readOnlyField(LabeledEditEnergyAcc, "Energy [Wh/m2]", Color::Window,
                  "Total energy accumulated");
    readOnlyField(LabeledEditEnergyAccThr, "Energy > thr [Wh/m2]", Color::Window,
                  "Total energy accumulated when > thr");
    readOnlyField(LabeledEditEnergyAccExtEn, "Energy ext. enable [Wh/m2]", Color::Window,
                  "Total energy accumulated when by external enable");

    StatusFields = {&LabeledEditStatusCalibration, &LabeledEditStatusNV_Param,
                    &LabeledEditStatusDigInp,      &LabeledEditStatusPT100,
                    &LabeledEditStatusAnOut,       &LabeledEditStatusWatchDog,
                    &LabeledEdit1StatusNV_StatsOk, &LabeledEditStatusStatsDirty};
    StatsValueFields = {&LabeledEditPowerOnCount, &LabeledEditEnergyAcc, &LabeledEditEnergyAccThr,
                        &LabeledEditEnergyAccExtEn};
}

}  // namespace dz::device
