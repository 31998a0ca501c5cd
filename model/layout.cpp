// The main window's arrangement for the detected device: which settings are offered, which
// reading fields are shown under which labels, and whether the statistics panel is there.
#include "model/form_main_model.h"

namespace dz::device {

namespace {

constexpr const char* kSLCompItem = "SL comp";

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

// The label is the reading's name and unit from the register meanings.
void setLabelAndShow(Edit& field, Quantity q) {
    field.setLabel(readingLabel(q));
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
        setLabelAndShow(*c.ReadingSlots[SlotWindSpeed], Quantity::WindSpeed);
        c.PanelWindCfg.setVisible(true);
    } else {
        c.PanelWindCfg.setVisible(false);
    }

    // 6. Tilt. The labels are put back as well: an earlier device in the same run may have
    //    relabelled field 3 for its ambient temperature, and pitch must not show under it.
    if (HasTilt) {
        setLabelAndShow(*c.ReadingSlots[SlotPitch], Quantity::Pitch);
        setLabelAndShow(*c.ReadingSlots[SlotRoll], Quantity::Roll);
    }

    // 7. The two main readings.
    if (FamilyAir) {
        setLabelAndShow(*c.ReadingSlots[SlotAirTemp], Quantity::AirTemp);
        setLabelAndShow(*c.ReadingSlots[SlotAirHumidity], Quantity::AirHumidity);
    } else if (FamilyWind) {
        SlotWindSpeed = 0;
        setLabelAndShow(*c.ReadingSlots[SlotWindSpeed], Quantity::WindSpeed);
        setLabelAndShow(*c.ReadingSlots[SlotWindDir], Quantity::WindDir);
    } else if (FamilyString) {
        setLabelAndShow(*c.ReadingSlots[SlotStringVoltage], Quantity::StringVoltage);
        setLabelAndShow(*c.ReadingSlots[SlotStringCurrent], Quantity::StringCurrent);
    } else if (FamilyDualTemp) {
        setLabelAndShow(*c.ReadingSlots[SlotTemp1], Quantity::Temp1);
        setLabelAndShow(*c.ReadingSlots[SlotTemp2], Quantity::Temp2);
    } else {
        setLabelAndShow(*c.ReadingSlots[SlotIrradiance], Quantity::Irradiance);
        setLabelAndShow(*c.ReadingSlots[SlotPt100], Quantity::Pt100);
    }

    // 8. Ambient temperature takes the first free field after the wind speed; without it the
    //    slot parks on the hidden field 6.
    if (HasAmbientTemp) {
        SlotAmbientTemp = HasWind ? 3 : 2;
        setLabelAndShow(*c.ReadingSlots[SlotAmbientTemp], Quantity::AmbientTemp);
    } else {
        SlotAmbientTemp = 6;
    }
}

}  // namespace dz::device
