// The main window's arrangement for the detected device: which settings are offered, which
// reading fields are shown under which labels, and whether the statistics panel is there.
#include <string_view>

#include "model/form_main_model.h"

namespace dz::device {

namespace {

// Whether this device has a setting, or a status bit, as the register meanings say.
bool hasSetting(const char* key, const Features& f) {
    const SettingMeaning* s = settingByKey(key);
    return s && s->applies(f);
}

const StatusBitMeaning* statusBit(std::string_view key) {
    for (const StatusBitMeaning& s : statusBitMeanings())
        if (key == s.key) return &s;
    return nullptr;
}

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
        framing.appendItem(kSerialConfigItems[kPlainSerialConfigItems]);
    else if (!HasSLComp && framing.count() > kPlainSerialConfigItems)
        framing.deleteItem(kPlainSerialConfigItems);

    // 2. Input and output controls, where the device has the settings and status bits behind
    //    them: the panel goes with the PT100 setting. The families with a main pair of their
    //    own (no panel) leave the analog groups as they were.
    const Features f = features();
    const bool panel = hasSetting("pt100", f);
    c.PanelIOCfg.setVisible(panel);
    for (const char* key : {"pt100", "analog-output", "digital-input"}) {
        const StatusBitMeaning* bit = statusBit(key);
        c.StatusFields[static_cast<size_t>(bit->bit)]->setVisible(bit->applies(f));
    }
    if (panel) {
        c.RadioGroupAnalogOutMode.setVisible(hasSetting("analog-mode", f));
        c.RadioGroupAnalogOutSel.setVisible(hasSetting("analog-source", f));
    }
    const bool leds = hasSetting("leds", f);
    c.RadioGroupLedsSwitchOffTime.setVisible(leds);
    if (leds) c.RadioGroupLedsSwitchOffTime.setItems(ServiceMode ? kLedServiceItems : kLedItems);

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
