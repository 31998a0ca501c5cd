// The findings judged from counts written by hand: each fault's counts give its finding and
// nothing else alarms; a clean line gives "healthy" alone.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "modbus/crc16.h"
#include "session/line_findings.h"
#include "session/misheard_reply.h"

namespace dz::device {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes withCrc(Bytes body) {
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, body.data(), body.size());
    body.push_back(static_cast<uint8_t>(crc & 0xFF));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return body;
}

const Bytes kReply = withCrc({0x05, 0x03, 0x08, 0x00, 0x01, 0xE2, 0x40, 0x96, 0x00, 0x01, 0x00});

// Twenty reads at address 5, each answered in 3 to 4 ms on a quiet line.
LineTally cleanLine() {
    LineTally t;
    t.silenceMs = 3000;
    t.sent = 20;
    t.lineErrors = LineErrorCounts{};
    AddressTally a;
    a.address = 5;
    a.reads = a.answered = a.attempts = 20;
    a.shortestWaitMs = 60;
    for (int i = 0; i < 20; ++i) a.replyMs.push_back(i % 2 ? 3.0 : 4.0);
    t.addresses.push_back(a);
    return t;
}

// Every read of address 5 failed, each attempt bringing `bytes`.
void failing(LineTally& t, const Bytes& bytes, bool crcError) {
    AddressTally& a = t.addresses[0];
    a.answered = 0;
    a.replyMs.clear();
    a.attempts = 60;
    a.crcErrors = crcError ? 60 : 0;
    a.failedReplies.assign(16, bytes);
}

std::set<std::string> keys(const std::vector<Finding>& findings) {
    std::set<std::string> out;
    for (const auto& f : findings) out.insert(f.key);
    return out;
}

struct Case {
    const char* what;
    std::function<void(LineTally&)> fault;
    std::set<std::string> expected;
    bool alarm;
};

TEST(JudgeLine, EachFaultGivesItsFindingAndNoOther) {
    Bytes inverted = kReply;
    for (auto& b : inverted) b = static_cast<uint8_t>(~b);
    const Case cases[] = {
        {"clean", [](LineTally&) {}, {"healthy"}, false},
        {"one stray byte while idle", [](LineTally& t) { t.idleBytes = 1; }, {"healthy"}, false},
        {"idle noise", [](LineTally& t) { t.idleBytes = 212; }, {"idle-noise", "answered"}, true},
        {"echo removed", [](LineTally& t) { t.echoes = 20; }, {"echo", "healthy"}, false},
        {"echo missing its first byte",
         [](LineTally& t) {
             t.partialEchoes = 20;
             t.addresses[0].answered = 0;
             t.addresses[0].replyMs.clear();
         },
         {"echo"}, true},
        {"echo with removal off",
         [](LineTally& t) {
             t.echoRemoval = false;
             t.echoesLeft = 20;
         },
         {"echo", "answered"}, true},
        {"inverted", [&](LineTally& t) { failing(t, inverted, true); }, {"inverted"}, true},
        {"sent at 9600",
         [](LineTally& t) { failing(t, asReceivedAt(kReply, 9600, 19200, Framing::N1), false); },
         {"other-bitrate"}, true},
        {"damaged replies",
         [](LineTally& t) {
             Bytes damaged = kReply;
             damaged[5] ^= 0x04;
             failing(t, damaged, true);
         },
         {"bad-replies"}, true},
        {"parity errors",
         [](LineTally& t) { t.lineErrors = LineErrorCounts{3, 0, 0, 0}; },
         {"line-errors", "answered"}, true},
        {"near the time-out",
         [](LineTally& t) {
             t.addresses[0].shortestWaitMs = 140;
             t.addresses[0].replyMs.assign(20, 120.0);
         },
         {"slow-replies", "answered"}, true},
        {"answered only after a time-out",
         [](LineTally& t) { t.addresses[0].late = 2; }, {"slow-replies", "answered"}, true},
        {"silent",
         [](LineTally& t) {
             AddressTally& a = t.addresses[0];
             a.answered = 0;
             a.replyMs.clear();
             a.attempts = a.silent = 60;
         },
         {"no-answer"}, true},
        {"some requests unanswered",
         [](LineTally& t) {
             AddressTally& a = t.addresses[0];
             a.attempts = 22;
             a.silent = 2;
         },
         {"missed-replies", "answered"}, true},
        {"refused",
         [](LineTally& t) {
             AddressTally& a = t.addresses[0];
             a.answered = 0;
             a.replyMs.clear();
             a.exceptions = a.attempts = 60;
             a.exceptionCode = 2;
         },
         {"exceptions"}, true},
        {"port gone", [](LineTally& t) { t.portGone = "the port went away"; },
         {"port-gone", "answered"}, true},
        {"noise where nobody answers",
         [](LineTally& t) {
             t.idleBytes = 50;
             failing(t, {0x98, 0xA1, 0x3E, 0x67, 0x74, 0x08, 0x01, 0xCE, 0x98, 0x5F, 0x13, 0x5E, 0x28}, true);
         },
         {"idle-noise", "no-answer"}, true},
    };
    for (const Case& c : cases) {
        LineTally t = cleanLine();
        c.fault(t);
        const auto findings = judgeLine(t);
        EXPECT_EQ(keys(findings), c.expected) << c.what;
        EXPECT_EQ(anyAlarm(findings), c.alarm) << c.what;
    }
}

