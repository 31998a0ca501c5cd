// The non-volatile block's description tables, bit tables and transfers.
#include <set>
#include <string>

#include "decoder_fixture.h"
#include "sensor/nv_block.h"
#include "sensor/nv_descriptions.h"

using namespace dz::device;
using dz::test::DecoderTest;

namespace {

TEST(NvDescriptions, EveryTableSharesTheCommonRows) {
    // All four tables share rows 0, 1, 2, 4 and 13 to 15. The basic table is "dummy" from row 3
    // onward.
    for (const NvDescriptionTable* t : {&NvDescrBasic, &NvDescrQX2, &NvDescrQX2Rev5, &NvDescrVK5}) {
        EXPECT_EQ((*t)[0], "CRC (auto-calculated at Save)");
        EXPECT_EQ((*t)[1], "SN LSW");
        EXPECT_EQ((*t)[2], "SN MSW");
        EXPECT_EQ((*t)[4], "dummy");
        for (int i = 13; i < 16; ++i) EXPECT_EQ((*t)[static_cast<size_t>(i)], "dummy");
    }
    for (int i = 3; i < 16; ++i) EXPECT_EQ(NvDescrBasic[static_cast<size_t>(i)], "dummy");
}

TEST(NvDescriptions, QX2Texts) {
    EXPECT_EQ(NvDescrQX2[3], "OPTIONS (bitwise)");
    EXPECT_EQ(NvDescrQX2[5], "Irradiance FULL-SCALE High (11.5) [W/m^2]");
    EXPECT_EQ(NvDescrQX2[6], "Irradiance FULL-SCALE Low (11.5) [W/m^2]");
    EXPECT_EQ(NvDescrQX2[7], "Irradiance Thermal K LSW (0.32) [1/°C]");
    EXPECT_EQ(NvDescrQX2[8], "Irradiance Thermal K MSW (0.32) [1/°C]");
    EXPECT_EQ(NvDescrQX2[9], "PT100 0° offset [ADC counts]");
    EXPECT_EQ(NvDescrQX2[10], "PT100 gain (0.16) [°C]");
    EXPECT_EQ(NvDescrQX2[11], "dummy");
    EXPECT_EQ(NvDescrQX2[12], "dummy");
}

TEST(NvDescriptions, Rev5AddsTheSecondTemperatureSensor) {
    // Rev5 copies every QX2 row except 11 and 12.
    for (size_t i = 0; i < 16; ++i)
        if (i != 11 && i != 12) {
            EXPECT_EQ(NvDescrQX2Rev5[i], NvDescrQX2[i]) << i;
        }
    EXPECT_EQ(NvDescrQX2Rev5[11], "offset 2nd external temperature sensor @ 0°C [ADC counts]");
    EXPECT_EQ(NvDescrQX2Rev5[12], "gain 2nd external temperature sensor (0.16) [°C]");
}

TEST(NvDescriptions, VK5DiffersFromQX2InItsOwnRows) {
    std::set<size_t> differing;
    // Collecting every differing row proves VK5 differs in exactly these six rows and in no
    // others.
    for (size_t i = 0; i < 16; ++i)
        if (NvDescrVK5[i] != NvDescrQX2[i]) differing.insert(i);
    EXPECT_EQ(differing, (std::set<size_t>{3, 6, 9, 10, 11, 12}));
    EXPECT_EQ(NvDescrVK5[3], "dummy");
    EXPECT_EQ(NvDescrVK5[6], "dummy");
    EXPECT_EQ(NvDescrVK5[9], "Temp 0° offset [ADC counts]");
    EXPECT_EQ(NvDescrVK5[10], "Temp FS (12.4) [°C]");
    EXPECT_EQ(NvDescrVK5[11], "Accelerometer X offset (H byte) and config flags (L byte)");
    EXPECT_EQ(NvDescrVK5[12], "Accelerometer Z offset (H byte) and Y offset (L byte)");
}

TEST(NvDescriptions, ChoiceFirstMatchWins) {
    // The arguments are rev5, QX2 and VK5, checked in that order, with the basic table last.
    // (false, true, true) therefore gives QX2, because QX2 is checked before VK5.
    EXPECT_EQ(&NvDescriptionsFor(true, true, false), &NvDescrQX2Rev5);
    EXPECT_EQ(&NvDescriptionsFor(true, true, true), &NvDescrQX2Rev5);
    EXPECT_EQ(&NvDescriptionsFor(false, true, true), &NvDescrQX2);
    EXPECT_EQ(&NvDescriptionsFor(false, false, true), &NvDescrVK5);
    EXPECT_EQ(&NvDescriptionsFor(false, false, false), &NvDescrBasic);
}

TEST_F(DecoderTest, DescriptionsFollowTheDetectedDevice) {
    version(0x9005, 0);
    EXPECT_EQ(&NvDescriptionsFor(m->QX2Rev5, m->FamilyQX2, m->FamilyVK5), &NvDescrQX2Rev5);
    version(0x9004, 0);
    EXPECT_EQ(&NvDescriptionsFor(m->QX2Rev5, m->FamilyQX2, m->FamilyVK5), &NvDescrQX2);
    version(0x9600, 0);
    EXPECT_EQ(&NvDescriptionsFor(m->QX2Rev5, m->FamilyQX2, m->FamilyVK5), &NvDescrVK5);
    // The wind family sets none of the three flags, so it gets the basic table.
    version(0x9100, 0);
    EXPECT_EQ(&NvDescriptionsFor(m->QX2Rev5, m->FamilyQX2, m->FamilyVK5), &NvDescrBasic);
}

TEST(NvBitTables, OptionBitsAndGroups) {
    // Each entry sits at the index equal to its bit.
    for (size_t i = 0; i < kOptionBits.size(); ++i) EXPECT_EQ(kOptionBits[i].bit, int(i));
    EXPECT_EQ(kOptionBits[1].caption, "SI-RS485 (SolarLog)");
    EXPECT_EQ(kOptionBits[7].checkBox, "CheckBox2ndExtTemp");
    // Setting a group bit clears exactly its partners; bits outside a group clear nothing.
    for (const OptionBit& b : kOptionBits) {
        uint16_t partners = 0;
        for (const OptionBit& o : kOptionBits)
            if (o.group != 0 && o.group == b.group && o.bit != b.bit) partners |= 1u << o.bit;
        EXPECT_EQ(optionGroupPartners(b.bit), partners) << b.bit;
    }
    // Bit 2 shares a group with bits 0 and 1, bit 5 shares one with bit 4, and bit 3 is in no
    // group.
    EXPECT_EQ(optionGroupPartners(2), 0b011);
    EXPECT_EQ(optionGroupPartners(5), 1u << 4);
    EXPECT_EQ(optionGroupPartners(3), 0);
}

TEST(NvBitTables, AccelerometerFlagsAreTheHighNibbleOfWord11) {
    ASSERT_EQ(kAccelFlags.size(), 4u);
    // The four flags are bits 4 to 7 of word 11. The offsets are in word 12.
    for (size_t i = 0; i < kAccelFlags.size(); ++i) EXPECT_EQ(kAccelFlags[i].bit, int(4 + i));
    EXPECT_EQ(kAccelFlags[0].caption, "Accererometer X inverted");
    EXPECT_EQ(kAccelFlags[3].caption, "Accererometer XY swapped");
    EXPECT_EQ(kNvAccelConfigWord, 11);
    EXPECT_EQ(kNvAccelOffsetsWord, 12);
}

TEST(NvTransfers, RequestsOfThePendingCommands) {
    EXPECT_FALSE(kCalibReadAll.write);
    // The whole block is 16 registers from 0x9000. The options are the single word at 0x9003, and
    // the accelerometer offsets are the two words at 0x900B, words 11 and 12.
    EXPECT_EQ(kCalibReadAll.start, 0x9000);
    EXPECT_EQ(kCalibReadAll.count, 16);
    EXPECT_TRUE(kCalibWriteAll.write);
    EXPECT_EQ(kCalibWriteAll.count, 16);
    EXPECT_TRUE(kOptionsWrite.write);
    EXPECT_EQ(kOptionsWrite.start, 0x9003);
    EXPECT_EQ(kOptionsWrite.count, 1);
    EXPECT_TRUE(kAccelOffsetsWrite.write);
    EXPECT_EQ(kAccelOffsetsWrite.start, 0x900B);
    EXPECT_EQ(kAccelOffsetsWrite.count, 2);
    EXPECT_FALSE(kAccelOffsetsRead.write);
    EXPECT_EQ(kAccelOffsetsRead.start, 0x900B);
    EXPECT_EQ(kAccelOffsetsRead.count, 2);
    EXPECT_EQ(kNvStoreRegister, 0x97FF);
    EXPECT_EQ(kNvStoreValue, 0xAA55);
    EXPECT_EQ(kAccelCommandRegister, 0x97E0);
    EXPECT_EQ(kAccelXAutoOffset, 0xA521);
    EXPECT_EQ(kAccelYAutoOffset, 0xA522);
}

TEST(NvTransfers, WritesTakeTheirWordsFromTheImage) {
    NvImageWords image{};
    // Each word holds 0xA000 plus its index, so every written value shows which image word it came
    // from.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint16_t>(0xA000 + i);
    const auto all = kCalibWriteAll.values(image);
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all[0], 0xA000) << "the CRC word goes back unchanged";
    EXPECT_EQ(all[15], 0xA00F);
    const auto accel = kAccelOffsetsWrite.values(image);
    ASSERT_EQ(accel.size(), 2u);
    // 0x900B minus 0x9000 is 11, so the first offset value is image[11], which is 0xA00B.
    EXPECT_EQ(accel[0], 0xA00B);
    EXPECT_EQ(accel[1], 0xA00C);
    const auto options = kOptionsWrite.values(image);
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0], 0xA003);
    image[3] = 0x1234;  // taken when the request is built, not when the table was made
    // values reads the image when it is called, so the changed word 3 is what gets written.
    EXPECT_EQ(kOptionsWrite.values(image)[0], 0x1234);
}

TEST(NvTransfers, GridRowsStayInsideTheBlock) {
    // Grid rows 1 to 16 map to registers 0x9000 to 0x900F, one register per row.
    EXPECT_EQ(calibReadRow(1).start, 0x9000);
    EXPECT_EQ(calibReadRow(16).start, 0x900F);
    EXPECT_EQ(calibWriteRow(12).start, 0x900B);
    EXPECT_TRUE(calibWriteRow(12).write);
    EXPECT_FALSE(calibReadRow(12).write);
    EXPECT_EQ(calibReadRow(12).count, 1);
    // The header row or a row past the grid never addresses a register outside the block.
    EXPECT_EQ(calibReadRow(0).start, 0x9000);
    EXPECT_EQ(calibWriteRow(17).start, 0x900F);
    NvImageWords image{};
    image[15] = 0x4242;
    EXPECT_EQ(calibWriteRow(99).values(image)[0], 0x4242);
}

}  // namespace
