// The findings judged from counts written by hand: each fault's counts give its finding and
// nothing else alarms; a clean line gives "healthy" alone.
#include <gtest/gtest.h>

#include <algorithm>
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

// Appends the CRC-16 of `body`, started from 0xFFFF, low byte first, so the frame passes a CRC
// check and only bytes changed afterwards can fail it.
Bytes withCrc(Bytes body) {
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, body.data(), body.size());
    body.push_back(static_cast<uint8_t>(crc & 0xFF));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return body;
}

// Every fault below damages, inverts or re-times this one frame, so a finding hangs on what was
// done to it and not on its contents.
const Bytes kReply = withCrc({0x05, 0x03, 0x08, 0x00, 0x01, 0xE2, 0x40, 0x96, 0x00, 0x01, 0x00});

// Twenty reads at address 5, each answered in 3 to 4 ms on a quiet line.
LineTally cleanLine() {
    // reads, answered and attempts are all 20, so there are no retries and no silences. The 60 ms
    // wait shows as "60 ms allowed" in the late-reply text.
    LineTally t;
    t.silenceMs = 3000;
    t.sent = 20;
    // Zero counts that are present, unlike the `reset()` used later, which adds the note that the
    // port keeps no such counts.
    t.lineErrors = LineErrorCounts{};
    AddressTally a;
    a.address = 5;
    a.reads = a.answered = a.attempts = 20;
    a.shortestWaitMs = 60;
    // i = 0 gives 4.0 and i = 1 gives 3.0, so ten of each: range 3–4 ms and median (3 + 4) / 2 =
    // 3.5, as the healthy text quotes.
    for (int i = 0; i < 20; ++i) a.replyMs.push_back(i % 2 ? 3.0 : 4.0);
    t.addresses.push_back(a);
    return t;
}

// Every read of address 5 failed, each attempt bringing `bytes`.
void failing(LineTally& t, const Bytes& bytes, bool crcError) {
    // Only the first address is changed, so a tally with a second address keeps that one
    // answering.
    AddressTally& a = t.addresses[0];
    a.answered = 0;
    a.replyMs.clear();
    // Sixty attempts for twenty reads (three each), all failed. With 16 stored copies of the bytes
    // the texts read "16 of 60 requests".
    a.attempts = 60;
    a.crcErrors = crcError ? 60 : 0;
    a.failedReplies.assign(16, bytes);
}

// A set makes the comparison ignore the order of findings and any repeated key.
std::set<std::string> keys(const std::vector<Finding>& findings) {
    std::set<std::string> out;
    for (const auto& f : findings) out.insert(f.key);
    return out;
}

// `what` labels a failing case, `fault` spoils a fresh clean tally, `expected` is the exact set of
// keys, and `alarm` is what `anyAlarm` must say about them.
struct Case {
    const char* what;
    std::function<void(LineTally&)> fault;
    std::set<std::string> expected;
    bool alarm;
};