TEST(JudgeLine, TheSentencesCarryTheirCounts) {
    LineTally t = cleanLine();
    auto findings = judgeLine(t);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].text,
              "The line looks healthy: 20 of 20 requests answered, reply time 3–4 ms (median "
              "3.5).");
    EXPECT_EQ(findings[0].severity, Severity::Ok);

    t.echoes = 38;
    t.sent = 38;
    findings = judgeLine(t);
    EXPECT_EQ(findings[0].text, "The adapter echoes every request (38 of 38): echo removal is on.");

    t = cleanLine();
    t.idleBytes = 212;
    t.silenceMs = 5000;
    findings = judgeLine(t);
    EXPECT_EQ(findings[0].text,
              "Bytes arrive while nobody is talking (212 bytes in 5 s of silence): a missing "
              "bias or terminator, or another master on the line.");
    EXPECT_EQ(findings[0].severity, Severity::Warning);
}

TEST(JudgeLine, WhatThePortCannotShowIsSaid) {
    LineTally t = cleanLine();
    t.lineErrors.reset();
    const auto findings = judgeLine(t);
    ASSERT_EQ(findings.size(), 1u);
    ASSERT_EQ(findings[0].notes.size(), 1u);
    EXPECT_NE(findings[0].notes[0].find("keeps no count of parity and framing errors"),
              std::string::npos);
}

TEST(JudgeLine, TwoAddressesTheSlowOneNamed) {
    LineTally t = cleanLine();
    AddressTally slow;
    slow.address = 9;
    slow.reads = slow.answered = slow.attempts = 10;
    slow.shortestWaitMs = 140;
    slow.replyMs = {180, 200, 420, 190};
    t.addresses.push_back(slow);
    const auto findings = judgeLine(t);
    ASSERT_EQ(keys(findings), (std::set<std::string>{"slow-replies", "answered"}));
    EXPECT_EQ(findings[0].text,
              "Reply time 3–4 ms (median 3.5) at address 5, 180–420 ms (median 195) at address 9 "
              "(140 ms allowed): near the time-out.");
}

TEST(ReplyTimeText, RangeAndMedian) {
    EXPECT_EQ(replyTimeText({3.4}), "3.4 ms");
    EXPECT_EQ(replyTimeText({4.2, 3.1, 3.4}), "3.1–4.2 ms (median 3.4)");
    EXPECT_EQ(replyTimeText({}), "unknown");
}

}  // namespace
}  // namespace dz::device
