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

// Whether any reading of this quantity applies to this device, wherever the device keeps it.
bool hasQuantity(Quantity q, const Features& f) {
    for (const ReadingMeaning& m : readingMeanings())
        if (m.quantity == q && m.applies(f)) return true;
    return false;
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
    if (statusBit("stats")->applies(f)) {
        c.FormMain.setHeight(FullHeight);
        c.PanelStats.setVisible(true);
    } else {
        c.PanelStats.setVisible(false);
        c.FormMain.setHeight(FullHeight - c.PanelStats.height() - kPanelStatsGap);
    }

    // 5. Anemometer input: the device has its constant.
    const bool anemometer = hasSetting("wind-k", f);
    if (anemometer) {
        SlotWindSpeed = 2;
        setLabelAndShow(*c.ReadingSlots[SlotWindSpeed], Quantity::WindSpeed);
        c.PanelWindCfg.setVisible(true);
    } else {
        c.PanelWindCfg.setVisible(false);
    }

    // 6. Tilt. The labels are put back as well: an earlier device in the same run may have
    //    relabelled field 3 for its ambient temperature, and pitch must not show under it.
    if (hasQuantity(Quantity::Pitch, f)) {
        setLabelAndShow(*c.ReadingSlots[SlotPitch], Quantity::Pitch);
        setLabelAndShow(*c.ReadingSlots[SlotRoll], Quantity::Roll);
    }

    // 7. The two main readings: what the device keeps in its first two live registers. The
    //    wind family's speed takes the first field.
    if (readingAt(kLiveFirstRegister, f)->quantity == Quantity::WindSpeed) SlotWindSpeed = 0;
    for (const uint16_t reg : {kLiveFirstRegister, static_cast<uint16_t>(kLiveFirstRegister + 1)}) {
        const Quantity q = readingAt(reg, f)->quantity;
        setLabelAndShow(*c.ReadingSlots[*slotOf(q)], q);
    }

    // 8. Ambient temperature takes the first free field after the wind speed; without it the
    //    slot parks on the hidden field 6.
    if (hasQuantity(Quantity::AmbientTemp, f)) {
        SlotAmbientTemp = anemometer ? 3 : 2;
        setLabelAndShow(*c.ReadingSlots[SlotAmbientTemp], Quantity::AmbientTemp);
    } else {
        SlotAmbientTemp = 6;
    }
}

}  // namespace dz::device