// Each case must give exactly its keys. "answered" sits beside an alarm whenever reads still got
// replies, and "healthy" only comes without any alarm.
TEST(JudgeLine, EachFaultGivesItsFindingAndNoOther) {
    Bytes inverted = kReply;
    for (auto& b : inverted) b = static_cast<uint8_t>(~b);
    // The bitrate case runs the reply through the same UART model the misheard-reply tests use, so
    // the judge must trace it back to 9600 on a 19200 line.
    const Case cases[] = {
        {"clean", [](LineTally&) {}, {"healthy"}, false},
        {"one stray byte while idle", [](LineTally& t) { t.idleBytes = 1; }, {"healthy"}, false},
        {"idle noise", [](LineTally& t) { t.idleBytes = 212; }, {"idle-noise", "answered"}, true},
        {"echo removed", [](LineTally& t) { t.echoes = 20; }, {"echo", "healthy"}, false},
        {"echo missing its first byte",
         [](LineTally& t) {
             // No reply comes through, so "answered" is absent and the echo finding alone raises
             // the alarm.
             t.partialEchoes = 20;
             t.addresses[0].answered = 0;
             t.addresses[0].replyMs.clear();
         },
         {"echo"}, true},
        {"echo with removal off",
         [](LineTally& t) {
             // The copies stay in front of the replies, yet the reads are still counted as
             // answered, so both keys appear.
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
             // One flipped bit at the right rate breaks the CRC but looks neither inverted nor
             // re-timed, so the catch-all bad-replies finding is left.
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
             // 120 ms against a 140 ms wait is within the margin the judge calls near the
             // time-out, while every read is still answered.
             t.addresses[0].shortestWaitMs = 140;
             t.addresses[0].replyMs.assign(20, 120.0);
         },
         {"slow-replies", "answered"}, true},
        {"answered only after a time-out",
         [](LineTally& t) { t.addresses[0].late = 2; }, {"slow-replies", "answered"}, true},
        {"silent",
         [](LineTally& t) {
             // Every attempt got nothing back, so there are no bytes to blame and only no-answer
             // is given.
             AddressTally& a = t.addresses[0];
             a.answered = 0;
             a.replyMs.clear();
             a.attempts = a.silent = 60;
         },
         {"no-answer"}, true},
        {"some requests unanswered",
         [](LineTally& t) {
             // Two extra attempts were silent, yet all 20 reads were answered in the end, so
             // missed-replies comes with "answered".
             AddressTally& a = t.addresses[0];
             a.attempts = 22;
             a.silent = 2;
         },
         {"missed-replies", "answered"}, true},
        {"refused",
         [](LineTally& t) {
             // Every attempt brought an exception instead of data, so the reads count as refused
             // and not as silent.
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
             // The idle line is noisy as well, so bytes that fail their CRC are taken for that
             // noise. The result is no-answer rather than bad-replies.
             t.idleBytes = 50;
             failing(t, {0x98, 0xA1, 0x3E, 0x67, 0x74, 0x08, 0x01, 0xCE, 0x98, 0x5F, 0x13, 0x5E, 0x28}, true);
         },
         {"idle-noise", "no-answer"}, true},
    };
    // A fresh tally for each case keeps one fault from leaking into the next, and `c.what` names
    // the failing case in the output.
    for (const Case& c : cases) {
        LineTally t = cleanLine();
        c.fault(t);
        const auto findings = judgeLine(t);
        EXPECT_EQ(keys(findings), c.expected) << c.what;
        EXPECT_EQ(anyAlarm(findings), c.alarm) << c.what;
    }
}

// The first check quotes the worked median of 3.5 from `cleanLine`.
TEST(JudgeLine, TheSentencesCarryTheirCounts) {
    LineTally t = cleanLine();
    auto findings = judgeLine(t);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].text,
              "The line looks healthy: 20 of 20 requests answered, reply time 3–4 ms (median "
              "3.5).");
    EXPECT_EQ(findings[0].severity, Severity::Ok);

    // `t` is not reset here, so the echo finding comes first and still counts against `sent`, here
    // 38 of 38. An echo that removal handles gives no alarm.
    t.echoes = 38;
    t.sent = 38;
    findings = judgeLine(t);
    EXPECT_EQ(findings[0].text, "The adapter echoes every request (38 of 38): echo removal is on.");

    // Reassigning resets the echo counts set above before the idle-noise check.
    t = cleanLine();
    t.idleBytes = 212;
    // 5000 ms shows as "5 s". The idle-noise finding must lead the list and be only a Warning.
    t.silenceMs = 5000;
    findings = judgeLine(t);
    EXPECT_EQ(findings[0].text,
              "Bytes arrive while nobody is talking (212 bytes in 5 s of silence): a missing "
              "bias or terminator, or another master on the line.");
    EXPECT_EQ(findings[0].severity, Severity::Warning);
}

TEST(JudgeLine, WhatThePortCannotShowIsSaid) {
    LineTally t = cleanLine();
    // Without counts the judge still reports a healthy line but attaches exactly one note saying
    // the errors cannot be judged.
    t.lineErrors.reset();
    const auto findings = judgeLine(t);
    ASSERT_EQ(findings.size(), 1u);
    ASSERT_EQ(findings[0].notes.size(), 1u);
    EXPECT_NE(findings[0].notes[0].find("keeps no count of parity and framing errors"),
              std::string::npos);
}

// Sorted, address 9's times are 180, 190, 200, 420: range 180–420 and median (190 + 200) / 2 =
// 195. The one slow address is enough to put slow-replies first, and its text lists both
// addresses.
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

// One finding of a tally, its words in full.
struct Worded {
    // `key` picks the finding out of the list. `text`, `advice` and `notes` must match it word for
    // word, and an empty advice means none is given.
    const char* what;
    std::function<void(LineTally&)> fault;
    const char* key;
    const char* text;
    const char* advice;
    std::vector<std::string> notes;
};

