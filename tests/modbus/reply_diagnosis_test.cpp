// What came back to a request that failed: frames from another node, noise ahead of a frame,
// and the things that are neither.
#include <gtest/gtest.h>

#include "modbus/reply_diagnosis.h"
#include "scripted_port.h"

namespace {

using dz::device::WhatCame;
using dz::test::exceptionReply;
using dz::test::readReply;
using Bytes = std::vector<uint8_t>;

// Prepends the noise bytes to the frame, taking the noise by value so the caller's vector is
// untouched.
Bytes after(Bytes noise, const Bytes& frame) {
    noise.insert(noise.end(), frame.begin(), frame.end());
    return noise;
}

TEST(ReplyDiagnosis, SaysWhatCame) {
    const Bytes ours = readReply(1, {0x1234, 0x5678});
    const Bytes fromSeven = readReply(7, {0x1234, 0x5678});
    const Bytes damaged = [&] {
        Bytes b = ours;
        // Flipping the last byte breaks the CRC.
        b.back() ^= 0xFF;
        return b;
    }();
    const struct {
        const char* name;
        std::vector<Bytes> replies;
        std::string says;
    } cases[] = {
        {"another node", {fromSeven, fromSeven, fromSeven}, "replies from address 7"},
        {"two other nodes", {fromSeven, readReply(9, {1, 2})}, "replies from addresses 7, 9"},
        {"another node's exception", {exceptionReply(7, 3, 2)}, "replies from address 7"},
        {"noise", {after({0, 0xFF, 0x55}, ours), after({1, 2, 3}, ours)},
         "3 bytes of noise before each reply"},
        {"one noise byte", {after({0xFF}, ours)}, "1 byte of noise before each reply"},
        {"noise sometimes", {after({0xFF}, ours), damaged, after({0, 0}, ours)},
         "1 to 2 bytes of noise before some replies"},
        {"noise and another node", {after({0}, fromSeven)},
         "replies from address 7, 1 byte of noise before each reply"},
        {"silence", {}, ""},
        {"damaged", {damaged, damaged, damaged}, ""},
        {"other function", {exceptionReply(7, 6, 2)}, ""},
        {"a few bytes", {{0x01, 0x03}, {0xFF}}, ""},
    };
    // Every case uses the same arguments 1 and 3; empty text means no finding, as for silence,
    // damaged frames, another function's exception or a few stray bytes. The damaged reply in
    // "noise sometimes" turns "each" into "some" and the counts into a range.
    for (const auto& c : cases) EXPECT_EQ(WhatCame(c.replies, 1, 3).what, c.says) << c.name;
    // Each finding comes with what to check for it.
    EXPECT_NE(WhatCame({fromSeven}, 1, 3).hint.find("address"), std::string::npos);
    EXPECT_NE(WhatCame({after({0}, ours)}, 1, 3).hint.find("termination"), std::string::npos);
    // With nothing found the hint is empty too.
    EXPECT_EQ(WhatCame({}, 1, 3).hint, "");
}

}  // namespace
