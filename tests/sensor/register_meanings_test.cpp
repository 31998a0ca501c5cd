// The table of register meanings as the command line and the files read it: which readings and
// settings a device has, their texts, and configuration values to register values and back.
#include "sensor/register_meanings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz::device {
namespace {

// Keeps the keys in list order, so each comparison checks the order of the meanings as well as
// which ones there are.
std::vector<std::string> keysOf(const std::vector<const ReadingMeaning*>& readings) {
    std::vector<std::string> out;
    for (const auto* m : readings) out.push_back(m->key);
    return out;
}

// The same as above for settings. Both overloads let the tests compare plain key lists.
std::vector<std::string> keysOf(const std::vector<const SettingMeaning*>& settings) {
    std::vector<std::string> out;
    for (const auto* s : settings) out.push_back(s->key);
    return out;
}

Features withStatsAndWind() {
    Features f = featuresOfFirmware(0x80010100);  // the generation that needs the probe
    // This check fails here if the firmware word stops asking for the probe, instead of letting
    // later tests compare the wrong lists.
    EXPECT_TRUE(f.statsProbe);
    applyStatsProbe(f, true);
    return f;
}

// Each family lists its readings in register order, with the internal temperature at 0x8801 always
// last in these cases.
TEST(RegisterMeanings, ReadingsFollowTheFamily) {
    struct Case {
        uint32_t fw;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {0x95010000, {"air-temperature", "air-humidity", "internal-temperature"}},
        {0x91010000, {"wind-speed", "wind-direction", "internal-temperature"}},
        {0x96010000, {"irradiance", "pt100-temperature", "pitch", "roll", "internal-temperature"}},
        {0x80200000, {"irradiance", "pt100-temperature", "wind-speed", "internal-temperature"}},
    };
    // std::hex prints the firmware word in hex next to a failure.
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(readingsOf(featuresOfFirmware(c.fw))), c.keys) << std::hex << c.fw;

    // Statistics after an answered probe: the power-on count and three energy pairs.
    EXPECT_EQ(keysOf(readingsOf(withStatsAndWind())),
              (std::vector<std::string>{"irradiance", "pt100-temperature", "power-on-count",
                                        "energy", "energy-above-threshold",
                                        "energy-external-enable", "internal-temperature"}));
}

// The same register reads differently by family. On the irradiance firmware 0xFFFF at 0x100 is
// unsigned 65535. On the air family it is signed tenths: -1 becomes -0.1. At 0x101, 0xFFFC is -4
// in hundredths, giving -1.00.
TEST(RegisterMeanings, ReadingTextsScaleAndSign) {
    const Features irr = featuresOfFirmware(0x80010000);
    const Features airF = featuresOfFirmware(0x95010000);
    EXPECT_EQ(readingText(*readingAt(0x100, irr), 0xFFFF), "65535");
    EXPECT_EQ(readingText(*readingAt(0x100, airF), 0xFFFF), "-0.1");
    EXPECT_EQ(readingText(*readingAt(0x101, irr), 0xFFFC), "-1.00");
    EXPECT_DOUBLE_EQ(readingValue(*readingAt(0x101, irr), 0xFFFC), -1.0);
    const Features st = withStatsAndWind();
    // Asking for the second word of a pair, 0x105, yields the pair's meaning, whose reg is the
    // first word, 0x104.
    const ReadingMeaning* energy = readingAt(0x105, st);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->reg, 0x104);
    // A pair's value is read as signed 32 bits: 0x80000002 is -2^31 + 2 = -2147483646.
    EXPECT_EQ(readingText(*energy, 0x80000002u), "-2147483646");
    EXPECT_EQ(readingLabel(Quantity::Irradiance), "Irrad [W/m2]");
    // A register the device does not fill has no meaning on it.
    EXPECT_EQ(readingAt(0x105, irr), nullptr);
    // A register that no meaning covers gives nullptr.
    EXPECT_EQ(readingAt(0x8FFF, irr), nullptr);
}

