#include "sensor/nv_descriptions.h"

namespace dz::device {

namespace {

constexpr std::string_view kCrc = "CRC (auto-calculated at Save)";
constexpr std::string_view kSnLow = "SN LSW";
constexpr std::string_view kSnHigh = "SN MSW";
constexpr std::string_view kDummy = "dummy";
constexpr std::string_view kOptions = "OPTIONS (bitwise)";
constexpr std::string_view kFullScaleHigh = "Irradiance FULL-SCALE High (11.5) [W/m^2]";
constexpr std::string_view kFullScaleLow = "Irradiance FULL-SCALE Low (11.5) [W/m^2]";
constexpr std::string_view kThermalKLow = "Irradiance Thermal K LSW (0.32) [1/°C]";
constexpr std::string_view kThermalKHigh = "Irradiance Thermal K MSW (0.32) [1/°C]";
constexpr std::string_view kPt100Offset = "PT100 0° offset [ADC counts]";
constexpr std::string_view kPt100Gain = "PT100 gain (0.16) [°C]";

}  // namespace

const NvDescriptionTable NvDescrBasic{kCrc,   kSnLow, kSnHigh, kDummy, kDummy, kDummy,
                                      kDummy, kDummy, kDummy,  kDummy, kDummy, kDummy,
                                      kDummy, kDummy, kDummy,  kDummy};

const NvDescriptionTable NvDescrQX2{kCrc,          kSnLow,         kSnHigh,       kOptions,
                                    kDummy,        kFullScaleHigh, kFullScaleLow, kThermalKLow,
                                    kThermalKHigh, kPt100Offset,   kPt100Gain,    kDummy,
                                    kDummy,        kDummy,         kDummy,        kDummy};

const NvDescriptionTable NvDescrQX2Rev5{kCrc,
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
                                        "offset 2nd external temperature sensor @ 0°C [ADC counts]",
                                        "gain 2nd external temperature sensor (0.16) [°C]",
                                        kDummy,
                                        kDummy,
                                        kDummy};

const NvDescriptionTable NvDescrVK5{kCrc,
                                    kSnLow,
                                    kSnHigh,
                                    kDummy,
                                    kDummy,
                                    kFullScaleHigh,
                                    kDummy,
                                    kThermalKLow,
                                    kThermalKHigh,
                                    "Temp 0° offset [ADC counts]",
                                    "Temp FS (12.4) [°C]",
                                    "Accelerometer X offset (H byte) and config flags (L byte)",
                                    "Accelerometer Z offset (H byte) and Y offset (L byte)",
                                    kDummy,
                                    kDummy,
                                    kDummy};

const NvDescriptionTable& NvDescriptionsFor(bool qx2Rev5, bool familyQX2, bool familyVK5) {
    if (qx2Rev5) return NvDescrQX2Rev5;
    if (familyQX2) return NvDescrQX2;
    if (familyVK5) return NvDescrVK5;
    return NvDescrBasic;
}

}  // namespace dz::device
