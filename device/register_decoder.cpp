// Meaning of every register the tool reads: scaling, sign and pattern of each value, the field
// it lands in, and the shared values it updates. Runs inside the receive tick while the bus is
// still busy, so it never sends: a control handler it triggers can only raise a pending flag.
#include <array>
#include <cstdio>

#include "device/form_main_model.h"
#include "device/number_format.h"

namespace dz::device {

namespace {

// Texts and colours of one status bit, for the bit set and the bit clear.
struct StatusBitLook {
    const char* setText;
    Color setColor;
    const char* clearText;
    Color clearColor;
};

// Bits 0..7 of register 0x102, in the order of FormMainControls::StatusFields.
constexpr std::array<StatusBitLook, 8> kStatusBits{{
    {"OK", Color::Green, "FAIL", Color::Red},        // calibration valid
    {"OK", Color::Green, "SAVE", Color::Red},        // parameters saved
    {"OPEN", Color::Cyan, "CLOSE", Color::Yellow},   // digital input
    {"OK", Color::Green, "FAIL", Color::Red},        // PT100 connected
    {"OK", Color::Green, "FAIL", Color::Red},        // analog output working
    {"FAIL", Color::Red, "OK", Color::Green},        // watchdog time-out occurred
    {"OK", Color::Green, "FAIL", Color::Red},        // stored statistics intact
    {"UNSAVED", Color::Red, "SAVED", Color::Green},  // statistics pending
}};
constexpr int kStatsDirtyBit = 7;

// Every scaled value goes through formatScaled, which rounds a value exactly halfway between
// two shown decimals away from zero (wind 16/64 = 0.25 shows "0.3", wind constant 4 x 2^-11 =
// 0.001953125 shows "0.00195313"), the same way for every pattern.
std::string signedTenths(uint16_t v) {
    return formatScaled(asSigned(v), 1, 10, 1);
}
std::string signedQuarters(uint16_t v) {
    return formatScaled(asSigned(v), 1, 4, 2);
}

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

// B3.B2-B1.B0, two upper-case hex digits each.
std::string versionText(uint32_t fw) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X.%02X-%02X.%02X", (fw >> 24) & 0xFFu, (fw >> 16) & 0xFFu,
                  (fw >> 8) & 0xFFu, fw & 0xFFu);
    return buf;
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

void FormMainModel::DecodeRegister(uint16_t reg, uint16_t value) {
    // Marks the handlers that run from here as write-backs of read values (restored even if
    // a handler throws, so a user's later click is never taken for one).
    struct DecodingScope {
        bool& flag;
        bool saved;
        explicit DecodingScope(bool& f) : flag(f), saved(f) { flag = true; }
        ~DecodingScope() { flag = saved; }
    } scope(DecodingRegister);

    switch (reg) {
        case 0x100:
            if (FamilyAir)
                showInSlot(c, SlotAirTemp, signedTenths(value));
            else if (FamilyWind)
                showInSlot(c, SlotWindSpeed, formatScaled(value, 1, 64, 1));
            else if (FamilyString)
                showInSlot(c, SlotStringVoltage, formatScaled(value, 1, 10, 1));
            else if (FamilyDualTemp)
                showInSlot(c, SlotTemp1, signedTenths(value));
            else
                showInSlot(c, SlotIrradiance, formatInt(value));
            break;
        case 0x101:
            if (FamilyAir)
                showInSlot(c, SlotAirHumidity, formatScaled(value, 1, 10, 1));
            else if (FamilyWind)
                showInSlot(c, SlotWindDir, formatInt(value));
            else if (FamilyString)
                showInSlot(c, SlotStringCurrent, formatScaled(value, 1, 1000, 3));
            else if (FamilyDualTemp)
                showInSlot(c, SlotTemp2, signedTenths(value));
            else
                showInSlot(c, SlotPt100, signedQuarters(value));
            break;
        case 0x102:
            for (size_t bit = 0; bit < kStatusBits.size(); ++bit) {
                const bool set = ((value >> bit) & 1u) != 0;
                const StatusBitLook& look = kStatusBits[bit];
                Edit& field = *c.StatusFields[bit];
                field.setText(set ? look.setText : look.clearText);
                field.setColor(set ? look.setColor : look.clearColor);
                if (bit == kStatsDirtyBit) c.ButtonStatsSaveForcing.setEnabled(set);
            }
            break;
        case 0x103:
            if (HasWind)
                showInSlot(c, SlotWindSpeed, formatScaled(value, 1, 64, 3));
            else if (HasStats)
                showStatsValue(c.LabeledEditPowerOnCount, formatInt(value));
            else if (HasTilt)
                showInSlot(c, SlotPitch, signedTenths(value));
            else if (HasAmbientTemp)
                showInSlot(c, SlotAmbientTemp, signedQuarters(value));
            break;
        case 0x104:
            if (HasStats)
                EnergyAccValue = withLow(EnergyAccValue, value);
            else if (HasTilt)
                showInSlot(c, SlotRoll, signedTenths(value));
            else if (HasWind && HasAmbientTemp)
                showInSlot(c, SlotAmbientTemp, signedQuarters(value));
            break;
        case 0x105:
            if (HasStats) {
                EnergyAccValue = withHigh(EnergyAccValue, value);
                showStatsValue(c.LabeledEditEnergyAcc, pairText(EnergyAccValue));
            }
            break;
        case 0x106:
            if (HasStats) EnergyAccThrValue = withLow(EnergyAccThrValue, value);
            break;
        case 0x107:
            if (HasStats) {
                EnergyAccThrValue = withHigh(EnergyAccThrValue, value);
                showStatsValue(c.LabeledEditEnergyAccThr, pairText(EnergyAccThrValue));
            }
            break;
        case 0x108:
            if (HasStats) EnergyAccExtEnValue = withLow(EnergyAccExtEnValue, value);
            break;
        case 0x109:
            if (HasStats) {
                EnergyAccExtEnValue = withHigh(EnergyAccExtEnValue, value);
                showStatsValue(c.LabeledEditEnergyAccExtEn, pairText(EnergyAccExtEnValue));
            }
            // Any normal reply to the probe read proves the statistics registers exist; the
            // probe's values themselves are not shown, the next live read brings real ones.
            if (StatsProbe) {
                StatsProbe = false;
                HasStats = true;
                HasWind = false;
                ApplyLayout();
                PollCountdown = 0;
            }
            break;
        case 0x10A:
            if (HasStats && HasAmbientTemp) showInSlot(c, SlotAmbientTemp, signedQuarters(value));
            break;
        case 0x8000:
            SerialNumberValue = withLow(SerialNumberValue, value);
            break;
        case 0x8001:
            SerialNumberValue = withHigh(SerialNumberValue, value);
            c.LabeledEditSerialNumber.setText(pairText(SerialNumberValue));
            break;
        case 0x8002:
            PreviousFwVersion = FwVersion();
            setFwVersion(withHigh(FwVersion(), value));
            break;
        case 0x8003:
            setFwVersion(withLow(FwVersion(), value));
            c.LabeledEditFwVersion.setText(versionText(FwVersion()));
            if (FwVersion() != PreviousFwVersion) DetectFamily();
            break;
        case 0x8004:
            engine.NodeAddress = value;
            c.LabeledEditNodeAddress.setText(formatInt(value));
            break;
        case 0x8005:
            selectReadItem(c.RadioGroupBitrate, value, ReadBackExact.Bitrate);
            break;
        case 0x8006:
            selectReadItem(c.RadioGroupSerialConfig, value, ReadBackExact.SerialConfig);
            break;
        case 0x8007:
            SerialDelayMs = value;
            c.LabeledEditSerialDelay.setText(formatInt(value));
            break;
        case 0x8008:
            if (QX2Rev5) {
                // The register counts from "always off"; the short list lacks that item.
                RadioGroup& leds = c.RadioGroupLedsSwitchOffTime;
                selectReadItem(leds, leds.count() > 4 ? value : value - 1,
                               ReadBackExact.LedsSwitchOffTime);
            } else {
                selectReadItem(c.RadioGroupAnalogOutMode, value, ReadBackExact.AnalogOutMode);
            }
            break;
        case 0x8009:
            selectReadItem(c.RadioGroupAnalogOutSel, value, ReadBackExact.AnalogOutSel);
            break;
        case 0x800A:
            if (value == 0) c.CheckBoxPT100ReadingEnable.setChecked(false);
            if (value == 1) c.CheckBoxPT100ReadingEnable.setChecked(true);
            break;
        case 0x800B:
            // Stored first, so the field's change handler finds nothing new to send.
            EnergyThreshold = value;
            c.LabeledEditEnergyThr.setText(formatInt(value));
            break;
        case 0x8030:
            if (HasWind) {
                c.LabeledEditWindK.setText(formatScaled(value, 1, 2048, 8));
                WindKText = c.LabeledEditWindK.text();
            }
            break;
        case 0x8801:
            showInSlot(c, SlotInternalTemp, signedQuarters(value));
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
