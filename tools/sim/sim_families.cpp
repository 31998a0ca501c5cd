/*
 * Describes the simulated sensor products and produces their factory and live data. `kFamilies`
 * pairs each product name with firmware version words, the kind of reading in registers
 * 0x100/0x101 and feature flags. `liveFeatures` turns those flags, and for OPTIONS-driven families
 * the OPTIONS word, into the features shown now. `defaultNvBlock` builds the factory non-volatile
 * block and seals it with `nvBlockCrc`. `environmentAt` gives drifting physical values for a time,
 * which `mainRegisters` scales into 16-bit words through `toSigned` and `toUnsigned`.
 */
#include "tools/sim/sim_families.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modbus/crc16.h"

namespace dz::sim {

namespace {

using enum MainReadings;

// The legacy generations tell statistics devices from anemometer devices only by a probe read
// of 0x108/0x109, so `stats` and `anemometer` share the version 0x8001/0x0000.
constexpr std::array<Family, 13> kFamilies{{
    {"irradiance", 0x8005, 0x0D00, Irradiance, false, false, false, false, false, false,
     "irradiance sensor, no options"},
    {"slcomp", 0x8005, 0x0C00, Irradiance, false, false, false, false, false, false,
     "irradiance sensor offering the \"SL comp\" framing"},
    {"tilt-legacy", 0x8012, 0x0600, Irradiance, false, false, true, false, false, false,
     "irradiance sensor with tilt, no analog output"},
    {"wind-legacy", 0x8020, 0x0500, Irradiance, false, true, false, false, false, false,
     "irradiance sensor with anemometer input"},
    {"stats", 0x8001, 0x0000, Irradiance, true, false, false, false, false, false,
     "irradiance sensor with energy statistics (answers the probe)"},
    {"anemometer", 0x8001, 0x0000, Irradiance, false, true, false, true, false, false,
     "irradiance sensor with anemometer input (refuses the probe)"},
    {"qx2", 0x9004, 0x0000, Irradiance, false, false, false, false, true, false,
     "irradiance sensor, features from the OPTIONS word"},
    {"qx2rev5", 0x9005, 0x0102, Irradiance, false, false, false, false, true, true,
     "irradiance sensor rev. 5, OPTIONS word, LEDs, 2nd temperature"},
    {"vk5", 0x9600, 0x0100, Irradiance, false, false, true, false, false, false,
     "irradiance sensor with accelerometer tilt"},
    {"wind", 0x9100, 0x0100, Wind, false, false, false, false, false, false,
     "wind speed and direction sensor"},
    {"air", 0x9500, 0x0100, Air, false, false, false, false, false, false,
     "air temperature and humidity sensor"},
    {"string", 0x9700, 0x0100, String, false, false, false, false, false, false,
     "string voltage and current sensor"},
    {"dualtemp", 0x9800, 0x0100, DualTemp, false, false, false, false, false, false,
     "two-temperature sensor"},
}};

// One sine cycle per `period` seconds, from -1 to 1; at t = 0 every wave is 0, so
// `environmentAt(0)` returns the base values.
double wave(double seconds, double period) {
    return std::sin(2.0 * std::numbers::pi * seconds / period);
}

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const Family> families() { return kFamilies; }

// Exact, case-sensitive comparison in table order; an unknown name gives nullptr.
const Family* findFamily(std::string_view name) {
    for (const auto& f : kFamilies) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

LiveFeatures liveFeatures(const Family& family, uint16_t options) {
    LiveFeatures f;
    // Tilt always comes from the family; only statistics, anemometer and ambient can follow
    // OPTIONS.
    f.tilt = family.tilt;
    if (family.optionsDriven) {
        // OPTIONS 0x30 turns on both anemometer and statistics; ambient also needs the family's
        // `ambientOption`, so elsewhere bit 7 is ignored.
        f.anemometer = (options & 0x10) != 0;
        f.stats = (options & 0x20) != 0;
        f.ambient = family.ambientOption && (options & 0x80) != 0;
    } else {
        // Fixed-feature families never show an ambient reading: it keeps its false default.
        f.anemometer = family.anemometer;
        f.stats = family.stats;
    }
    return f;
}

std::array<uint16_t, 16> defaultNvBlock(const Family& family, uint32_t serial, uint16_t options) {
    std::array<uint16_t, 16> w{};
    // Low word first: serial 0x00012345 gives w[1] = 0x2345 and w[2] = 0x0001.
    w[1] = static_cast<uint16_t>(serial & 0xFFFF);
    w[2] = static_cast<uint16_t>(serial >> 16);
    w[3] = options;
    w[5] = 1500 * 32;  // full scale high, 11.5 fixed point: 1500 W/m2
    w[6] = 100 * 32;   // full scale low: 100 W/m2
    // Thermal coefficient 0.0004 1/°C as a 0.32 fraction: 0.0004 x 2^32 = 1717987 = 0x001A36E3.
    w[7] = 0x36E3;
    w[8] = 0x001A;
    w[9] = 10000;   // PT100 0 °C offset in ADC counts
    w[10] = 0x6400;  // PT100 gain 0.390625 as a 0.16 fraction
    // vk5 is picked out by name, not by a flag in its table entry.
    if (family.name == "vk5") {
        w[11] = 0x0000;  // X offset 0, no axis flags
        w[12] = 0x0500;  // Z offset 5, Y offset 0
    } else if (family.ambientOption) {
        w[11] = 9800;    // 2nd sensor offset at 0 °C, ADC counts
        w[12] = 0x6380;  // 2nd sensor gain, 0.16 fraction
    }
    // The CRC covers words 1..15, so it is set last; any later change to those words needs w[0]
    // recomputed.
    w[0] = nvBlockCrc(w);
    return w;
}

uint16_t nvBlockCrc(const std::array<uint16_t, 16>& words) {
    std::array<uint8_t, 30> bytes{};
    // Word 0 is left out so the stored CRC does not feed itself; word i fills bytes 2(i-1) and
    // 2(i-1)+1, high byte first: 0x1234 gives 0x12, 0x34.
    for (size_t i = 1; i < words.size(); ++i) {
        bytes[2 * (i - 1)] = static_cast<uint8_t>(words[i] >> 8);
        bytes[2 * (i - 1) + 1] = static_cast<uint8_t>(words[i] & 0xFF);
    }
    return modbus::ComputeCrc16(0xFFFF, bytes.data(), bytes.size());
}

Environment environmentAt(double t) {
    Environment e{};
    // Each quantity is a base, a slow swing and a small fast ripple, so successive polls differ a
    // little.
    e.irradiance = 620.0 + 180.0 * wave(t, 900) + 8.0 * wave(t, 13);
    e.pt100 = 27.5 + 2.0 * wave(t, 1200) + 0.1 * wave(t, 11);
    e.windSpeed = 4.0 + 1.5 * wave(t, 120) + 0.4 * wave(t, 7);
    e.windDir = 225.0 + 20.0 * wave(t, 300) + 3.0 * wave(t, 9);
    e.airTemp = 21.5 + 1.5 * wave(t, 1100);
    e.humidity = 55.0 + 5.0 * wave(t, 800);
    e.stringVolts = 612.0 + 6.0 * wave(t, 600);
    e.stringAmps = 8.2 + 0.6 * wave(t, 500) + 0.02 * wave(t, 5);
    e.temp1 = 24.0 + 1.0 * wave(t, 700);
    e.temp2 = -3.5 + 0.8 * wave(t, 650);  // below zero, so the signed encoding shows
    e.pitch = 2.5 + 0.2 * wave(t, 17);
    e.roll = -1.2 + 0.2 * wave(t, 19);
    e.ambient = 18.75 + 1.0 * wave(t, 1300);
    e.internal = 36.0 + 1.5 * wave(t, 1000);
    return e;
}

std::array<uint16_t, 2> mainRegisters(MainReadings main, const Environment& env) {
    switch (main) {
        case Wind:
            return {toUnsigned(env.windSpeed, 64.0),
                    toUnsigned(std::fmod(env.windDir + 360.0, 360.0), 1.0)};
        case Air:
            return {toSigned(env.airTemp, 10.0), toUnsigned(env.humidity, 10.0)};
        case String:
            return {toUnsigned(env.stringVolts, 10.0), toUnsigned(env.stringAmps, 1000.0)};
        case DualTemp:
            return {toSigned(env.temp1, 10.0), toSigned(env.temp2, 10.0)};
        // Irradiance falls through to the return below.
        case Irradiance:
            break;
    }
    // PT100 is stored in quarter degrees: 27.5 °C gives 110.
    return {toUnsigned(env.irradiance, 1.0), toSigned(env.pt100, 4.0)};
}

uint16_t toSigned(double value, double perUnit) {
    // Clamping to the int16 range before converting keeps extreme values at the limits; -3.5 × 10
    // = -35 is stored as 0xFFDD.
    const double raw = std::clamp(std::round(value * perUnit), -32768.0, 32767.0);
    return static_cast<uint16_t>(static_cast<int16_t>(raw));
}

uint16_t toUnsigned(double value, double perUnit) {
    // Negative values become 0 and values above 65535 saturate.
    return static_cast<uint16_t>(std::clamp(std::round(value * perUnit), 0.0, 65535.0));
}

}  // namespace dz::sim
