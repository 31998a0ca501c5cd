/*
 * Builds the four tables of texts that label the words of the non-volatile block, one per device
 * layout, and picks one for a device from its family flags. The texts are constants marked for
 * translation, so every table holds views into string literals that live for the whole program.
 * Each table is given sixteen texts in word order, and word slots a layout leaves unused carry the
 * "dummy" text. Adding a meaning for a word therefore means replacing a dummy in place, not
 * appending.
 */
#include "sensor/nv_descriptions.h"

#include "numbers/translation_mark.h"

namespace dz::device {

namespace {

// Marked for the translators: the calibration window shows them in its language.

constexpr std::string_view kCrc = DZ_TRANSLATE_NOOP("Window", "CRC (auto-calculated at Save)");
constexpr std::string_view kSnLow = DZ_TRANSLATE_NOOP("Window", "SN LSW");
constexpr std::string_view kSnHigh = DZ_TRANSLATE_NOOP("Window", "SN MSW");
constexpr std::string_view kDummy = DZ_TRANSLATE_NOOP("Window", "dummy");
constexpr std::string_view kOptions = DZ_TRANSLATE_NOOP("Window", "OPTIONS (bitwise)");
constexpr std::string_view kFullScaleHigh =
    DZ_TRANSLATE_NOOP("Window", "Irradiance FULL-SCALE High (11.5) [W/m^2]");
constexpr std::string_view kFullScaleLow =
    DZ_TRANSLATE_NOOP("Window", "Irradiance FULL-SCALE Low (11.5) [W/m^2]");
constexpr std::string_view kThermalKLow =
    DZ_TRANSLATE_NOOP("Window", "Irradiance Thermal K LSW (0.32) [1/°C]");
constexpr std::string_view kThermalKHigh =
    DZ_TRANSLATE_NOOP("Window", "Irradiance Thermal K MSW (0.32) [1/°C]");
constexpr std::string_view kPt100Offset =
    DZ_TRANSLATE_NOOP("Window", "PT100 0° offset [ADC counts]");
constexpr std::string_view kPt100Gain = DZ_TRANSLATE_NOOP("Window", "PT100 gain (0.16) [°C]");

}  // namespace

// Words 0..2 (CRC and both halves of the serial number) are the same on every table. The basic
// table describes nothing beyond them.
const NvDescriptionTable NvDescrBasic{kCrc,   kSnLow, kSnHigh, kDummy, kDummy, kDummy,
                                      kDummy, kDummy, kDummy,  kDummy, kDummy, kDummy,
                                      kDummy, kDummy, kDummy,  kDummy};

// Word 3 is the OPTIONS word at 0x9003 that applyOptionsWord reads. Words 5..10 hold the
// irradiance full-scale, thermal K and PT100 constants.
const NvDescriptionTable NvDescrQX2{kCrc,          kSnLow,         kSnHigh,       kOptions,
                                    kDummy,        kFullScaleHigh, kFullScaleLow, kThermalKLow,
                                    kThermalKHigh, kPt100Offset,   kPt100Gain,    kDummy,
                                    kDummy,        kDummy,         kDummy,        kDummy};

// Matches the QX2 table up to word 10. Words 11 and 12 add the second external temperature sensor;
// their texts occur only here, so they are written in place.
const NvDescriptionTable NvDescrQX2Rev5{
    kCrc,
    kSnLow,
    kSnHigh,
    kOptions,
    kDummy,
    kFullScaleHigh,
    kFullScaleLow,
    kThermalKLow,
    kThermalKHigh,
    kPt100Offset,
    kPt100Gain,
    DZ_TRANSLATE_NOOP("Window", "offset 2nd external temperature sensor @ 0°C [ADC counts]"),
    DZ_TRANSLATE_NOOP("Window", "gain 2nd external temperature sensor (0.16) [°C]"),
    kDummy,
    kDummy,
    kDummy};

// Keeps the full-scale high and thermal K words of QX2 but reuses words 9..12 for temperature and
// accelerometer constants. Words 3, 4 and 6 are unused.
const NvDescriptionTable NvDescrVK5{
    kCrc,
    kSnLow,
    kSnHigh,
    kDummy,
    kDummy,
    kFullScaleHigh,
    kDummy,
    kThermalKLow,
    kThermalKHigh,
    DZ_TRANSLATE_NOOP("Window", "Temp 0° offset [ADC counts]"),
    DZ_TRANSLATE_NOOP("Window", "Temp FS (12.4) [°C]"),
    DZ_TRANSLATE_NOOP("Window", "Accelerometer X offset (H byte) and config flags (L byte)"),
    DZ_TRANSLATE_NOOP("Window", "Accelerometer Z offset (H byte) and Y offset (L byte)"),
    kDummy,
    kDummy,
    kDummy};

const NvDescriptionTable& NvDescriptionsFor(bool qx2Rev5, bool familyQX2, bool familyVK5) {
    // This test must come before familyQX2, because featuresOfFirmware sets both flags on a rev 5
    // device (family byte 0x90, minor 0x05 or above).
    if (qx2Rev5) return NvDescrQX2Rev5;
    if (familyQX2) return NvDescrQX2;
    if (familyVK5) return NvDescrVK5;
    return NvDescrBasic;
}

}  // namespace dz::device
