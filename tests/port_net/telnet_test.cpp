// The Telnet rules of an RFC 2217 port, on bytes alone.
#include "port/net/telnet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz::serial::net::telnet {
namespace {

// An empty input appends nothing, each 0xFF gains a twin and every other byte, 0xFE included,
// passes as it is, so {0x01, 0xFF, 0xFF, 0x02} grows from four bytes to six.
TEST(TelnetEscaping, OnlyTheCommandByteIsDoubled) {
    struct Case {
        Bytes in, out;
    };
    const Case cases[] = {
        {{}, {}},
        {{0x01, 0x03, 0xFE}, {0x01, 0x03, 0xFE}},
        {{0xFF}, {0xFF, 0xFF}},
        {{0x01, 0xFF, 0xFF, 0x02}, {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}},
    };
    for (const Case& c : cases) {
        Bytes out{0x55};  // appends, never replaces
        appendEscaped(out, c.in.data(), c.in.size());
        // The expectation starts with the same 0x55, so one comparison checks both the kept prefix
        // and the escaped tail.
        Bytes want{0x55};
        want.insert(want.end(), c.out.begin(), c.out.end());
        EXPECT_EQ(out, want);
    }
}

struct Decoded {
    Bytes data;
    std::vector<Event> events;
};

// Feeds one Decoder the stream in slices of `piece` bytes, the last possibly shorter (seven bytes
// in pieces of 3 go as 3, 3, 1), and collects data and events across the calls; `piece` must not
// be zero, or `at` never advances on a non-empty stream.
Decoded decode(const Bytes& stream, size_t piece) {
    Decoder d;
    Decoded r;
    for (size_t at = 0; at < stream.size(); at += piece) {
        const size_t n = std::min(piece, stream.size() - at);
        d.feed(stream.data() + at, n, r.data, r.events);
    }
    return r;
}

TEST(TelnetDecoder, SplitsDataFromCommandsWhereverTheStreamIsCut) {
    struct Case {
        const char* what;
        Bytes stream;
        Bytes data;
        std::vector<Event> events;
    };
    // An Event holds the verb, the option (0 for a two-byte command such as NOP or go-ahead) and,
    // for SB, the payload with each doubled 0xFF already undone; SE itself gives no event.
    const Case cases[] = {
        {"plain data", {0x01, 0x03, 0x02}, {0x01, 0x03, 0x02}, {}},
        {"an escaped 0xFF in a reply", {0x01, 0xFF, 0xFF, 0x02}, {0x01, 0xFF, 0x02}, {}},
        {"negotiations between data",
         {0x01, kIac, kDo, kOptionComPort, 0x02, kIac, kWill, kOptionBinary},
         {0x01, 0x02},
         {{kDo, kOptionComPort, {}}, {kWill, kOptionBinary, {}}}},
        {"a subnegotiation with an escaped 0xFF in its value",
         {kIac, kSb, kOptionComPort, 101, 0x00, 0x00, 0xFF, 0xFF, 0x10, kIac, kSe, 0x07},
         {0x07},
         {{kSb, kOptionComPort, {101, 0x00, 0x00, 0xFF, 0x10}}}},
        {"NOP and go-ahead are commands, not data",
         {0x05, kIac, 241, kIac, 249, 0x06},
         {0x05, 0x06},
         {{241, 0, {}}, {249, 0, {}}}},
        {"a subnegotiation that ends without SE ends at the next command",
         {kIac, kSb, kOptionComPort, 107, 0x30, kIac, kWill, kOptionBinary, 0x09},
         {0x09},
         {{kSb, kOptionComPort, {107, 0x30}}, {kWill, kOptionBinary, {}}}},
    };
    for (const Case& c : cases) {
        // Pieces of 1 cut between every pair of bytes, so also between IAC and its verb and inside
        // a subnegotiation value, while 64 feeds each stream whole; every slicing must give the
        // same data and events.
        for (size_t piece : {size_t(1), size_t(2), size_t(3), size_t(64)}) {
            const Decoded r = decode(c.stream, piece);
            EXPECT_EQ(r.data, c.data) << c.what << ", pieces of " << piece;
            EXPECT_EQ(r.events, c.events) << c.what << ", pieces of " << piece;
        }
    }
}

// The three bytes a side sends to negotiate an option: IAC, the verb, the option.
Bytes said(uint8_t verb, uint8_t option) {
    return {kIac, verb, option};
}

// Each case starts from a fresh Options, so it shows the answer to a first mention: binary both
// ways, suppress go-ahead and our own com port control are agreed to; echo, terminal type and the
// server's com port control are refused, and a WONT or DONT for an option already off gets no
// reply.
TEST(TelnetOptions, AcceptsWhatASerialLinkNeedsAndRefusesTheRest) {
    struct Case {
        const char* what;
        uint8_t verb, option;
        Bytes reply;
    };
    const Case cases[] = {
        {"binary from the server", kWill, kOptionBinary, said(kDo, kOptionBinary)},
        {"binary to the server", kDo, kOptionBinary, said(kWill, kOptionBinary)},
        {"suppress go-ahead", kWill, kOptionSuppressGoAhead, said(kDo, kOptionSuppressGoAhead)},
        {"com port control asked of us", kDo, kOptionComPort, said(kWill, kOptionComPort)},
        {"the server's echo", kWill, 1, said(kDont, 1)},
        {"terminal type", kDo, 24, said(kWont, 24)},
        {"the server's com port control (a client has none)", kWill, kOptionComPort,
         said(kDont, kOptionComPort)},
        {"turning off what is off is not answered", kWont, 1, {}},
        {"nor is a DONT for what we never did", kDont, 24, {}},
    };
    for (const Case& c : cases) {
        Options o;
        Bytes out;
        o.receive(c.verb, c.option, out);
        EXPECT_EQ(out, c.reply) << c.what;
    }
}

// requestLocal writes WILL once and leaves the option WantYes; the second call writes nothing. The
// server's DO then moves it to Yes without a reply, since a reply there would start the exchange
// again, and a later DONT turns it off with one WONT.
TEST(TelnetOptions, ARequestIsSentOnceAndItsAnswerNeverAnswered) {
    Options o;
    Bytes out;
    o.requestLocal(kOptionComPort, out);
    o.requestLocal(kOptionComPort, out);
    EXPECT_EQ(out, said(kWill, kOptionComPort));
    EXPECT_EQ(o.local(kOptionComPort), Options::State::WantYes);

    out.clear();
    o.receive(kDo, kOptionComPort, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(o.local(kOptionComPort), Options::State::Yes);
    o.receive(kDo, kOptionComPort, out);  // repeated: already on
    EXPECT_TRUE(out.empty());

    // Switched off by the server later: confirmed once.
    o.receive(kDont, kOptionComPort, out);
    EXPECT_EQ(out, said(kWont, kOptionComPort));
    EXPECT_EQ(o.local(kOptionComPort), Options::State::No);
}

// A DONT answering our WILL and a WONT answering our DO are refusals: both options end No and
// nothing is written, the same silence as for an option that was never on.
TEST(TelnetOptions, ARefusedRequestEndsOffWithoutAReply) {
    Options o;
    Bytes out;
    o.requestLocal(kOptionComPort, out);
    o.requestRemote(kOptionBinary, out);
    // Drops the WILL and DO the two requests wrote, so only replies to the refusals are checked.
    out.clear();
    o.receive(kDont, kOptionComPort, out);
    o.receive(kWont, kOptionBinary, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(o.local(kOptionComPort), Options::State::No);
    EXPECT_EQ(o.remote(kOptionBinary), Options::State::No);
}

// setLineSettings writes four subnegotiations in order: command 1 with the baud rate as four
// bytes, most significant first (19200 is 00 00 4B 00), 2 with the data bits, 3 with the parity
// (none 1, odd 2, even 3, mark 4, space 5) and 4 with the stop bits (1 is 1, 2 is 2, 1.5 is 3).
TEST(ComPortControl, LineSettingsAsTheFourSetCommands) {
    struct Case {
        LineSettings settings;
        Bytes wire;
    };
    // Wraps a body in IAC SB and IAC SE; the body goes in as written, so a 0xFF inside it has to
    // be doubled by hand, as the last case does.
    const auto sb = [](std::initializer_list<uint8_t> body) {
        Bytes b{kIac, kSb, kOptionComPort};
        b.insert(b.end(), body);
        b.insert(b.end(), {kIac, kSe});
        return b;
    };
    const auto join = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Case cases[] = {
        {{19200, 8, TParity::no_parity, TStopBits::stop1},
         join({sb({1, 0x00, 0x00, 0x4B, 0x00}), sb({2, 8}), sb({3, 1}), sb({4, 1})})},
        {{57600, 8, TParity::even_parity, TStopBits::stop1},
         join({sb({1, 0x00, 0x00, 0xE1, 0x00}), sb({2, 8}), sb({3, 3}), sb({4, 1})})},
        {{9600, 8, TParity::odd_parity, TStopBits::stop2},
         join({sb({1, 0x00, 0x00, 0x25, 0x80}), sb({2, 8}), sb({3, 2}), sb({4, 2})})},
        {{115200, 7, TParity::mark_parity, TStopBits::stop1x5},
         join({sb({1, 0x00, 0x01, 0xC2, 0x00}), sb({2, 7}), sb({3, 4}), sb({4, 3})})},
        // A value byte of 0xFF is doubled inside the subnegotiation too.
        {{0x0001FF00, 8, TParity::space_parity, TStopBits::stop1},
         join({sb({1, 0x00, 0x01, 0xFF, 0xFF, 0x00}), sb({2, 8}), sb({3, 5}), sb({4, 1})})},
    };
    for (const Case& c : cases) EXPECT_EQ(setLineSettings(c.settings), c.wire);
}

// Payloads starting 101 to 104 map to the baud rate, data size, parity and stop size answers, with
// the value read from the bytes after (00 00 E1 00 is 57600). A payload too short for its value,
// an empty one, a notification such as 106 or 107, and a client's own command 1 all give no
// answer.
TEST(ComPortControl, TheServersAnswersToSettingsAndNothingElse) {
    struct Case {
        Bytes payload;
        std::optional<SettingAnswer> answer;
    };
    const Case cases[] = {
        {{101, 0x00, 0x00, 0xE1, 0x00}, SettingAnswer{kSetBaudRate, 57600}},
        {{102, 8}, SettingAnswer{kSetDataSize, 8}},
        {{103, 3}, SettingAnswer{kSetParity, 3}},
        {{104, 2}, SettingAnswer{kSetStopSize, 2}},
        {{101, 0x00, 0xE1}, std::nullopt},  // cut short
        {{102}, std::nullopt},
        {{106, 0x60}, std::nullopt},                  // line state notification
        {{107, 0x30}, std::nullopt},                  // modem state notification
        {{1, 0x00, 0x00, 0x25, 0x80}, std::nullopt},  // a client's command, not an answer
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseSettingAnswer(c.payload), c.answer);
}

}  // namespace
}  // namespace dz::serial::net::telnet
