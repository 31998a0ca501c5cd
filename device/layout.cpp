// The main window's arrangement for the detected device: which settings are offered, which
// reading fields are shown under which labels, and whether the statistics panel is there.
#include "device/form_main_model.h"

namespace dz::device {

namespace {

constexpr const char* kSLCompItem = "SL comp";
constexpr int kPlainSerialConfigItems = 4;

// Visibility of the input and output controls for one kind of device.
struct IoLayout {
    bool panel;
    bool pt100Status;
    bool anOutStatus;
    bool digInpStatus;
    bool analogGroups;
    bool keepAnalogGroups;  // the groups' visibility is left as it was
    bool leds;
};

void setLabelAndShow(Edit& field, const char* label) {
    field.setLabel(label);
    field.setVisible(true);
}

}  // namespace

void FormMainModel::ApplyLayout() {
    // 1. The fifth framing is offered only to devices that have it. Deleting it while it is
    //    selected leaves "8N2" selected without writing anything to the device.
    RadioGroup& framing = c.RadioGroupSerialConfig;
    if (HasSLComp && framing.count() <= kPlainSerialConfigItems)
        framing.appendItem(kSLCompItem);
    else if (!HasSLComp && framing.count() > kPlainSerialConfigItems)
        framing.deleteItem(kPlainSerialConfigItems);

    // 2. Input and output controls, by the first kind that matches.
    IoLayout io;
    if (FamilyWind)
        io = {false, false, false, true, false, true, false};
    else if (FamilyAir || FamilyString || FamilyDualTemp)
        io = {false, false, false, false, false, true, false};
    else if (FamilyQX2)
        io = {true, true, false, true, false, false, QX2Rev5};
    else if (NoAnalogOut)
        io = {true, true, false, false, false, false, false};
    else
        io = {true, true, true, true, true, false, false};
    c.PanelIOCfg.setVisible(io.panel);
    c.LabeledEditStatusPT100.setVisible(io.pt100Status);
    c.LabeledEditStatusAnOut.setVisible(io.anOutStatus);
    c.LabeledEditStatusDigInp.setVisible(io.digInpStatus);
    if (!io.keepAnalogGroups) {
        c.RadioGroupAnalogOutMode.setVisible(io.analogGroups);
        c.RadioGroupAnalogOutSel.setVisible(io.analogGroups);
    }
    c.RadioGroupLedsSwitchOffTime.setVisible(io.leds);
    if (io.leds && QX2Rev5)
        c.RadioGroupLedsSwitchOffTime.setItems(ServiceMode ? kLedServiceItems : kLedItems);

    // 3. Every reading field is hidden; the steps below show the ones this device fills.
    for (Edit* field : c.ReadingSlots) field->setVisible(false);

    // 4. Statistics panel and the window height that makes room for it.
    if (HasStats) {
        c.FormMain.setHeight(FullHeight);
        c.PanelStats.setVisible(true);
    } else {
        c.PanelStats.setVisible(false);
        c.FormMain.setHeight(FullHeight - c.PanelStats.height() - kPanelStatsGap);
    }

    // 5. Anemometer input.
    if (HasWind) {
        SlotWindSpeed = 2;
        setLabelAndShow(*c.ReadingSlots[SlotWindSpeed], "Wind speed [m/s]");
        c.PanelWindCfg.setVisible(true);
    } else {
        c.PanelWindCfg.setVisible(false);
    }

    // 6. Tilt. The labels are put back as well: an earlier device in the same run may have
    //    relabelled field 3 for its ambient temperature, and pitch must not show under it.
    if (HasTilt) {
        setLabelAndShow(*c.ReadingSlots[SlotPitch], "Pitch [°]");
        setLabelAndShow(*c.ReadingSlots[SlotRoll], "Roll [°]");
    }

    // 7. The two main readings.
    if (FamilyAir) {
        setLabelAndShow(*c.ReadingSlots[SlotAirTemp], "Air t [°C]");
        setLabelAndShow(*c.ReadingSlots[SlotAirHumidity], "Air HR [%]");
    } else if (FamilyWind) {
        SlotWindSpeed = 0;
        setLabelAndShow(*c.ReadingSlots[SlotWindSpeed], "Wind speed [m/s]");
        setLabelAndShow(*c.ReadingSlots[SlotWindDir], "Wind dir [°]");
    } else if (FamilyString) {
        setLabelAndShow(*c.ReadingSlots[SlotStringVoltage], "String V [Vdc]");
        setLabelAndShow(*c.ReadingSlots[SlotStringCurrent], "String I [Adc]");
    } else if (FamilyDualTemp) {
        setLabelAndShow(*c.ReadingSlots[SlotTemp1], "Temp. 1 [°C]");
        setLabelAndShow(*c.ReadingSlots[SlotTemp2], "Temp. 2 [°C]");
    } else {
        setLabelAndShow(*c.ReadingSlots[SlotIrradiance], "Irrad [W/m2]");
        setLabelAndShow(*c.ReadingSlots[SlotPt100], "PT100 t [°C]");
    }

    // 8. Ambient temperature takes the first free field after the wind speed; without it the
    //    slot parks on the hidden field 6.
    if (HasAmbientTemp) {
        SlotAmbientTemp = HasWind ? 3 : 2;
        setLabelAndShow(*c.ReadingSlots[SlotAmbientTemp], "Amb. temp [°C]");
    } else {
        SlotAmbientTemp = 6;
    }
}

}  // namespace dz::device
