#pragma once

// Layer sensor/: what each register of the sensors means — name, unit, scaling, sign, texts,
// which devices have it, and how a configuration value maps to a register value — and what
// follows from it (families, the poll plan, NV words, commands). The one place that says so;
// the window's decoder, the command line, the backup file and the logs all read it. It knows
// registers and values, not ports, sessions, windows or files; register addresses are written
// as numbers nowhere else in the product.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/line_settings.h"
#include "sensor/colour.h"

namespace dz::device {

// What the detected device has, as the family detection and the OPTIONS word decide it.
struct Features {
    bool familyQX2 = false;
    bool qx2Rev5 = false;
    bool familyVK5 = false;
    bool familyWind = false;
    bool familyAir = false;
    bool familyString = false;
    bool familyDualTemp = false;
    bool hasStats = false;
    bool hasSLComp = false;
    bool hasWind = false;
    bool hasTilt = false;
    bool noAnalogOut = false;
    bool hasAmbientTemp = false;
    // The generation that tells statistics from the anemometer input only by a probe read
    // of 0x108..0x109 (answered: statistics; refused with exception 2: anemometer).
    bool statsProbe = false;
};

// Flags from the firmware version (0x8002 high word, 0x8003 low word).
Features featuresOfFirmware(uint32_t fwVersion);
// The QX2 generation's OPTIONS word (0x9003) turns options on and off.
void applyOptionsWord(Features& f, uint16_t options);
// The outcome of the statistics probe.
void applyStatsProbe(Features& f, bool answered);
// A short name of the family for people and files ("QX2", "wind", "irradiance", ...).
std::string familyName(const Features& f);
// B3.B2-B1.B0, two upper-case hex digits each.
std::string firmwareText(uint32_t fwVersion);

// ---- live readings and statistics (0x100..0x10A, 0x8801) ----

enum class Quantity : uint8_t {
    Irradiance,
    Pt100,
    WindSpeed,
    WindDir,
    Pitch,
    Roll,
    InternalTemp,
    AirTemp,
    AirHumidity,
    StringVoltage,
    StringCurrent,
    Temp1,
    Temp2,
    AmbientTemp,
    PowerOnCount,
    EnergyTotal,
    EnergyAboveThreshold,
    EnergyExtEnable,
};

struct ReadingMeaning {
    Quantity quantity;
    uint16_t reg;      // the register; the low word of a pair
    int words;         // 1, or 2 for a 32-bit pair (low word first)
    bool statistic;    // a statistics counter rather than a live reading
    const char* key;   // for files and the command line: "irradiance"
    const char* name;  // as the window labels it: "Irrad"
    const char* unit;  // "W/m2", or "" for a count
    bool isSigned;
    int64_t num;  // value = raw x num / den
    int64_t den;
    int decimals;
    bool (*applies)(const Features&);
};

std::span<const ReadingMeaning> readingMeanings();
// The meaning that register `reg` (either word of a pair) has on this device: the first entry
// of the table that holds. Nothing for a register the device does not fill.
const ReadingMeaning* readingAt(uint16_t reg, const Features& f);
// The readings the device shows, in the order of their registers.
std::vector<const ReadingMeaning*> readingsOf(const Features& f);
// Whether any device has a reading or statistic at `reg` (either word of a pair).
bool isReadingRegister(uint16_t reg);
// "Irrad [W/m2]", the window's label.
std::string readingLabel(Quantity q);
// The reading as shown: the raw value (one word, or a whole pair) scaled and rounded.
std::string readingText(const ReadingMeaning& m, uint32_t raw);
double readingValue(const ReadingMeaning& m, uint32_t raw);

// ---- status bits (0x102) ----

struct StatusBitMeaning {
    int bit;
    const char* key;   // "calibration"
    const char* name;  // the window's label "Cal."
    const char* setText;
    Color setColor;
    const char* clearText;
    Color clearColor;
    bool (*applies)(const Features&);
};

inline constexpr uint16_t kStatusRegister = 0x102;
inline constexpr int kStatsDirtyBit = 7;
std::span<const StatusBitMeaning> statusBitMeanings();
inline const char* statusText(const StatusBitMeaning& s, uint16_t value) {
    return ((value >> s.bit) & 1u) != 0 ? s.setText : s.clearText;
}

// ---- identity ----

inline constexpr uint16_t kSerialNumberRegister = 0x8000;  // pair, low word first
inline constexpr uint16_t kFirmwareHighRegister = 0x8002;
inline constexpr uint16_t kFirmwareLowRegister = 0x8003;
inline constexpr uint16_t kLiveFirstRegister = 0x100;
inline constexpr uint16_t kLiveLastRegister = 0x10A;  // the cyclic read never goes past it
inline constexpr uint16_t kEnergyExtEnableRegister = 0x108;
inline constexpr uint16_t kInternalTempRegister = 0x8801;

// ---- configuration (0x8004..0x800B, 0x8030) and commands ----

// The bitrate and framing registers hold an index into the line settings' own lists; the
// framing register has one choice more, "SL comp", that only some generations offer.
std::vector<std::string> bitrateItems();       // "9.6" .. "115.2"
std::vector<std::string> serialConfigItems();  // "8N1" .. "8N2", "SL comp"
inline const std::vector<std::string> kBitrateItems = bitrateItems();
inline const std::vector<std::string> kSerialConfigItems = serialConfigItems();
inline constexpr int kPlainSerialConfigItems = static_cast<int>(kFramings.size());
inline const std::vector<std::string> kAnalogOutModeItems{"disabled", "0 ÷ 10 V", "0 ÷ 5 V",
                                                          "0 ÷ 20 mA", "4 ÷ 20 mA"};
inline const std::vector<std::string> kAnalogOutSelItems{
    "irradiation", "PT100 temperature", "select by digital input", "by Modbus register"};
// The LED lists: the one-second tick puts the longer one up in service mode. An item's register
// value is its position in the longer list.
inline const std::vector<std::string> kLedItems{"10 minutes", "40 minutes", "8 hours", "always on"};
inline const std::vector<std::string> kLedServiceItems{"always off", "10 minutes", "40 minutes",
                                                       "8 hours", "always on"};
inline const std::vector<std::string> kPt100Items{"off", "on"};
// The register value of item `index` of a LED list with `listSize` items, and the item of a
// register value; the short list starts one value up.
int ledRegisterValue(int index, size_t listSize);
int ledItemIndex(int raw, size_t listSize);

inline constexpr uint16_t kConfigFirstRegister = 0x8004;
inline constexpr uint16_t kNodeAddressRegister = 0x8004;
inline constexpr uint16_t kBitrateRegister = 0x8005;
inline constexpr uint16_t kSerialConfigRegister = 0x8006;
inline constexpr uint16_t kSerialDelayRegister = 0x8007;
inline constexpr uint16_t kModeOrLedRegister = 0x8008;
inline constexpr uint16_t kAnalogOutSelRegister = 0x8009;
inline constexpr uint16_t kPt100Register = 0x800A;
inline constexpr uint16_t kEnergyThrRegister = 0x800B;
inline constexpr uint16_t kWindKRegister = 0x8030;
inline constexpr uint16_t kSaveRegister = 0x8100;
inline constexpr uint16_t kResetRegister = 0x8101;
inline constexpr uint16_t kStatsRegister = 0x8300;

enum class SettingKind : uint8_t { Integer, List, WindConstant };

struct SettingMeaning {
    const char* key;    // the command line's and the backup file's name: "bitrate"
    const char* label;  // "Bitrate [kBit/s]"
    uint16_t reg;
    SettingKind kind;
    int min;  // Integer: the values the tool sends
    int max;
    const std::vector<std::string>* items;  // List: register value = position
    bool lineSetting;                       // changes how the port must be opened
    bool (*applies)(const Features&);
};

std::span<const SettingMeaning> settingMeanings();
const SettingMeaning* settingByKey(std::string_view key);
// The settings the device has, in register order.
std::vector<const SettingMeaning*> settingsOf(const Features& f);
// A configuration value as typed ("57600", "57.6", "8E1", "on", "0.5") into the register value;
// nothing when it is not one of the setting's values on this device.
std::optional<uint16_t> settingRegisterValue(const SettingMeaning& s, std::string_view text,
                                             const Features& f);
// The register value as the window shows it ("57.6", "8E1", "0.00048828"); a list value past
// the last item shows as its number.
std::string settingText(const SettingMeaning& s, uint16_t raw);
// Every value the setting takes, for messages ("1..247", "9.6|19.2|...").
std::string settingChoices(const SettingMeaning& s, const Features& f);
// Whether a register value is one the setting takes on this device: inside its range, or one
// of the list items the device offers.
bool settingTakes(const SettingMeaning& s, uint16_t raw, const Features& f);

// The framing that a framing register value names ("8E1", "SL comp"); empty past the list.
// The bitrate it names is bitrateAt(index).
std::string framingOfIndex(uint16_t index);

}  // namespace dz::device