// Settings come in a fixed order per family. The tilt family lacks the analog pair. The QX2 with
// an anemometer input has leds and wind-k but no analog settings.
TEST(RegisterMeanings, SettingsFollowTheFamily) {
    EXPECT_EQ(keysOf(settingsOf(featuresOfFirmware(0x80010000))),
              (std::vector<std::string>{"address", "bitrate", "framing", "serial-delay",
                                        "analog-mode", "analog-source", "pt100"}));
    EXPECT_EQ(keysOf(settingsOf(featuresOfFirmware(0x96010000))),
              (std::vector<std::string>{"address", "bitrate", "framing", "serial-delay", "pt100"}));
    EXPECT_EQ(
        keysOf(settingsOf(withStatsAndWind())),
        (std::vector<std::string>{"address", "bitrate", "framing", "serial-delay", "analog-mode",
                                  "analog-source", "pt100", "energy-threshold"}));
    Features qx2 = featuresOfFirmware(0x90050000);
    applyOptionsWord(qx2, 0x10);  // the anemometer input
    EXPECT_EQ(keysOf(settingsOf(qx2)),
              (std::vector<std::string>{"address", "bitrate", "framing", "serial-delay", "leds",
                                        "pt100", "wind-k"}));
}

// Text is turned into the raw register value, or no value when it is unknown or out of range.
// Bitrate accepts bit/s or kbit/s ("57600" and "57.6" both give item 3). Framing accepts a name in
// any case or a bare index. Address takes 1..247. Wind-k refuses 32 and negatives here, although
// WindKFromText wraps them.
TEST(RegisterMeanings, ConfigurationValuesToRegisterValues) {
    const Features f = featuresOfFirmware(0x80010000);
    struct Case {
        const char* key;
        const char* text;
        std::optional<uint16_t> raw;
    };
    const Case cases[] = {
        {"bitrate", "57600", 3},
        {"bitrate", "57.6", 3},
        {"bitrate", "9.6", 0},
        {"bitrate", "115200", 4},
        {"bitrate", "12345", {}},
        {"bitrate", "fast", {}},
        {"framing", "8e1", 1},
        {"framing", "SL comp", {}},
        {"framing", "3", 3},
        {"address", "247", 247},
        {"address", "0", {}},
        {"address", "248", {}},
        {"serial-delay", "100", 100},
        {"serial-delay", "-1", {}},
        {"pt100", "on", 1},
        {"pt100", "off", 0},
        {"pt100", "2", {}},
        {"analog-mode", "4 ÷ 20 mA", 4},
        {"wind-k", "1", 2048},
        {"wind-k", "32", {}},
        {"wind-k", "-0.1", {}},
        {"energy-threshold", "2000", 2000},
        {"energy-threshold", "2001", {}},
    };
    // settingByKey is dereferenced, so every key in the table must exist.
    for (const Case& c : cases)
        EXPECT_EQ(settingRegisterValue(*settingByKey(c.key), c.text, f), c.raw)
            << c.key << "=" << c.text;
    // The fifth framing only where the firmware offers it.
    EXPECT_EQ(
        settingRegisterValue(*settingByKey("framing"), "SL comp", featuresOfFirmware(0x80000500)),
        4);
}

// Raw register values go back to text. An index past the bitrate list shows the bare number, 7.
// Wind-k 1 is 1/2048 = 0.00048828. With empty features the framing choices stop before "SL comp".
TEST(RegisterMeanings, RegisterValuesToTexts) {
    EXPECT_EQ(settingText(*settingByKey("bitrate"), 3), "57.6");
    EXPECT_EQ(settingText(*settingByKey("bitrate"), 7), "7");
    EXPECT_EQ(settingText(*settingByKey("framing"), 1), "8E1");
    EXPECT_EQ(settingText(*settingByKey("wind-k"), 1), "0.00048828");
    EXPECT_EQ(settingText(*settingByKey("leds"), 0), "always off");
    EXPECT_EQ(settingChoices(*settingByKey("address"), {}), "1..247");
    EXPECT_EQ(settingChoices(*settingByKey("framing"), {}), "8N1|8E1|8O1|8N2");
    EXPECT_EQ(framingOfIndex(4), "SL comp");
    EXPECT_EQ(framingOfIndex(5), "");
}

