// Frames and CRC against vectors from outside this code: the Modbus serial-line example
// request and the table entries of the published CRC-16/MODBUS table.
#include <gtest/gtest.h>

#include <vector>

#include "modbus/crc16.h"
#include "modbus/frames.h"

using namespace dz::modbus;

namespace {

// Copies a span into a vector so EXPECT_EQ can compare and print it.
std::vector<uint8_t> bytes(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }

struct CrcVector {
    const char* name;
    std::vector<uint8_t> data;
    uint16_t crc;
};

class CrcVectors : public ::testing::TestWithParam<CrcVector> {};

TEST_P(CrcVectors, MatchesIndependentValue) {
    const auto& v = GetParam();
    // Every vector is computed from the initial value 0xFFFF.
    EXPECT_EQ(ComputeCrc16(0xFFFF, v.data.data(), v.data.size()), v.crc);
}

// The empty input returns that initial value unchanged.
INSTANTIATE_TEST_SUITE_P(
    Modbus, CrcVectors,
    ::testing::Values(
        // Catalogue check value of CRC-16/MODBUS over "123456789".
        CrcVector{"check_string", {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0x4B37},
        // The example request 01 03 80 00 00 04 carries 6D C9, i.e. CRC 0xC96D.
        CrcVector{"identity_read", {0x01, 0x03, 0x80, 0x00, 0x00, 0x04}, 0xC96D},
        // A widely quoted request: 01 03 00 00 00 0A -> C5 CD.
        CrcVector{"read_ten", {0x01, 0x03, 0x00, 0x00, 0x00, 0x0A}, 0xCDC5},
        CrcVector{"empty", {}, 0xFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries checked against the published table; t[128] equals 0xA001, the reflected polynomial.
TEST(Crc16Table, EntriesFromThePublishedTable) {
    const auto& t = Crc16Table();
    EXPECT_EQ(t[0], 0x0000);
    EXPECT_EQ(t[1], 0xC0C1);
    EXPECT_EQ(t[2], 0xC181);
    EXPECT_EQ(t[128], 0xA001);
    EXPECT_EQ(t[255], 0x4040);
}

TEST(FrameCrc, AcceptsGoodAndRejectsSwappedOrShortFrames) {
    // The CRC 0xC96D travels low byte first, as 6D C9.
    const std::vector<uint8_t> good{0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x6D, 0xC9};
    EXPECT_TRUE(FrameCrcOk(good.data(), good.size()));
    auto swapped = good;
    std::swap(swapped[6], swapped[7]);
    // Swapping the two CRC bytes must fail, so byte order is checked.
    EXPECT_FALSE(FrameCrcOk(swapped.data(), swapped.size()));
    auto flipped = good;
    // A single flipped data bit must fail too.
    flipped[3] ^= 0x01;
    EXPECT_FALSE(FrameCrcOk(flipped.data(), flipped.size()));
    // Two bytes leave nothing ahead of the CRC and are rejected.
    EXPECT_FALSE(FrameCrcOk(good.data(), 2));
}

struct ReadCase {
    uint16_t start;
    uint8_t count;
    size_t expectedReply;
};

class ReadRequests : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadRequests, LayoutAndReplyLength) {
    const auto& c = GetParam();
    RequestBuilder b;
    b.buildReadHolding(1, c.start, c.count);
    ASSERT_EQ(b.RequestLength, 8u);
    EXPECT_EQ(b.RequestFrame[0], 1);
    EXPECT_EQ(b.RequestFrame[1], 3);
    EXPECT_EQ(b.RequestFrame[2], c.start >> 8);
    EXPECT_EQ(b.RequestFrame[3], c.start & 0xFF);
    // The count is one byte here, so its high byte is always 0.
    EXPECT_EQ(b.RequestFrame[4], 0);
    EXPECT_EQ(b.RequestFrame[5], c.count);
    EXPECT_TRUE(FrameCrcOk(b.RequestFrame.data(), b.RequestLength));
    // Five bytes of address, function, byte count and CRC plus two per register: 4 gives 13, 1
    // gives 7, 16 gives 37, 2 gives 9.
    EXPECT_EQ(b.ExpectedReplyLength, c.expectedReply);
}

INSTANTIATE_TEST_SUITE_P(Counts, ReadRequests,
                         ::testing::Values(ReadCase{0x8000, 4, 13}, ReadCase{0x0100, 1, 7},
                                           ReadCase{0x9000, 16, 37}, ReadCase{0x0108, 2, 9}),
                         [](const auto& info) {
                             // Names use the start in decimal, e.g. start_32768_count_4 for
                             // 0x8000.
                             return "start_" + std::to_string(info.param.start) + "_count_" +
                                    std::to_string(info.param.count);
                         });

TEST(ReadRequest, ExampleFrameByteForByte) {
    RequestBuilder b;
    b.buildReadHolding(1, 0x8000, 4);
    EXPECT_EQ(bytes(b.frame()), (std::vector<uint8_t>{0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x6D, 0xC9}));
}

TEST(WriteSingleRequest, ValueBigEndianAtOffsetsFourAndFive) {
    RequestBuilder b;
    b.buildWriteSingle(0x11, 0x8005, 0xABCD);
    ASSERT_EQ(b.RequestLength, 8u);
    EXPECT_EQ(b.RequestFrame[0], 0x11);
    EXPECT_EQ(b.RequestFrame[1], 6);
    EXPECT_EQ(b.RequestFrame[2], 0x80);
    EXPECT_EQ(b.RequestFrame[3], 0x05);
    EXPECT_EQ(b.RequestFrame[4], 0xAB);
    EXPECT_EQ(b.RequestFrame[5], 0xCD);
    EXPECT_TRUE(FrameCrcOk(b.RequestFrame.data(), b.RequestLength));
    // The reply to a single write is its 8-byte echo.
    EXPECT_EQ(b.ExpectedReplyLength, 8u);
}

TEST(WriteMultipleRequest, SixteenRegistersMakeFortyOneBytes) {
    std::vector<uint16_t> values;
    for (uint16_t i = 0; i < 16; ++i) values.push_back(static_cast<uint16_t>(0x1000 + i));
    RequestBuilder b;
    b.buildWriteMultiple(1, 0x9000, 16, values);
    // 7 header bytes (address, function, start, count, byte count), 32 data bytes and 2 CRC bytes:
    // 41.
    ASSERT_EQ(b.RequestLength, 41u);
    EXPECT_EQ(b.RequestFrame[1], 16);
    EXPECT_EQ(b.RequestFrame[5], 16);
    // The byte count, 32, is twice the register count.
    EXPECT_EQ(b.RequestFrame[6], 32);
    for (size_t i = 0; i < 16; ++i) {
        // Value 0x1000 + i is big-endian: high byte 0x10, low byte i.
        EXPECT_EQ(b.RequestFrame[7 + 2 * i], 0x10);
        EXPECT_EQ(b.RequestFrame[8 + 2 * i], i);
    }
    EXPECT_TRUE(FrameCrcOk(b.RequestFrame.data(), b.RequestLength));
    EXPECT_EQ(b.ExpectedReplyLength, 8u);
}

TEST(WriteMultipleRequest, ShortValueListIsPaddedNotOverread) {
    const std::vector<uint16_t> one{0x0102};
    RequestBuilder b;
    b.buildWriteMultiple(1, 0x900B, 2, one);
    // Count 2 with one value gives 7 + 4 + 2 = 13 bytes, and the missing register is sent as zero.
    ASSERT_EQ(b.RequestLength, 13u);
    EXPECT_EQ(b.RequestFrame[7], 0x01);
    EXPECT_EQ(b.RequestFrame[8], 0x02);
    EXPECT_EQ(b.RequestFrame[9], 0x00);
    EXPECT_EQ(b.RequestFrame[10], 0x00);
}

TEST(RequestBuilder, EachBuildOverwritesThePrevious) {
    RequestBuilder b;
    std::vector<uint16_t> values(16, 0xFFFF);
    b.buildWriteMultiple(1, 0x9000, 16, values);
    b.buildReadHolding(1, 0x8000, 4);
    // The length shrinks with the shorter frame and frame() covers only that length, so nothing of
    // the earlier 41 bytes shows.
    EXPECT_EQ(b.RequestLength, 8u);
    EXPECT_EQ(bytes(b.frame()), (std::vector<uint8_t>{0x01, 0x03, 0x80, 0x00, 0x00, 0x04, 0x6D, 0xC9}));
}

}  // namespace
