// Meaning of every register the tool reads: scaling, sign and pattern of each value, the field
// it lands in, and the shared values it updates. Runs inside the receive tick while the bus is
// still busy, so it never sends: a control handler it triggers can only raise a pending flag.
#include "model/form_main_model.h"
#include "numbers/number_format.h"
#include "sensor/poll_plan.h"
#include "sensor/register_meanings.h"
#include "sensor/wind_constant.h"

namespace dz::device {

namespace {

constexpr uint32_t withLow(uint32_t whole, uint16_t low) {
    return (whole & 0xFFFF0000u) | low;
}
constexpr uint32_t withHigh(uint32_t whole, uint16_t high) {
    return (whole & 0x0000FFFFu) | (static_cast<uint32_t>(high) << 16);
}

// A 32-bit pair reads as a signed number: a set top bit shows as negative.
std::string pairText(uint32_t whole) {
    return formatInt(static_cast<int32_t>(whole));
}

// Shows a reading in the field a slot index points to and marks it fresh again.
void showInSlot(FormMainControls& c, uint8_t slot, const std::string& text) {
    if (slot >= c.ReadingSlots.size()) return;
    Edit& field = *c.ReadingSlots[slot];
    field.setText(text);
    field.setColor(Color::Window);
}

// Selects the item a configuration register names. A value past the last item selects the last
// one; `exact` records whether it was in range, before the selection runs the group's handler.
// An index of -1 (the LED value 0 on the short list) selects nothing and names no item to
// write back, so it counts as exact.
void selectReadItem(RadioGroup& group, int index, bool& exact) {
    exact = index < group.count();
    group.setItemIndex(index);
}

void showStatsValue(Edit& field, const std::string& text) {
    field.setText(text);
    field.setColor(Color::Window);
}

}  // namespace

// The reading field a quantity is shown in, as the layout arranged them; nothing for the
// statistics counters, which have fields of their own.
std::optional<uint8_t> FormMainModel::slotOf(Quantity q) const {
    switch (q) {
        case Quantity::Irradiance:
            return SlotIrradiance;
        case Quantity::Pt100:
            return SlotPt100;
        case Quantity::WindSpeed:
            return SlotWindSpeed;
        case Quantity::WindDir:
            return SlotWindDir;
        case Quantity::Pitch:
            return SlotPitch;
        case Quantity::Roll:
            return SlotRoll;
        case Quantity::InternalTemp:
            return SlotInternalTemp;
        case Quantity::AirTemp:
            return SlotAirTemp;
        case Quantity::AirHumidity:
            return SlotAirHumidity;
        case Quantity::StringVoltage:
            return SlotStringVoltage;
        case Quantity::StringCurrent:
            return SlotStringCurrent;
        case Quantity::Temp1:
            return SlotTemp1;
        case Quantity::Temp2:
            return SlotTemp2;
        case Quantity::AmbientTemp:
            return SlotAmbientTemp;
        default:
            return std::nullopt;
    }
}

// A live reading or statistics counter, as the register meanings say this device has it. A
// pair's low word is kept and shows nothing; its high word shows the whole number.
void FormMainModel::showReading(uint16_t reg, uint16_t value) {
    const ReadingMeaning* m = readingAt(reg, features());
    if (!m) return;
    if (m->words == 2) {
        uint32_t* whole = m->quantity == Quantity::EnergyTotal            ? &EnergyAccValue
                          : m->quantity == Quantity::EnergyAboveThreshold ? &EnergyAccThrValue
                                                                          : &EnergyAccExtEnValue;
        Edit& field = m->quantity == Quantity::EnergyTotal            ? c.LabeledEditEnergyAcc
                      : m->quantity == Quantity::EnergyAboveThreshold ? c.LabeledEditEnergyAccThr
                                                                      : c.LabeledEditEnergyAccExtEn;
        if (reg == m->reg) {
            *whole = withLow(*whole, value);
        } else {
            *whole = withHigh(*whole, value);
            showStatsValue(field, readingText(*m, *whole));
        }
        return;
    }
    if (m->quantity == Quantity::PowerOnCount) {
        showStatsValue(c.LabeledEditPowerOnCount, readingText(*m, value));
        return;
    }
    if (const auto slot = slotOf(m->quantity)) showInSlot(c, *slot, readingText(*m, value));
}

void FormMainModel::DecodeRegister(uint16_t reg, uint16_t value) {
    if (EngineBorrower) return EngineBorrower->DecodeRegister(reg, value);
    // Marks the handlers that run from here as write-backs of read values (restored even if
    // a handler throws, so a user's later click is never taken for one).
    struct DecodingScope {
        bool& flag;
        bool saved;
        explicit DecodingScope(bool& f) : flag(f), saved(f) { flag = true; }
        ~DecodingScope() { flag = saved; }
    } scope(DecodingRegister);

    if (reg == kStatusRegister) {
        showStatus(value);
    } else if (isReadingRegister(reg)) {
        showReading(reg, value);
        // Any normal reply to the probe read proves the statistics registers exist; the
        // probe's values themselves are not shown, the next live read brings real ones.
        if (reg == kStatsProbeBlock.last() && StatsProbe) {
            Features f = features();
            applyStatsProbe(f, true);
            setFeatures(f);
            ApplyLayout();
            PollCountdown = 0;
        }
    } else {
        decodeOtherRegister(reg, value);
    }
    noteSettingRead(reg, value);
}

void FormMainModel::showStatus(uint16_t value) {
    for (const StatusBitMeaning& bit : statusBitMeanings()) {
        const bool set = ((value >> bit.bit) & 1u) != 0;
        Edit& field = *c.StatusFields[static_cast<size_t>(bit.bit)];
        field.setText(set ? bit.setText : bit.clearText);
        field.setColor(set ? bit.setColor : bit.clearColor);
        if (bit.bit == kStatsDirtyBit) c.ButtonStatsSaveForcing.setEnabled(set);
    }
}

// Identity, configuration and the non-volatile block.
void FormMainModel::decodeOtherRegister(uint16_t reg, uint16_t value) {
    switch (reg) {
        case kSerialNumberRegister:
            SerialNumberValue = withLow(SerialNumberValue, value);
            break;
        case kSerialNumberRegister + 1:
            SerialNumberValue = withHigh(SerialNumberValue, value);
            c.LabeledEditSerialNumber.setText(pairText(SerialNumberValue));
            break;
        case kFirmwareHighRegister:
            PreviousFwVersion = FwVersion();
            setFwVersion(withHigh(FwVersion(), value));
            break;
        case kFirmwareLowRegister:
            setFwVersion(withLow(FwVersion(), value));
            c.LabeledEditFwVersion.setText(firmwareText(FwVersion()));
            if (FwVersion() != PreviousFwVersion) DetectFamily();
            break;
        case kNodeAddressRegister:
            engine.NodeAddress = value;
            c.LabeledEditNodeAddress.setText(formatInt(value));
            break;
        case kBitrateRegister:
            selectReadItem(c.RadioGroupBitrate, value, ReadBackExact.Bitrate);
            break;
        case kSerialConfigRegister:
            selectReadItem(c.RadioGroupSerialConfig, value, ReadBackExact.SerialConfig);
            break;
        case kSerialDelayRegister:
            SerialDelayMs = value;
            c.LabeledEditSerialDelay.setText(formatInt(value));
            engine.ReplyDelayMs = value;
            break;
        case kModeOrLedRegister:
            if (QX2Rev5) {
                // The register counts from "always off"; the short list lacks that item.
                RadioGroup& leds = c.RadioGroupLedsSwitchOffTime;
                selectReadItem(leds, ledItemIndex(value, static_cast<size_t>(leds.count())),
                               ReadBackExact.LedsSwitchOffTime);
            } else {
                selectReadItem(c.RadioGroupAnalogOutMode, value, ReadBackExact.AnalogOutMode);
            }
            break;
        case kAnalogOutSelRegister:
            selectReadItem(c.RadioGroupAnalogOutSel, value, ReadBackExact.AnalogOutSel);
            break;
        case kPt100Register:
            if (value == 0) c.CheckBoxPT100ReadingEnable.setChecked(false);
            if (value == 1) c.CheckBoxPT100ReadingEnable.setChecked(true);
            break;
        case kEnergyThrRegister:
            // Stored first, so the field's change handler finds nothing new to send.
            EnergyThreshold = value;
            c.LabeledEditEnergyThr.setText(formatInt(value));
            break;
        case kWindKRegister:
            if (HasWind) {
                c.LabeledEditWindK.setText(WindKFieldText(value));
                WindKText = c.LabeledEditWindK.text();
            }
            break;
        default:
            if (reg >= kNvFirstRegister && reg < kNvFirstRegister + kNvWords) {
                NvImage[static_cast<size_t>(reg - kNvFirstRegister)] = value;
                NvImageChanged = true;
                if (reg == kNvFirstRegister + kNvOptionsWord && FamilyQX2) ApplyOptions();
                // The last word of a whole-block read: every word is now this device's own.
                if (reg == kNvFirstRegister + kNvWords - 1 &&
                    engine.ExpectedStart == kNvFirstRegister && engine.ExpectedCount == kNvWords)
                    NvImageReadSinceConnect = true;
            }
            break;
    }
}

}  // namespace dz::device