// Puts the noise bytes before the frame, which models stray bytes arriving ahead of a reply.
Bytes after(Bytes noise, const Bytes& frame) {
    noise.insert(noise.end(), frame.begin(), frame.end());
    return noise;
}

// Every read of address 5 failed, the attempts bringing `replies` in turn.
void failingWith(LineTally& t, std::vector<Bytes> replies) {
    // `failing` sets the attempt and CRC counts, then the 16 copies are replaced, so the count in
    // the text becomes the list's size. `replies` must not be empty, as `front()` is read.
    failing(t, replies.front(), false);
    t.addresses[0].failedReplies = std::move(replies);
}

TEST(JudgeLine, EveryKindOfFindingInWords) {
    // It differs from `kReply` only in its first byte, which the texts name as address 7 (and 9
    // below).
    const Bytes fromSeven =
        withCrc({0x07, 0x03, 0x08, 0x00, 0x01, 0xE2, 0x40, 0x96, 0x00, 0x01, 0x00});
    const Bytes fromNine =
        withCrc({0x09, 0x03, 0x08, 0x00, 0x01, 0xE2, 0x40, 0x96, 0x00, 0x01, 0x00});
    Bytes inverted = kReply;
    for (auto& b : inverted) b = static_cast<uint8_t>(~b);
    const Worded cases[] = {
        {"healthy", [](LineTally&) {}, "healthy",
         "The line looks healthy: 20 of 20 requests answered, reply time 3–4 ms (median 3.5).",
         "",
         {}},
        {"healthy, stopped, on a port without counts",
         [](LineTally& t) {
             // Two notes result, the missing counts first and then the stop. Twenty equal times
             // make the reply time a single value with no range or median.
             t.lineErrors.reset();
             t.stopped = true;
             t.addresses[0].replyMs.assign(20, 3.4);
         },
         "healthy",
         "The line looks healthy: 20 of 20 requests answered, reply time 3.4 ms.",
         "",
         {"this port keeps no count of parity and framing errors (a pseudo-terminal or a "
          "network port), so they cannot be judged here",
          "the run was stopped before its end"}},
        {"port gone", [](LineTally& t) { t.portGone = "the adapter was unplugged"; },
         "port-gone",
         "The port closed during the run: the adapter was unplugged.",
         "Check that the adapter is plugged in, then run the diagnosis again.",
         {}},
        {"idle noise",
         [](LineTally& t) {
             // 2500 ms shows as "2.5 s". The sample is printed in hex as a note.
             t.idleBytes = 212;
             t.silenceMs = 2500;
             t.idleSample = {0x55, 0xAA, 0x00};
         },
         "idle-noise",
         "Bytes arrive while nobody is talking (212 bytes in 2.5 s of silence): a missing bias "
         "or terminator, or another master on the line.",
         "Check the bias resistors and the 120 Ω terminators at both ends of the line, and "
         "that no other master polls it.",
         {"first bytes: 55 AA 00"}},
        {"partial echo",
         [](LineTally& t) {
             // As in the first table, a partial echo leaves nothing answered.
             t.partialEchoes = 20;
             t.addresses[0].answered = 0;
             t.addresses[0].replyMs.clear();
         },
         "echo",
         "The adapter echoes requests without their first byte (20 of 20): such a copy cannot "
         "be told from a reply, so replies fail.",
         "Switch the adapter's echo off (a switch or jumper for receiving while sending) or "
         "use another adapter.",
         {}},
        {"echo left in front",
         [](LineTally& t) {
             // `echoesLeft` is counted against `sent`: 19 of 20.
             t.echoRemoval = false;
             t.echoesLeft = 19;
         },
         "echo",
         "The adapter echoes requests (19 of 20) but echo removal is off: the copy stands in "
         "front of each reply.",
         "Turn echo removal on (auto).",
         {}},
        {"some requests echoed", [](LineTally& t) { t.echoes = 4; }, "echo",
         "The adapter echoes some requests (4 of 20): echo removal is on.",
         "Nothing to do here; other programs on this adapter need echo removal too.",
         {}},
        {"line errors", [](LineTally& t) { t.lineErrors = LineErrorCounts{3, 1, 0, 2}; },
         "line-errors",
         "Replies arrive with parity/framing errors (3 parity, 1 framing, 0 overrun, 2 break "
         "reports from the port's driver).",
         "Check that the sensor uses 19200 8N1 (parity and stop bits too), then the "
         "terminators and the cable's shield.",
         {}},
        {"inverted", [&](LineTally& t) { failing(t, inverted, true); }, "inverted",
         "Bytes at address 5 are the bit-inverse of a valid reply (16 of 16 failed replies): A "
         "and B are probably swapped.",
         "Swap the A and B wires at the adapter (makers label them both ways round).",
         {"first bytes: FA FC F7 FF FE 1D BF 69 FF FE FF 55 8D"}},
        {"sent at another bitrate",
         [](LineTally& t) { failing(t, asReceivedAt(kReply, 9600, 19200, Framing::N1), false); },
         "other-bitrate",
         "Something answers at address 5 but every reply fails at 19200 8N1 (16 replies, 0 of "
         "20 reads answered), and the bytes look like a 9600 bit/s reply: the sensor is set to "
         "9600 — use Find.",
         "Run Find (dazaderi-cli scan) to confirm the sensor's bitrate, then connect at it or "
         "set the sensor to 19200.",
         {"first bytes: 66 1E 80 80 00 06 18 00 86 86 00 06 00 98 E6 18 ..."}},
        {"damaged, one bad CRC",
         [](LineTally& t) {
             // One CRC error instead of 60 gives "1 bad CRC". Resetting the counts adds the port
             // note after the first-bytes note.
             Bytes damaged = kReply;
             damaged[5] ^= 0x04;
             failing(t, damaged, false);
             t.addresses[0].crcErrors = 1;
             t.lineErrors.reset();
         },
         "bad-replies",
         "Replies at address 5 fail (16 of 60 requests, 1 bad CRC), and the bytes match no "
         "known fault of the line.",
         "Check the framing (parity, stop bits) of the sensor and of the tool, the terminators "
         "and the cable's shield and ground.",
         {"first bytes: 05 03 08 00 01 E6 40 96 00 01 00 AA 72",
          "this port keeps no count of parity and framing errors (a pseudo-terminal or a "
          "network port), so they cannot be judged here"}},
        {"another address answers", [&](LineTally& t) { failing(t, fromSeven, false); },
         "bad-replies",
         "Replies at address 5 fail (16 of 60 requests): replies from address 7.",
         "Check the device's address and for another device at that address.",
         {"first bytes: 07 03 08 00 01 E2 40 96 00 01 00 A1 CA"}},
        {"two other addresses and noise before some",
         [&](LineTally& t) { failingWith(t, {fromSeven, after({0x00, 0x11}, fromNine), kReply}); },
         "bad-replies",
         "Replies at address 5 fail (3 of 60 requests): replies from addresses 7, 9, 2 bytes "
         "of noise before some replies.",
         "Check the device's address and for another device at that address; check the line's "
         "termination and for another device talking on the line.",
         {"first bytes: 07 03 08 00 01 E2 40 96 00 01 00 A1 CA"}},
        {"noise of different lengths before each",
         [&](LineTally& t) { failingWith(t, {after({0x00}, kReply), after({0x00, 0x11, 0x22}, kReply)}); },
         "bad-replies",
         "Replies at address 5 fail (2 of 60 requests): 1 to 3 bytes of noise before each reply.",
         "Check the line's termination and for another device talking on the line.",
         {"first bytes: 00 05 03 08 00 01 E2 40 96 00 01 00 AA 72"}},
        {"near the time-out",
         [](LineTally& t) {
             // A constant 120 ms prints as "120 ms" and not as a range.
             t.addresses[0].shortestWaitMs = 140;
             t.addresses[0].replyMs.assign(20, 120.0);
         },
         "slow-replies",
         "Reply time 120 ms at address 5 (140 ms allowed): near the time-out.",
         "Raise the reply delay the tool allows for the sensor (its serial delay, "
         "--reply-delay) or lower the sensor's serial delay; a slow adapter or relay adds to "
         "it.",
         {}},
        {"one reply after its time-out", [](LineTally& t) { t.addresses[0].late = 1; },
         "slow-replies",
         "Reply time 3–4 ms (median 3.5) at address 5 (60 ms allowed, 1 reply after their "
         "time-out): near the time-out.",
         "Raise the reply delay the tool allows for the sensor (its serial delay, "
         "--reply-delay) or lower the sensor's serial delay; a slow adapter or relay adds to "
         "it.",
         {}},
        {"silent",
         [](LineTally& t) {
             // Every attempt was silent, so the text says "every attempt silent".
             AddressTally& a = t.addresses[0];
             a.answered = 0;
             a.replyMs.clear();
             a.attempts = a.silent = 60;
         },
         "no-answer",
         "No sensor answered at address 5 (0 of 20 reads, every attempt silent): nothing to "
         "judge the replies by.",
         "Check the wiring and the sensor's power, address and line settings; Find looks for a "
         "sensor at any address and setting.",
         {}},
        {"noise where nobody answers",
         [](LineTally& t) {
             // The idle-noise count turns these bytes into "only bytes like the idle line's noise"
             // in the no-answer text.
             t.idleBytes = 50;
             failing(t, {0x98, 0xA1, 0x3E, 0x67, 0x74, 0x08, 0x01, 0xCE, 0x98, 0x5F, 0x13, 0x5E, 0x28}, true);
         },
         "no-answer",
         "No sensor answered at address 5 (0 of 20 reads, only bytes like the idle line's "
         "noise): nothing to judge the replies by.",
         "Check the wiring and the sensor's power, address and line settings; Find looks for a "
         "sensor at any address and setting.",
         {}},
        {"refused",
         [](LineTally& t) {
             // Code 2 is worded as "illegal data address". 60 of 60 attempts were refused.
             AddressTally& a = t.addresses[0];
             a.answered = 0;
             a.replyMs.clear();
             a.exceptions = a.attempts = 60;
             a.exceptionCode = 2;
         },
         "exceptions",
         "The device at address 5 refuses the identity read with exception 2 (illegal data "
         "address, 60 of 60 requests).",
         "Check that this is one of the tool's sensors; another kind of device may sit at this "
         "address.",
         {}},
        {"some requests unanswered",
         [](LineTally& t) {
             // 20 reads minus 19 answered gives the "1 of 20 reads failed" wording, beside 2 of 22
             // silent requests.
             AddressTally& a = t.addresses[0];
             a.attempts = 22;
             a.silent = 2;
             a.answered = 19;
         },
         "missed-replies",
         "Some requests at address 5 got no reply at all (2 of 22 requests; 1 of 20 reads "
         "failed after three attempts).",
         "Check the connections and the terminators; a sensor that restarts or a collision "
         "with another master also does it.",
         {}},
        {"answered beside an alarm",
         [](LineTally& t) {
             // The port loss raises an alarm, yet the "answered" finding still lists each address.
             // A single time of 5.5 shows without a median.
             t.portGone = "gone";
             AddressTally other = t.addresses[0];
             other.address = 6;
             other.reads = 10;
             other.answered = 9;
             other.replyMs = {5.5};
             t.addresses.push_back(other);
         },
         "answered",
         "Answered: 20 of 20 reads at address 5 (reply time 3–4 ms (median 3.5)), 9 of 10 "
         "reads at address 6 (reply time 5.5 ms).",
         "",
         {}},
    };
    for (const Worded& c : cases) {
        LineTally t = cleanLine();
        c.fault(t);
        const auto findings = judgeLine(t);
        // Only the finding with the case's key is checked, so any other findings the fault brings
        // are allowed here.
        const auto f = std::find_if(findings.begin(), findings.end(),
                                    [&](const Finding& f) { return f.key == c.key; });
        // ASSERT ends the test at the first case missing its finding, before `f` would be
        // dereferenced.
        ASSERT_NE(f, findings.end()) << c.what;
        EXPECT_EQ(f->text, c.text) << c.what;
        EXPECT_EQ(f->advice, c.advice) << c.what;
        EXPECT_EQ(f->notes, c.notes) << c.what;
    }
}

TEST(ReplyTimeText, RangeAndMedian) {
    // One value gives no range. Three unsorted values are sorted, so the middle one, 3.4, is the
    // median. No values gives "unknown".
    EXPECT_EQ(replyTimeText({3.4}), "3.4 ms");
    EXPECT_EQ(replyTimeText({4.2, 3.1, 3.4}), "3.1–4.2 ms (median 3.4)");
    EXPECT_EQ(replyTimeText({}), "unknown");
}

}  // namespace
}  // namespace dz::device