// The window's lists and the register values they stand for, item by item.
TEST(RegisterMeanings, LineSettingListsAsTheWindowShowsThem) {
    // An item's position equals its register value: "57.6" sits at index 3, which is bitrate raw 3
    // above. The plain count of 4 is how many framings are offered without "SL comp".
    EXPECT_EQ(kBitrateItems, (std::vector<std::string>{"9.6", "19.2", "38.4", "57.6", "115.2"}));
    EXPECT_EQ(kSerialConfigItems,
              (std::vector<std::string>{"8N1", "8E1", "8O1", "8N2", "SL comp"}));
    EXPECT_EQ(kPlainSerialConfigItems, 4);
}

// Every register some device keeps a reading or statistic in, both words of a pair; not the
// status word between them.
TEST(RegisterMeanings, ReadingRegisters) {
    // Both words of every pair are listed. The status word 0x102 is not, and neither are identity
    // or configuration registers.
    for (uint16_t reg :
         {0x100, 0x101, 0x103, 0x104, 0x105, 0x106, 0x107, 0x108, 0x109, 0x10A, 0x8801})
        EXPECT_TRUE(isReadingRegister(reg)) << std::hex << reg;
    for (uint16_t reg : {0xFF, 0x102, 0x10B, 0x8000, 0x8800, 0x8802, 0x9000})
        EXPECT_FALSE(isReadingRegister(reg)) << std::hex << reg;
}

// The register counts from "always off"; the short list lacks it and starts at 10 minutes.
TEST(RegisterMeanings, LedItemsAndRegisterValues) {
    // On the long list the index is the register value. The short list starts one later, so 3 maps
    // to 4, and register 0 has no item there, which gives -1.
    const size_t shortList = kLedItems.size();
    const size_t longList = kLedServiceItems.size();
    EXPECT_EQ(ledRegisterValue(0, longList), 0);
    EXPECT_EQ(ledRegisterValue(4, longList), 4);
    EXPECT_EQ(ledRegisterValue(0, shortList), 1);
    EXPECT_EQ(ledRegisterValue(3, shortList), 4);
    EXPECT_EQ(ledItemIndex(0, longList), 0);
    EXPECT_EQ(ledItemIndex(0, shortList), -1);
    EXPECT_EQ(ledItemIndex(1, shortList), 0);
    EXPECT_EQ(ledItemIndex(4, shortList), 3);
}

// Each of the eight bits has its own texts for clear and set. The polarity differs by bit: the
// sixth reads OK when clear and FAIL when set, unlike most.
TEST(RegisterMeanings, StatusBitsHaveTheirTexts) {
    const auto bits = statusBitMeanings();
    ASSERT_EQ(bits.size(), 8u);
    std::string all;
    for (const auto& b : bits) all += std::string(statusText(b, 0x00)) + " ";
    EXPECT_EQ(all, "FAIL SAVE CLOSE FAIL FAIL OK FAIL SAVED ");
    all.clear();
    for (const auto& b : bits) all += std::string(statusText(b, 0xFF)) + " ";
    EXPECT_EQ(all, "OK OK OPEN OK OK FAIL OK UNSAVED ");
}

// Each byte of the firmware word becomes two hex digits, grouped as "90.05-01.02".
TEST(RegisterMeanings, FamilyNamesAndFirmwareText) {
    EXPECT_EQ(firmwareText(0x90050102), "90.05-01.02");
    EXPECT_EQ(familyName(featuresOfFirmware(0x96010000)), "VK5 tilt");
    EXPECT_EQ(familyName(featuresOfFirmware(0x91010000)), "wind");
}

}  // namespace
}  // namespace dz::device
