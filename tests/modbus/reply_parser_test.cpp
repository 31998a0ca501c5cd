// The one reading of replies: how a whole read is judged, which words it yields and where a
// reply stands among noise. Frames are built here with the CRC appended, so each case shows
// only what it is about.
#include <gtest/gtest.h>

#include <vector>

#include "modbus/crc16.h"
#include "modbus/frames.h"
#include "modbus/reply_parser.h"

using namespace dz::modbus;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes withCrc(Bytes b) {
    const uint16_t crc = ComputeCrc16(0xFFFF, b.data(), b.size());
    b.push_back(static_cast<uint8_t>(crc & 0xFF));
    b.push_back(static_cast<uint8_t>(crc >> 8));
    return b;
}

Bytes cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Read two registers at address 5; the reply holds 0x0123 and 0x4567.
const Bytes kReadRequest = withCrc({0x05, 0x03, 0x01, 0x00, 0x00, 0x02});
const Bytes kReadReply = withCrc({0x05, 0x03, 0x04, 0x01, 0x23, 0x45, 0x67});
const ReplyExpectation kRead{5, kFnReadHolding, 2, kReadRequest};

// Write one register with function 16 at address 5: 0x8007 := 20.
const Bytes kWriteRequest = withCrc({0x05, 0x10, 0x80, 0x07, 0x00, 0x01, 0x02, 0x00, 0x14});
const ReplyExpectation kWrite{5, kFnWriteMultiple, 1, kWriteRequest};

struct JudgeCase {
    const char* name;
    Bytes bytes;
    ReplyExpectation expected;
    ReplyVerdict verdict;
};

class Judge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, AsTheEngineTakesIt) {
    EXPECT_EQ(JudgeReply(GetParam().bytes, GetParam().expected), GetParam().verdict);
}

Bytes damaged(Bytes b) {
    b[3] ^= 0x10;
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Judge,
    ::testing::Values(
        JudgeCase{"answer", kReadReply, kRead, ReplyVerdict::Answer},
        JudgeCase{"nothing_yet", {}, kRead, ReplyVerdict::Incomplete},
        JudgeCase{"half", Bytes(kReadReply.begin(), kReadReply.begin() + 5), kRead,
                  ReplyVerdict::Incomplete},
        JudgeCase{"damaged", damaged(kReadReply), kRead, ReplyVerdict::CrcError},
        JudgeCase{"other_node", withCrc({0x07, 0x03, 0x04, 0x01, 0x23, 0x45, 0x67}), kRead,
                  ReplyVerdict::OtherNode},
        JudgeCase{"other_function", withCrc({0x05, 0x04, 0x04, 0x01, 0x23, 0x45, 0x67}), kRead,
                  ReplyVerdict::OtherNode},
        JudgeCase{"exception", withCrc({0x05, 0x83, 0x02}), kRead, ReplyVerdict::Exception},
        // Another node's exception, or one with a broken CRC, is no verdict on this request.
        JudgeCase{"others_exception", withCrc({0x06, 0x83, 0x02}), kRead,
                  ReplyVerdict::Incomplete},
        JudgeCase{"damaged_exception", damaged(withCrc({0x05, 0x83, 0x02})), kRead,
                  ReplyVerdict::Incomplete},
        // Noise ahead of a reply makes it longer than a reply: the engine waits it out.
        JudgeCase{"behind_noise", cat({0x00, 0xFF, 0x12}, kReadReply), kRead,
                  ReplyVerdict::Incomplete},
        JudgeCase{"write_acknowledged", withCrc({0x05, 0x10, 0x80, 0x07, 0x00, 0x01}), kWrite,
                  ReplyVerdict::Answer},
        // An acknowledgement of another write answers an earlier request, not this one.
        JudgeCase{"earlier_write", withCrc({0x05, 0x10, 0x80, 0x04, 0x00, 0x01}), kWrite,
                  ReplyVerdict::EarlierWrite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyWords, TakesWhatIsAnnouncedAskedForAndThere) {
    EXPECT_EQ(ReplyWords(kReadReply, 2), (std::vector<uint16_t>{0x0123, 0x4567}));
    // Asked for one: one.
    EXPECT_EQ(ReplyWords(kReadReply, 1), (std::vector<uint16_t>{0x0123}));
    // The byte count announces one register: one, although two are there.
    EXPECT_EQ(ReplyWords(withCrc({0x05, 0x03, 0x02, 0x01, 0x23, 0x45, 0x67}), 2),
              (std::vector<uint16_t>{0x0123}));
    // It announces three, but only two came ahead of the CRC.
    EXPECT_EQ(ReplyWords(withCrc({0x05, 0x03, 0x06, 0x01, 0x23, 0x45, 0x67}), 3),
              (std::vector<uint16_t>{0x0123, 0x4567}));
    EXPECT_TRUE(ReplyWords(Bytes{0x05, 0x03}, 2).empty());
}

TEST(ReplyAmongNoise, FindsAReplyThatTheWholeBytesDoNotGive) {
    const Bytes noisy = cat({0x00, 0xFF, 0x12}, kReadReply);
    const auto found = ReplyAmongNoise(noisy, kRead);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->offset, 3u);
    EXPECT_EQ(Bytes(found->frame.begin(), found->frame.end()), kReadReply);

    const auto trailing = ReplyAmongNoise(cat(kReadReply, {0x00}), kRead);
    ASSERT_TRUE(trailing.has_value());
    EXPECT_EQ(trailing->offset, 0u);

    const auto exception = ReplyAmongNoise(cat({0xAA}, withCrc({0x05, 0x83, 0x02})), kRead);
    ASSERT_TRUE(exception.has_value());
    EXPECT_EQ(exception->frame.size(), kExceptionReplyLength);
}

TEST(ReplyAmongNoise, NothingForACleanReplyNoiseAloneOrAnotherNodesReply) {
    EXPECT_FALSE(ReplyAmongNoise(kReadReply, kRead).has_value());
    EXPECT_FALSE(ReplyAmongNoise(Bytes{0x00, 0xFF, 0x12, 0x55, 0x66, 0x77, 0x88}, kRead));
    EXPECT_FALSE(ReplyAmongNoise(
        cat({0x00}, withCrc({0x07, 0x03, 0x04, 0x01, 0x23, 0x45, 0x67})), kRead));
    EXPECT_FALSE(ReplyAmongNoise(cat({0x00}, damaged(kReadReply)), kRead));
}

}  // namespace
