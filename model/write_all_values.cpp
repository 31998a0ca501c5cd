// The values "Write all" sends and where each came from. The window reads the sensor's settings
// only on "Read all"; until then its controls hold design values or an earlier sensor's, and
// Write all asks before it puts any of those into the sensor connected now.
#include <string_view>

#include "model/form_main_model.h"
#include "model/window_text.h"
#include "numbers/parse_number.h"
#include "sensor/wind_constant.h"

namespace dz::device {

namespace {

uint16_t selectedIndex(const RadioGroup& g) {
    return static_cast<uint16_t>(g.itemIndex() < 0 ? 0 : g.itemIndex());
}

const SettingMeaning& setting(std::string_view key) {
    return *settingByKey(key);
}

}  // namespace

std::optional<uint16_t> FormMainModel::SettingValue(const SettingMeaning& s) const {
    const std::string_view key = s.key;
    if (key == "address") return static_cast<uint16_t>(engine.NodeAddress);
    if (key == "bitrate") return selectedIndex(c.RadioGroupBitrate);
    if (key == "framing") return selectedIndex(c.RadioGroupSerialConfig);
    // The entry fields always hold an accepted number; the stored values back them up.
    if (key == "serial-delay")
        return static_cast<uint16_t>(
            ParseFieldInteger(c.LabeledEditSerialDelay.text()).value_or(SerialDelayMs));
    if (key == "analog-mode") return selectedIndex(c.RadioGroupAnalogOutMode);
    if (key == "leds") return static_cast<uint16_t>(ledCode());
    if (key == "analog-source") return selectedIndex(c.RadioGroupAnalogOutSel);
    if (key == "pt100") return static_cast<uint16_t>(c.CheckBoxPT100ReadingEnable.checked());
    if (key == "energy-threshold")
        return static_cast<uint16_t>(
            ParseFieldInteger(c.LabeledEditEnergyThr.text()).value_or(EnergyThreshold));
    if (key == "wind-k") return WindKFromText(c.LabeledEditWindK.text());
    return std::nullopt;
}

std::vector<FormMainModel::WriteAllValue> FormMainModel::WriteAllValues() const {
    std::vector<const SettingMeaning*> settings{
        &setting("address"),      &setting("bitrate"),
        &setting("framing"),      &setting("serial-delay"),
        &setting(QX2Rev5 ? "leds" : "analog-mode"),
        &setting("analog-source"), &setting("pt100")};
    if (HasStats) settings.push_back(&setting("energy-threshold"));
    if (HasWind) settings.push_back(&setting("wind-k"));
    std::vector<WriteAllValue> values;
    for (const SettingMeaning* s : settings) {
        const auto value = SettingValue(*s);
        if (!value) continue;
        // The port is open with the address and line settings the device answers at.
        if (s->lineSetting) {
            values.push_back({s, *value, DZ_TRANSLATE_NOOP("Window", "the settings this connection uses"), true});
            continue;
        }
        values.push_back(
            {s, *value, Origins.describe(*s, *value), Origins.vouched(*s, *value)});
    }
    return values;
}

void FormMainModel::noteSettings(bool byWindow) {
    // A handler run by the decoder writes back what was read; the decoder notes that itself.
    if (!byWindow && DecodingRegister) return;
    for (const SettingMeaning& s : settingMeanings())
        if (const auto value = SettingValue(s)) Origins.note(s, *value, byWindow);
}

void FormMainModel::noteSettingRead(uint16_t reg, uint16_t value) {
    const SettingMeaning* read = nullptr;
    if (reg == kModeOrLedRegister)
        read = &setting(QX2Rev5 ? "leds" : "analog-mode");
    else if (reg != kWindKRegister || HasWind)
        for (const SettingMeaning& s : settingMeanings())
            if (s.reg == reg) read = &s;
    if (read)
        if (const auto shown = SettingValue(*read)) Origins.read(*read, value, *shown);
    // What else a configuration or identity read changed (a list that follows the family, the
    // layout of another device) the window changed by itself.
    if (reg >= kSerialNumberRegister) noteSettings(true);
}

}  // namespace dz::device
