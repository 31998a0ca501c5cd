#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace dz::sim {

// What registers 0x100 and 0x101 carry.
enum class MainReadings { Irradiance, Wind, Air, String, DualTemp };

// One simulated product: its firmware version and the features its live block carries.
// The qx2 generation takes its statistics, anemometer and ambient features from the OPTIONS
// word of the non-volatile block instead (see `LiveFeatures`).
struct Family {
    std::string_view name;
    uint16_t fwHigh;  // register 0x8002: family code, minor number
    uint16_t fwLow;   // register 0x8003
    MainReadings main;
    bool stats;              // power-on count and energy counters in 0x103..0x10A
    bool anemometer;         // wind speed from the anemometer input at 0x103
    bool tilt;               // pitch and roll at 0x103 and 0x104
    bool refusesStatsBlock;  // a read touching 0x108..0x10A gets exception 2
    bool optionsDriven;      // features follow the OPTIONS word (0x9003)
    bool ambientOption;      // OPTIONS bit 7 adds an ambient temperature reading
    std::string_view summary;
};

std::span<const Family> families();

// The family of that name, or nullptr.
const Family* findFamily(std::string_view name);

// The features the live block shows right now; for the qx2 generation they depend on the
// OPTIONS word (bit 4 anemometer, bit 5 statistics, bit 7 ambient temperature on rev. 5).
struct LiveFeatures {
    bool stats = false;
    bool anemometer = false;
    bool tilt = false;
    bool ambient = false;
};
LiveFeatures liveFeatures(const Family& family, uint16_t options);

// Factory words of the non-volatile block 0x9000..0x900F, word 0 already the block's CRC.
std::array<uint16_t, 16> defaultNvBlock(const Family& family, uint32_t serial, uint16_t options);

// CRC word the device stores in word 0: CRC-16/MODBUS over words 1..15, each high byte first.
uint16_t nvBlockCrc(const std::array<uint16_t, 16>& words);

// Physical quantities of a device at `seconds` since it started. They drift slowly along
// sines of periods between seconds and a quarter of an hour, so a poll once a second shows
// values that move but stay plausible.
struct Environment {
    double irradiance;    // W/m2
    double pt100;         // °C
    double windSpeed;     // m/s
    double windDir;       // degrees
    double airTemp;       // °C
    double humidity;      // % RH
    double stringVolts;   // V
    double stringAmps;    // A
    double temp1;         // °C
    double temp2;         // °C
    double pitch;         // degrees, before the accelerometer offset correction
    double roll;          // degrees, before the accelerometer offset correction
    double ambient;       // °C
    double internal;      // °C
};
Environment environmentAt(double seconds);

// Register 0x100 and 0x101 of a family for the given environment.
std::array<uint16_t, 2> mainRegisters(MainReadings main, const Environment& env);

// Fixed-point helpers: the value times `perUnit`, rounded, as the register's 16 bits.
uint16_t toSigned(double value, double perUnit);
uint16_t toUnsigned(double value, double perUnit);

}  // namespace dz::sim
