/*
 * Holds the register tables for live readings, status bits and settings, each entry with a
 * condition on the device's features, and derives those features from the firmware version, the
 * OPTIONS word and the statistics probe. A Features value comes from featuresOfFirmware first;
 * applyOptionsWord reads qx2Rev5, which only featuresOfFirmware sets, so it must run after it. The
 * lookups walk the tables in order, and for a register the first entry whose condition holds wins.
 * Conversions go both ways: raw values to display text, and typed text back to a register value
 * checked against what this device offers.
 */
#include "sensor/register_meanings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "numbers/number_format.h"
#include "numbers/parse_number.h"
#include "sensor/wind_constant.h"

namespace dz::device {

namespace {

// Firmware low words of the generations that offer the "SL comp" framing.
constexpr std::array<uint16_t, 8> kSLCompLowWords{0x0500, 0x0600, 0x0700, 0x0800,
                                                  0x0900, 0x0A00, 0x0B00, 0x0C00};

constexpr bool bitOf(unsigned word, int bit) {
    return ((word >> bit) & 1u) != 0;
}

// The four families that give registers 0x100 and 0x101 their own meaning.
bool mainPairFamily(const Features& f) {
    // These families also pass the always rows for 0x100 and 0x101. Their own rows must therefore
    // stay above the irradiance and PT100 rows in kReadings, or the irradiance meaning would win.
    return f.familyAir || f.familyWind || f.familyString || f.familyDualTemp;
}

// Conditions of the tables below. Order inside a table decides: the first entry that holds.
bool always(const Features&) {
    return true;
}
bool air(const Features& f) {
    return f.familyAir;
}
bool windFamily(const Features& f) {
    return f.familyWind;
}
bool stringFamily(const Features& f) {
    return f.familyString;
}
bool dualTemp(const Features& f) {
    return f.familyDualTemp;
}
bool windInput(const Features& f) {
    return f.hasWind;
}
bool stats(const Features& f) {
    return f.hasStats;
}
bool tilt(const Features& f) {
    return f.hasTilt;
}
bool ambient(const Features& f) {
    return f.hasAmbientTemp;
}
bool windAndAmbient(const Features& f) {
    return f.hasWind && f.hasAmbientTemp;
}
bool statsAndAmbient(const Features& f) {
    return f.hasStats && f.hasAmbientTemp;
}
// The input and output panel (PT100 reading, its status) of the irradiance generations.
bool ioPanel(const Features& f) {
    // Holds for every device outside the four families, including QX2 and VK5.
    return !mainPairFamily(f);
}
// The analog output and its two settings: only the generations with the full panel.
bool analogOutput(const Features& f) {
    // Leaves out QX2 and any device with noAnalogOut: VK5, and family 0x80 from minor 0x10 up.
    return !mainPairFamily(f) && !f.familyQX2 && !f.noAnalogOut;
}
bool analogOutputMode(const Features& f) {
    // On rev 5, register 0x8008 holds the LED setting instead. This condition and leds never hold
    // together, so a device sees at most one meaning of 0x8008.
    return analogOutput(f) && !f.qx2Rev5;
}
bool digitalInput(const Features& f) {
    // Wind-family devices have the input. Among the other devices outside the four families, QX2
    // has it, and any other device has it only when it also has the analog output; so VK5 and the
    // air, string and dual temperature families do not.
    return f.familyWind || (!mainPairFamily(f) && (f.familyQX2 || !f.noAnalogOut));
}
bool leds(const Features& f) {
    return f.qx2Rev5;
}

using Q = Quantity;
// clang-format off
const ReadingMeaning kReadings[] = {
    // quantity          reg    w  stat   key                   name              unit    sign  num den  dec  applies
    {Q::AirTemp,         0x100, 1, false, "air-temperature",    "Air t",          "°C",   true,  1, 10,   1, air},
    {Q::WindSpeed,       0x100, 1, false, "wind-speed",         "Wind speed",     "m/s",  false, 1, 64,   1, windFamily},
    {Q::StringVoltage,   0x100, 1, false, "string-voltage",     "String V",       "Vdc",  false, 1, 10,   1, stringFamily},
    {Q::Temp1,           0x100, 1, false, "temperature-1",      "Temp. 1",        "°C",   true,  1, 10,   1, dualTemp},
    {Q::Irradiance,      0x100, 1, false, "irradiance",         "Irrad",          "W/m2", false, 1, 1,    0, always},
    {Q::AirHumidity,     0x101, 1, false, "air-humidity",       "Air HR",         "%",    false, 1, 10,   1, air},
    {Q::WindDir,         0x101, 1, false, "wind-direction",     "Wind dir",       "°",    false, 1, 1,    0, windFamily},
    {Q::StringCurrent,   0x101, 1, false, "string-current",     "String I",       "Adc",  false, 1, 1000, 3, stringFamily},
    {Q::Temp2,           0x101, 1, false, "temperature-2",      "Temp. 2",        "°C",   true,  1, 10,   1, dualTemp},
    {Q::Pt100,           0x101, 1, false, "pt100-temperature",  "PT100 t",        "°C",   true,  1, 4,    2, always},
    {Q::WindSpeed,       0x103, 1, false, "wind-speed",         "Wind speed",     "m/s",  false, 1, 64,   3, windInput},
    {Q::PowerOnCount,    0x103, 1, true,  "power-on-count",     "Power on events", "",    false, 1, 1,    0, stats},
    {Q::Pitch,           0x103, 1, false, "pitch",              "Pitch",          "°",    true,  1, 10,   1, tilt},
    {Q::AmbientTemp,     0x103, 1, false, "ambient-temperature", "Amb. temp",     "°C",   true,  1, 4,    2, ambient},
    {Q::EnergyTotal,     0x104, 2, true,  "energy",             "Energy",         "Wh/m2", true, 1, 1,    0, stats},
    {Q::Roll,            0x104, 1, false, "roll",               "Roll",           "°",    true,  1, 10,   1, tilt},
    {Q::AmbientTemp,     0x104, 1, false, "ambient-temperature", "Amb. temp",     "°C",   true,  1, 4,    2, windAndAmbient},
    {Q::EnergyAboveThreshold, 0x106, 2, true, "energy-above-threshold", "Energy > thr", "Wh/m2", true, 1, 1, 0, stats},
    {Q::EnergyExtEnable, 0x108, 2, true,  "energy-external-enable", "Energy ext. enable", "Wh/m2", true, 1, 1, 0, stats},
    {Q::AmbientTemp,     0x10A, 1, false, "ambient-temperature", "Amb. temp",     "°C",   true,  1, 4,    2, statsAndAmbient},
    {Q::InternalTemp,    0x8801, 1, false, "internal-temperature", "Internal t",  "°C",   true,  1, 4,    2, always},
};

// The watchdog bit reads the other way round from the rest: set means FAIL in red. Bit 7 is the
// one named kStatsDirtyBit. statusText tests only the entry's own bit of the status word.
const StatusBitMeaning kStatusBits[] = {
    {0, "calibration",    "Cal.",      "OK",      Color::Green, "FAIL",  Color::Red,    always},
    {1, "parameters",     "NV par.",   "OK",      Color::Green, "SAVE",  Color::Red,    always},
    {2, "digital-input",  "Dig. inp.", "OPEN",    Color::Cyan,  "CLOSE", Color::Yellow, digitalInput},
    {3, "pt100",          "PT100",     "OK",      Color::Green, "FAIL",  Color::Red,    ioPanel},
    {4, "analog-output",  "An. out.",  "OK",      Color::Green, "FAIL",  Color::Red,    analogOutput},
    {5, "watchdog",       "Wdg.",      "FAIL",    Color::Red,   "OK",    Color::Green,  always},
    {6, "stats",          "NV stats",  "OK",      Color::Green, "FAIL",  Color::Red,    stats},
    {7, "stats-pending",  "Stats pending", "UNSAVED", Color::Red, "SAVED", Color::Green, stats},
};

// Only address, bitrate and framing are marked as line settings. For wind-k, min and max bound the
// raw register value, not the value in m/s.
const SettingMeaning kSettings[] = {
    {"address",          "Address",                0x8004, SettingKind::Integer, 1, 247, nullptr,  true,  always},
    {"bitrate",          "Bitrate [kBit/s]",       0x8005, SettingKind::List,    0, 0, &kBitrateItems, true, always},
    {"framing",          "Serial config",          0x8006, SettingKind::List,    0, 0, &kSerialConfigItems, true, always},
    {"serial-delay",     "Serial delay [ms]",      0x8007, SettingKind::Integer, 0, 100, nullptr,  false, always},
    {"analog-mode",      "Analog output mode",     0x8008, SettingKind::List,    0, 0, &kAnalogOutModeItems, false, analogOutputMode},
    {"leds",             "Leds switch off time",   0x8008, SettingKind::List,    0, 0, &kLedServiceItems, false, leds},
    {"analog-source",    "Analog output selection", 0x8009, SettingKind::List,   0, 0, &kAnalogOutSelItems, false, analogOutput},
    {"pt100",            "PT100 temperature reading", 0x800A, SettingKind::List, 0, 0, &kPt100Items, false, ioPanel},
    {"energy-threshold", "Energy thr [W/m2]",      0x800B, SettingKind::Integer, 0, 2000, nullptr, false, stats},
    {"wind-k",           "Wind K [m/s/pulse]",     0x8030, SettingKind::WindConstant, 0, 65535, nullptr, false, windInput},
};
// clang-format on

// How many items of a list this device offers.
size_t itemsOffered(const SettingMeaning& s, const Features& f) {
    // Matched by the list's address, not its contents. Because serialConfigItems appends SL comp
    // last, cutting the list at the plain framing count hides SL comp from devices without it.
    if (s.items == &kSerialConfigItems && !f.hasSLComp) return kPlainSerialConfigItems;
    return s.items->size();
}

bool sameText(std::string_view a, std::string_view b) {
    // The unsigned char cast keeps tolower defined for bytes above 127. Strings of different
    // lengths never match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<uint16_t> bitrateIndexOfNumber(long double n) {
    for (size_t i = 0; i < kBitrates.size(); ++i) {
        const long double bps = kBitrates[i];
        // Accepts either a rate in bit/s or one in kbit/s, within half a bit/s. For example
        // "57600" matches directly, and "57.6" matches after 57.6 x 1000 = 57600.
        if (std::fabs(n - bps) < 0.5L || std::fabs(n * 1000 - bps) < 0.5L)
            return static_cast<uint16_t>(i);
    }
    return std::nullopt;
}

std::optional<uint16_t> listValue(const SettingMeaning& s, std::string_view text,
                                  const Features& f) {
    const size_t offered = itemsOffered(s, f);
    // Item texts are tried first, so "8E1" or "off" resolves by name before any numeric reading.
    for (size_t i = 0; i < offered; ++i)
        if (sameText(text, (*s.items)[i])) return static_cast<uint16_t>(i);
    if (s.items == &kBitrateItems) {
        // A bitrate that is not an item text is read only as a rate and never as an index. For
        // example "3" matches neither 3 nor 3000 bit/s and is refused, even though a list index 3
        // would exist.
        const auto n = ParseNumber(text);
        return n ? bitrateIndexOfNumber(*n) : std::nullopt;
    }
    if (s.items == &kPt100Items) {
        // PT100 also takes yes/no and true/false, after the item names off/on have failed.
        if (sameText(text, "true") || sameText(text, "yes")) return 1;
        if (sameText(text, "false") || sameText(text, "no")) return 0;
    }
    // Any other list also takes the register value itself.
    const auto n = ParseDecimalInteger(text);
    // For example "2" on the analog output mode list gives 2. Negative numbers, and positions at
    // or past the offered count (such as the SL comp position on a device without it), are
    // refused.
    if (n && *n >= 0 && static_cast<size_t>(*n) < offered) return static_cast<uint16_t>(*n);
    return std::nullopt;
}

}  // namespace

Features featuresOfFirmware(uint32_t fw) {
    // For example 0x90050000 gives family 0x90 and minor 0x05, which the first branch turns into
    // QX2 rev 5.
    const unsigned family = (fw >> 24) & 0xFFu;
    const unsigned minor = (fw >> 16) & 0xFFu;
    const unsigned b0 = fw & 0xFFu;
    const uint16_t low = static_cast<uint16_t>(fw & 0xFFFFu);
    Features f;
    // First match decides; the order matters (a known family code beats the probe test, the
    // probe and the wind generation end the list before the SL comp test).
    if (family == 0x90) {
        f.familyQX2 = true;
        f.qx2Rev5 = minor >= 0x05;
    } else if (family == 0x96) {
        f.hasTilt = f.noAnalogOut = f.familyVK5 = true;
    } else if (family == 0x91 || family == 0x81) {
        f.familyWind = true;
    } else if (family == 0x95 || family == 0x85) {
        f.familyAir = true;
    } else if (family == 0x97) {
        f.familyString = true;
    } else if (family == 0x98) {
        f.familyDualTemp = true;
    } else if (b0 == 0x00 && minor == 0x01) {
        // Reached only when the family byte matches none of the codes above. hasStats and hasWind
        // stay unset until applyStatsProbe decides between them.
        f.statsProbe = true;
    } else if (family == 0x80 && minor >= 0x20) {
        f.hasWind = true;
    } else {
        // Only this branch sets hasSLComp, and it compares the whole low 16 bits. For example, a
        // low word of 0x0700 has SL comp and 0x0701 does not.
        f.hasSLComp =
            std::find(kSLCompLowWords.begin(), kSLCompLowWords.end(), low) != kSLCompLowWords.end();
        if (family == 0x80 && minor >= 0x10) {
            // Family 0x80 reaches here only with minor below 0x20, since the branch above takes
            // the rest. Minor 0x10 and 0x11 lose the analog output, and from 0x12 the device also
            // has tilt.
            f.noAnalogOut = true;
            f.hasTilt = minor >= 0x12;
        }
    }
    return f;
}

void applyOptionsWord(Features& f, uint16_t options) {
    // Only the low byte counts, and its bits replace the flags rather than adding to them. For
    // example, options 0x0022 sets statistics and SL comp and clears hasWind.
    const unsigned o = options & 0xFFu;
    f.hasStats = bitOf(o, 5);
    f.hasSLComp = bitOf(o, 1);
    f.hasWind = bitOf(o, 4);
    // On devices other than rev 5, hasAmbientTemp keeps whatever value it had before.
    if (f.qx2Rev5) f.hasAmbientTemp = bitOf(o, 7);
}

void applyStatsProbe(Features& f, bool answered) {
    // Clearing statsProbe marks the probe as done. On this generation statistics and the
    // anemometer input exclude each other, so one answer sets one flag and clears the other.
    f.statsProbe = false;
    f.hasStats = answered;
    f.hasWind = !answered;
}

std::string familyName(const Features& f) {
    // QX2 is tested first. hasTilt without a family flag names the family 0x80 generation with
    // minor 0x12 to 0x1F; VK5 also has tilt but is caught one line earlier.
    if (f.familyQX2) return f.qx2Rev5 ? "QX2 rev5" : "QX2";
    if (f.familyVK5) return "VK5 tilt";
    if (f.familyWind) return "wind";
    if (f.familyAir) return "air";
    if (f.familyString) return "string";
    if (f.familyDualTemp) return "dual temperature";
    if (f.hasTilt) return "irradiance tilt";
    return "irradiance";
}

std::string firmwareText(uint32_t fw) {
    char buf[16];
    // For example 0x90050102 gives "90.05-01.02": 11 characters plus the terminator fit the
    // 16-byte buffer.
    std::snprintf(buf, sizeof buf, "%02X.%02X-%02X.%02X", (fw >> 24) & 0xFFu, (fw >> 16) & 0xFFu,
                  (fw >> 8) & 0xFFu, fw & 0xFFu);
    return buf;
}

std::span<const ReadingMeaning> readingMeanings() {
    return kReadings;
}

const ReadingMeaning* readingAt(uint16_t reg, const Features& f) {
    for (const ReadingMeaning& m : kReadings) {
        // Either word of a pair matches, so the high word resolves too. Table order settles shared
        // registers: with both wind input and statistics, 0x103 is wind speed, not the power-on
        // count.
        const bool inside = reg == m.reg || (m.words == 2 && reg == m.reg + 1);
        if (inside && m.applies(f)) return &m;
    }
    return nullptr;
}

std::vector<const ReadingMeaning*> readingsOf(const Features& f) {
    std::vector<const ReadingMeaning*> out;
    for (const ReadingMeaning& m : kReadings)
        if (readingAt(m.reg, f) == &m) out.push_back(&m);
    return out;
}

bool isReadingRegister(uint16_t reg) {
    return std::any_of(std::begin(kReadings), std::end(kReadings), [reg](const ReadingMeaning& m) {
        // Ignores the conditions: true if any device could fill the register.
        return reg == m.reg || (m.words == 2 && reg == m.reg + 1);
    });
}

std::string readingLabel(Quantity q) {
    for (const ReadingMeaning& m : kReadings)
        if (m.quantity == q) return std::string(m.name) + " [" + m.unit + "]";
    return {};
}

namespace {
int64_t signedRaw(const ReadingMeaning& m, uint32_t raw) {
    if (!m.isSigned) return raw;
    // A pair is reinterpreted as 32-bit two's complement, so 0xFFFFFFFF on the energy pair becomes
    // -1. Unsigned readings pass through unchanged.
    return m.words == 2 ? static_cast<int64_t>(static_cast<int32_t>(raw))
                        : static_cast<int64_t>(asSigned(static_cast<uint16_t>(raw)));
}
}  // namespace

std::string readingText(const ReadingMeaning& m, uint32_t raw) {
    const int64_t v = signedRaw(m, raw);
    if (m.num == 1 && m.den == 1) return formatInt(v);
    return formatScaled(v, m.num, m.den, m.decimals);
}

double readingValue(const ReadingMeaning& m, uint32_t raw) {
    // For example, PT100 raw 101 gives 101 x 1 / 4 = 25.25 °C.
    return static_cast<double>(signedRaw(m, raw)) * static_cast<double>(m.num) /
           static_cast<double>(m.den);
}

std::span<const StatusBitMeaning> statusBitMeanings() {
    return kStatusBits;
}

std::span<const SettingMeaning> settingMeanings() {
    return kSettings;
}

const SettingMeaning* settingByKey(std::string_view key) {
    for (const SettingMeaning& s : kSettings)
        if (key == s.key) return &s;
    return nullptr;
}

std::vector<const SettingMeaning*> settingsOf(const Features& f) {
    std::vector<const SettingMeaning*> out;
    for (const SettingMeaning& s : kSettings)
        if (s.applies(f)) out.push_back(&s);
    return out;
}

std::optional<uint16_t> settingRegisterValue(const SettingMeaning& s, std::string_view text,
                                             const Features& f) {
    switch (s.kind) {
        case SettingKind::Integer: {
            const auto n = ParseFieldInteger(text);
            // The range check comes before the cast, so the value always fits a register. For
            // example, address 0 or 248 is refused.
            if (!n || *n < s.min || *n > s.max) return std::nullopt;
            return static_cast<uint16_t>(*n);
        }
        case SettingKind::List:
            return listValue(s, text, f);
        case SettingKind::WindConstant: {
            const auto k = ParseNumber(text);
            // The register holds 0..65535 units of 2^-11 m/s per pulse.
            if (!k || *k < 0 || *k * 2048 + 0.5L >= 65536) return std::nullopt;
            return WindKRegisterValue(*k);
        }
    }
    return std::nullopt;
}

std::string settingText(const SettingMeaning& s, uint16_t raw) {
    switch (s.kind) {
        case SettingKind::Integer:
            return formatInt(raw);
        case SettingKind::List:
            // Indexes the whole list, not just the offered part, so SL comp shows by name even on
            // a device without it. A value past the list, such as 7 on the five-item analog mode
            // list, prints as its number.
            return raw < s.items->size() ? (*s.items)[raw] : formatInt(raw);
        case SettingKind::WindConstant:
            return WindKFieldText(raw);
    }
    return {};
}

std::string settingChoices(const SettingMeaning& s, const Features& f) {
    switch (s.kind) {
        case SettingKind::Integer:
            return formatInt(s.min) + ".." + formatInt(s.max);
        case SettingKind::List: {
            std::string out;
            // Lists only the items this device offers, joined by "|".
            for (size_t i = 0; i < itemsOffered(s, f); ++i) out += (i ? "|" : "") + (*s.items)[i];
            return out;
        }
        case SettingKind::WindConstant:
            return "0..31.99951171 m/s per pulse";
    }
    return {};
}

bool settingTakes(const SettingMeaning& s, uint16_t raw, const Features& f) {
    switch (s.kind) {
        case SettingKind::Integer:
        case SettingKind::WindConstant:
            // For wind-k the range is 0..65535 on the raw register, so every uint16_t value
            // passes.
            return raw >= s.min && raw <= s.max;
        case SettingKind::List:
            return raw < itemsOffered(s, f);
    }
    return false;
}

int ledRegisterValue(int index, size_t listSize) {
    // With five service items and four short ones, short-list index 0 ("10 minutes") is register
    // value 0 + 5 - 4 = 1, the same as its service-list position. ledItemIndex maps 1 back to 1 -
    // 5 + 4 = 0.
    return index + static_cast<int>(kLedServiceItems.size()) - static_cast<int>(listSize);
}

int ledItemIndex(int raw, size_t listSize) {
    return raw - static_cast<int>(kLedServiceItems.size()) + static_cast<int>(listSize);
}

std::vector<std::string> bitrateItems() {
    std::vector<std::string> items;
    for (uint32_t baud : kBitrates) items.push_back(kbitText(baud));
    return items;
}

std::vector<std::string> serialConfigItems() {
    std::vector<std::string> items;
    for (Framing f : kFramings) items.emplace_back(framingName(f));
    // SL comp must stay last, because itemsOffered hides it by cutting the list at the plain
    // framing count.
    items.emplace_back("SL comp");
    return items;
}

std::string framingOfIndex(uint16_t index) {
    // Uses the full list, so the SL comp index names it whatever the device.
    return index < kSerialConfigItems.size() ? kSerialConfigItems[index] : std::string();
}

}  // namespace dz::device
