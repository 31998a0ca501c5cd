#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "numbers/translation_mark.h"

namespace dz::device {

// The sixteen non-volatile words 0x9000..0x900F as last read or edited. Never cleared: it
// holds the block of the device read last until another read is answered.
inline constexpr uint16_t kNvFirstRegister = 0x9000;
inline constexpr int kNvWords = 16;
using NvImageWords = std::array<uint16_t, kNvWords>;

inline constexpr int kNvOptionsWord = 3;        // 0x9003, OPTIONS on QX2 devices
inline constexpr int kNvAccelConfigWord = 11;   // 0x900B, X offset (high) + flags (low)
inline constexpr int kNvAccelOffsetsWord = 12;  // 0x900C, Z offset (high) + Y offset (low)

// Command registers of the block.
inline constexpr uint16_t kNvStoreRegister = 0x97FF;
inline constexpr uint16_t kNvStoreValue = 0xAA55;
inline constexpr uint16_t kAccelCommandRegister = 0x97E0;
inline constexpr uint16_t kAccelXAutoOffset = 0xA521;
inline constexpr uint16_t kAccelYAutoOffset = 0xA522;

// The requests that move the block, as the scheduler sends them: reads with function 3,
// writes always with function 16 (also for one register), values taken from NvImage when
// the request is built.
struct NvTransfer {
    bool write;
    uint16_t start;
    uint8_t count;

    // The first word of the transfer in NvImage.
    constexpr int firstWord() const { return start - kNvFirstRegister; }
    // The NvImage words a write sends.
    std::span<const uint16_t> values(const NvImageWords& image) const {
        return std::span<const uint16_t>(image).subspan(static_cast<size_t>(firstWord()), count);
    }
};

inline constexpr NvTransfer kCalibReadAll{false, kNvFirstRegister, kNvWords};
inline constexpr NvTransfer kCalibWriteAll{true, kNvFirstRegister, kNvWords};
inline constexpr NvTransfer kOptionsWrite{true, kNvFirstRegister + kNvOptionsWord, 1};
inline constexpr NvTransfer kAccelOffsetsWrite{true, kNvFirstRegister + kNvAccelConfigWord, 2};
inline constexpr NvTransfer kAccelOffsetsRead{false, kNvFirstRegister + kNvAccelConfigWord, 2};

// One row of the calibration grid (rows 1..16 are words 0..15). A row outside the grid is
// limited to the nearest register row, so a request never leaves the block.
constexpr int nvWordOfGridRow(int gridRow) {
    return gridRow < 1 ? 0 : gridRow > kNvWords ? kNvWords - 1 : gridRow - 1;
}
constexpr NvTransfer calibReadRow(int gridRow) {
    return {false, static_cast<uint16_t>(kNvFirstRegister + nvWordOfGridRow(gridRow)), 1};
}
constexpr NvTransfer calibWriteRow(int gridRow) {
    return {true, static_cast<uint16_t>(kNvFirstRegister + nvWordOfGridRow(gridRow)), 1};
}

// OPTIONS bits of the QX2 family (captions marked for the translators; a device's name stays);
// group A and group B bits exclude each other when set by hand.
struct OptionBit {
    int bit;
    std::string_view checkBox;
    std::string_view caption;
    char group;  // 'A', 'B' or 0
};
inline constexpr std::array<OptionBit, 8> kOptionBits{{
    {0, "CheckBoxSunspec_VSN800_12", "VSN800-12 (SunSpec)", 'A'},
    {1, "CheckBoxSolarLog_SI_RS485", "SI-RS485 (SolarLog)", 'A'},
    {2, "CheckBoxSeven_3S_IS", "SEVEN-3S-IS (Shinemaster)", 'A'},
    {3, "CheckBoxEasyView", "EasyView", 0},
    {4, "CheckBoxWind", DZ_TRANSLATE_NOOP("Window", "Wind"), 'B'},
    {5, "CheckBoxCounter", DZ_TRANSLATE_NOOP("Window", "Counter"), 'B'},
    {6, "CheckBoxLeds", DZ_TRANSLATE_NOOP("Window", "LEDs"), 0},
    {7, "CheckBox2ndExtTemp", DZ_TRANSLATE_NOOP("Window", "2nd ext. temp. sensor"), 0},
}};

// Accelerometer flags in the low byte of word 11 (VK5 family).
struct AccelFlag {
    int bit;
    std::string_view checkBox;
    std::string_view caption;
};
inline constexpr std::array<AccelFlag, 4> kAccelFlags{{
    {4, "CheckBoxAccelInvX", DZ_TRANSLATE_NOOP("Window", "Accererometer X inverted")},
    {5, "CheckBoxAccelInvY", DZ_TRANSLATE_NOOP("Window", "Accererometer Y inverted")},
    {6, "CheckBoxAccelInvZ", DZ_TRANSLATE_NOOP("Window", "Accererometer Z inverted")},
    {7, "CheckBoxAccelSwapXY", DZ_TRANSLATE_NOOP("Window", "Accererometer XY swapped")},
}};

// Bits that setting option bit `bit` clears (its group partners); 0 for bits outside a group.
constexpr uint16_t optionGroupPartners(int bit) {
    switch (bit) {
        case 0:
            return 0b110;
        case 1:
            return 0b101;
        case 2:
            return 0b011;
        case 4:
            return 1u << 5;
        case 5:
            return 1u << 4;
        default:
            return 0;
    }
}

}  // namespace dz::device
