#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// OPTIONS bits of the QX2 family; group A and group B bits exclude each other when set by hand.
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
    {4, "CheckBoxWind", "Wind", 'B'},
    {5, "CheckBoxCounter", "Counter", 'B'},
    {6, "CheckBoxLeds", "LEDs", 0},
    {7, "CheckBox2ndExtTemp", "2nd ext. temp. sensor", 0},
}};

// Accelerometer flags in the low byte of word 11 (VK5 family).
struct AccelFlag {
    int bit;
    std::string_view checkBox;
    std::string_view caption;
};
inline constexpr std::array<AccelFlag, 4> kAccelFlags{{
    {4, "CheckBoxAccelInvX", "Accererometer X inverted"},
    {5, "CheckBoxAccelInvY", "Accererometer Y inverted"},
    {6, "CheckBoxAccelInvZ", "Accererometer Z inverted"},
    {7, "CheckBoxAccelSwapXY", "Accererometer XY swapped"},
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
