// The traffic monitor's lines: each frame kind and each engine event in plain words, and the
// ring that keeps the last lines.
#include "records/link_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/traffic_log.h"
#include "scripted_port.h"

using namespace dz::device;
using dz::modbus::LinkEvent;
using dz::modbus::LinkEventKind;
using dz::modbus::LinkRequest;
using Bytes = std::vector<uint8_t>;

namespace {

// One row of the table: the event fields fed to DescribeLinkEvent, and the text, direction and
// error mark expected back. The bytes are also what the line must show as hex.
struct LineCase {
    const char* name;
    LinkEventKind kind;
    Bytes bytes;
    LinkRequest request;
    int attempt;
    bool final;
    uint8_t address;
    uint8_t code;
    LineDirection direction;
    const char* text;
    bool error;
};
// GoogleTest prints parameters through this overload, so a failure shows the case's name instead
// of a dump of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the CRC through the test helper, so the body reads as a complete frame.
Bytes frame(Bytes body) {
    return dz::test::withCrc(std::move(body));
}

// Sent rows are described from the frame bytes. For example, "read" carries 0x0100 and 0x000B,
// which gives "read 0x0100, 11 registers", with the singular "register" for a count of 1. An
// attempt is shown only past the first, as "attempt 2 of 3". Received rows are measured against
// the request: reading 4 registers expects 13 bytes (address, function, count, 8 data bytes, 2
// CRC). So 6 bytes is incomplete, 16 is too many, and both are marked as errors.
const LineCase kCases[] = {
    {"read",
     LinkEventKind::Sent,
     frame({1, 3, 0x01, 0x00, 0x00, 0x0B}),
     {3, 0x100, 11},
     1,
     false,
     0,
     0,
     LineDirection::Out,
     "read 0x0100, 11 registers",
     false},
    {"read_one",
     LinkEventKind::Sent,
     frame({1, 3, 0x88, 0x01, 0x00, 0x01}),
     {3, 0x8801, 1},
     1,
     false,
     0,
     0,
     LineDirection::Out,
     "read 0x8801, 1 register",
     false},
    {"read_again",
     LinkEventKind::Sent,
     frame({1, 3, 0x80, 0x00, 0x00, 0x04}),
     {3, 0x8000, 4},
     2,
     false,
     0,
     0,
     LineDirection::Out,
     "read 0x8000, 4 registers, attempt 2 of 3",
     false},
    {"write_single",
     LinkEventKind::Sent,
     frame({1, 6, 0x80, 0x04, 0x00, 0x05}),
     {6, 0x8004, 1},
     1,
     false,
     0,
     0,
     LineDirection::Out,
     "write 0x8004 := 5",
     false},
    {"write_block",
     LinkEventKind::Sent,
     frame({1, 16, 0x90, 0x00, 0x00, 0x02, 4, 0, 1, 0, 2}),
     {16, 0x9000, 2},
     1,
     false,
     0,
     0,
     LineDirection::Out,
     "write 0x9000, 2 registers",
     false},
    {"reply",
     LinkEventKind::Received,
     dz::test::readReply(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
     {3, 0x100, 11},
     0,
     true,
     0,
     0,
     LineDirection::In,
     "reply, 11 registers",
     false},
    {"write_ack",
     LinkEventKind::Received,
     dz::test::writeSingleEcho(1, 0x8004, 5),
     {6, 0x8004, 1},
     0,
     true,
     0,
     0,
     LineDirection::In,
     "written 0x8004 := 5",
     false},
    {"block_ack",
     LinkEventKind::Received,
     dz::test::writeMultipleAck(1, 0x9000, 16),
     {16, 0x9000, 16},
     0,
     true,
     0,
     0,
     LineDirection::In,
     "written 0x9000, 16 registers",
     false},
    {"partial",
     LinkEventKind::Received,
     Bytes{1, 3, 8, 0, 1, 0},
     {3, 0x8000, 4},
     0,
     false,
     0,
     0,
     LineDirection::In,
     "incomplete reply, 6 of 13 bytes",
     true},
    {"too_long",
     LinkEventKind::Received,
     Bytes(16, 0xAA),
     {3, 0x8000, 4},
     0,
     false,
     0,
     0,
     LineDirection::In,
     "16 bytes, 13 expected",
     true},
    {"exception_bytes",
     LinkEventKind::Received,
     dz::test::exceptionReply(1, 3, 2),
     {3, 0x108, 2},
     0,
     false,
     0,
     0,
     LineDirection::In,
     "exception reply 2",
     true},
    {"exception",
     LinkEventKind::Exception,
     {},
     {3, 0x108, 2},
     1,
     false,
     1,
     2,
     LineDirection::Event,
     "exception 2: illegal data address",
     true},
    {"exception_unknown",
     LinkEventKind::Exception,
     {},
     {6, 0x8005, 1},
     1,
     false,
     1,
     77,
     LineDirection::Event,
     "exception 77: unknown",
     true},
    {"crc",
     LinkEventKind::CrcError,
     {},
     {3, 0x100, 3},
     1,
     false,
     1,
     0,
     LineDirection::Event,
     "CRC error",
     true},
    {"timeout",
     LinkEventKind::Timeout,
     {},
     {3, 0x100, 3},
     2,
     false,
     0,
     0,
     LineDirection::Event,
     "time-out, attempt 2 of 3: read 0x0100, 3 registers",
     true},
    {"reopened",
     LinkEventKind::PortReopened,
     {},
     {},
     0,
     false,
     0,
     0,
     LineDirection::Event,
     "port reopened",
     true},
    {"watchdog",
     LinkEventKind::WatchdogDisconnect,
     {},
     {},
     0,
     true,
     0,
     0,
     LineDirection::Event,
     "watchdog: disconnected",
     true},
    {"wrong_address",
     LinkEventKind::WrongAddress,
     {},
     {3, 0x100, 3},
     1,
     false,
     7,
     0,
     LineDirection::Event,
     "wrong address 7",
     true},
    // An adapter's echo is shown, and counted apart from errors.
    {"echo",
     LinkEventKind::Echo,
     {0x01, 0x03, 0x01, 0x00, 0x00, 0x03, 0x04, 0x37},
     {3, 0x100, 3},
     1,
     false,
     0,
     0,
     LineDirection::In,
     "echo of the request",
     false},
};

// Parameterised over kCases; the name generator at instantiation uses each row's name, so failures
// are listed by case.
class MonitorLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(MonitorLine, PlainWordsHexAndErrorMark) {
    const LineCase& c = GetParam();
    LinkEvent e;
    e.kind = c.kind;
    e.timeMs = 123456;
    e.bytes = c.bytes;
    e.request = c.request;
    e.attempt = c.attempt;
    e.final = c.final;
    e.address = c.address;
    e.code = c.code;
    // The time is carried over unchanged, and the hex comes from the same bytes, so a row with no
    // bytes must give empty hex.
    const LinkLine line = DescribeLinkEvent(e);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.direction, c.direction);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.timeMs, 123456);
    EXPECT_EQ(line.hex, HexBytes(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(Lines, MonitorLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the device's features, requests name their first register as the one register table
// does on that device; registers it does not name keep the address alone.
TEST(MonitorLine, RequestsNameRegistersFromTheRegisterTable) {
    struct Named {
        uint32_t firmware;
        Bytes frame;
        const char* text;
    };
    // The same read at 0x0100 is named differently under two firmware values, because the name
    // comes from the Features. A register the table does not name (0x8100) keeps only its address,
    // and a write of a named register puts the name before ":=".
    const Named cases[] = {
        {0x80000300, frame({1, 3, 0x01, 0x00, 0x00, 0x03}), "read 0x0100 irradiance, 3 registers"},
        {0x95000000, frame({1, 3, 0x01, 0x00, 0x00, 0x03}),
         "read 0x0100 air-temperature, 3 registers"},
        {0x80000300, frame({1, 6, 0x80, 0x05, 0x00, 0x03}), "write 0x8005 bitrate := 3"},
        {0x80000300, frame({1, 6, 0x81, 0x00, 0x00, 0x01}), "write 0x8100 := 1"},
    };
    for (const Named& c : cases) {
        const Features f = featuresOfFirmware(c.firmware);
        LinkEvent e;
        e.kind = LinkEventKind::Sent;
        e.bytes = c.frame;
        e.attempt = 1;
        EXPECT_EQ(DescribeLinkEvent(e, &f).text, c.text);
    }
}

// The window translates the meaning phrase by phrase: the words are patterns, while register
// names, addresses and numbers are values that stay as the register table and the device
// give them; a phrase may hold another (a time-out names its request).
TEST(MonitorLine, MeaningKeepsWordsApartFromValues) {
    const Features f = featuresOfFirmware(0x80000300);
    LinkEvent e;
    e.kind = LinkEventKind::Timeout;
    e.request = {3, 0x100, 1};
    e.attempt = 2;
    // The meaning is a tree of phrases: each has a pattern with %n slots and parts that are either
    // plain values (null pattern) or nested phrases. EnglishText fills the slots and must give
    // back exactly the text. Here the request phrase sits in the third slot of the time-out
    // phrase.
    const LinkLine line = DescribeLinkEvent(e, &f);
    EXPECT_EQ(line.text, "time-out, attempt 2 of 3: read 0x0100 irradiance, 1 register");
    EXPECT_EQ(EnglishText(line.meaning), line.text);
    ASSERT_EQ(line.meaning.size(), 1u);
    const LinkPhrase& top = line.meaning[0];
    EXPECT_STREQ(top.pattern, "time-out, attempt %1 of %2: %3");
    ASSERT_EQ(top.parts.size(), 3u);
    EXPECT_EQ(top.parts[0].pattern, nullptr);
    EXPECT_EQ(top.parts[0].value, "2");
    const LinkPhrase& request = top.parts[2];
    EXPECT_STREQ(request.pattern, "read %1, %2");
    ASSERT_EQ(request.parts.size(), 2u);
    EXPECT_EQ(request.parts[0].pattern, nullptr);
    EXPECT_EQ(request.parts[0].value, "0x0100 irradiance");
    EXPECT_STREQ(request.parts[1].pattern, "%1 register");

    // The exception's name is a phrase of its own; an added remark follows the first phrase.
    LinkEvent refused;
    refused.kind = LinkEventKind::Exception;
    refused.code = 2;
    // An accepted exception adds a second top-level phrase, the remark after the first. The
    // exception's name is the second part of the first phrase.
    refused.accepted = true;
    const LinkLine answer = DescribeLinkEvent(refused);
    ASSERT_EQ(answer.meaning.size(), 2u);
    ASSERT_EQ(answer.meaning[0].parts.size(), 2u);
    EXPECT_STREQ(answer.meaning[0].parts[1].pattern, "illegal data address");
    EXPECT_EQ(EnglishText(answer.meaning), answer.text);
}

TEST(MonitorLine, HexIsUpperCaseSpaced) {
    const Bytes b{0x01, 0x03, 0x0A, 0xFF};
    EXPECT_EQ(HexBytes(b), "01 03 0A FF");
    EXPECT_EQ(HexBytes({}), "");
}

// An exception that is accepted and final is the answer the caller keeps, so its line says so and
// carries no error mark.
TEST(MonitorLine, ExceptionTakenAsTheAnswerIsNoError) {
    LinkEvent e;
    e.kind = LinkEventKind::Exception;
    e.code = 2;
    e.accepted = true;
    e.final = true;
    const LinkLine line = DescribeLinkEvent(e);
    EXPECT_EQ(line.text, "exception 2: illegal data address, taken as the answer");
    EXPECT_FALSE(line.error);
}

// An echo that differs from the request is still shown as an echo, with a note. A short reply that
// begins with the request less its first byte is called a partial echo: 8 of the 11 bytes a
// 3-register read needs, and still an error.
TEST(MonitorLine, EchoesThatAreNoExactCopyAndPartialEchoesAreNoted) {
    const std::vector<uint8_t> bytes{0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
    LinkEvent echo;
    echo.kind = LinkEventKind::Echo;
    echo.bytes = bytes;
    echo.exactEcho = false;
    EXPECT_EQ(DescribeLinkEvent(echo).text, "echo of the request (not an exact copy)");

    LinkEvent partial;
    partial.kind = LinkEventKind::Received;
    partial.bytes = bytes;
    partial.request = {3, 0x100, 3};
    partial.partialEcho = true;
    const LinkLine line = DescribeLinkEvent(partial);
    EXPECT_EQ(line.text,
              "incomplete reply, 8 of 11 bytes; begins with the request less its first byte (a "
              "partial echo)");
    EXPECT_TRUE(line.error);
}

// With reopened false, the line reports the failure and that the port is now shut, instead of only
// the reopening.
TEST(MonitorLine, FailedReopenSaysSo) {
    LinkEvent e;
    e.kind = LinkEventKind::PortReopened;
    e.reopened = false;
    EXPECT_EQ(DescribeLinkEvent(e).text, "port reopened: failed, the port is shut");
}

// Time and text both carry n, so the order of the lines can be read off either one.
LinkLine numbered(int n) {
    LinkLine line;
    line.timeMs = n;
    line.text = std::to_string(n);
    return line;
}

// With capacity 3, seven appends leave 5, 6 and 7, oldest at index 0. appended counts every line
// ever added, not just those still kept.
TEST(TrafficLog, KeepsTheLastLinesOldestFirst) {
    TrafficLog log(3);
    for (int n = 1; n <= 2; ++n) log.append(numbered(n));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.at(0).text, "1");
    for (int n = 3; n <= 7; ++n) log.append(numbered(n));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.at(0).text, "5");
    EXPECT_EQ(log.at(2).text, "7");
    EXPECT_EQ(log.appended(), 7u);
    EXPECT_EQ(log.capacity(), 3u);
}

// clear empties the ring, and the next append lands at index 0 again.
TEST(TrafficLog, ClearEmptiesAndStartsAgain) {
    TrafficLog log(3);
    for (int n = 1; n <= 5; ++n) log.append(numbered(n));
    log.clear();
    EXPECT_EQ(log.size(), 0u);
    log.append(numbered(9));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.at(0).text, "9");
}

// The tap stamps the event with its own clock (42). The log turns the event into a line, keeps it
// and passes it to onAppend. With no request set, the time-out line ends after the attempt.
TEST(TrafficLog, ListensToTheTapAndTellsItsFollower) {
    TrafficLog log(10);
    std::vector<std::string> followed;
    log.onAppend = [&](const LinkLine& line) { followed.push_back(line.text); };
    dz::modbus::LinkTap tap;
    tap.clock = [] { return int64_t{42}; };
    tap.add(log);
    LinkEvent e;
    e.kind = LinkEventKind::Timeout;
    e.attempt = 1;
    tap.report(e);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.at(0).timeMs, 42);
    EXPECT_EQ(followed, (std::vector<std::string>{"time-out, attempt 1 of 3"}));
}

}  // namespace
