// The component before any device is involved: defaults, the fixed version, a closed
// component's harmlessness, and the mapping of its settings to termios as a pure function.
#include <gtest/gtest.h>
#include <linux/serial.h>
#include <termios.h>

#include <functional>
#include <string>
#include <vector>

#include "port/posix/termios_mapping.h"
#include "port/zcomm.h"

using namespace dz::serial;

namespace {

// Reads every property of a freshly built component into one table, so each mismatch names its
// property; enums and bools are widened to long long for a single EXPECT_EQ.
TEST(SerialDefaults, EveryPropertyHasItsDefaultAfterConstruction) {
    const ZComm c;
    struct Row {
        const char* property;
        long long actual;
        long long expected;
    };
    // TimeoutReadInterval defaults to 4294967295, the largest 32-bit unsigned value; the two
    // handler rows check that no callback is assigned yet.
    const std::vector<Row> rows{
        {"BaudRate", c.BaudRate(), 9600},
        {"Parity", static_cast<int>(c.Parity()), static_cast<int>(TParity::no_parity)},
        {"DataBits", static_cast<int>(c.DataBits()), static_cast<int>(TDataBits::databits8)},
        {"StopBits", static_cast<int>(c.StopBits()), static_cast<int>(TStopBits::stop1)},
        {"MaxReadLength", c.MaxReadLength(), 8192},
        {"InputQueueSize", c.InputQueueSize(), 8192},
        {"OutputQueueSize", c.OutputQueueSize(), 8192},
        {"XOnLimit", c.XOnLimit(), 150},
        {"XOffLimit", c.XOffLimit(), 150},
        {"CTSFlowCtl", c.CTSFlowCtl(), false},
        {"DSRFlowCtl", c.DSRFlowCtl(), false},
        {"EnableParity", c.EnableParity(), true},
        {"DSRSensitive", c.DSRSensitive(), false},
        {"TXResume", c.TXResume(), false},
        {"XOuputFlowCtl", c.XOuputFlowCtl(), true},
        {"XInputFlowCtl", c.XInputFlowCtl(), true},
        {"ErrorReplace", c.ErrorReplace(), false},
        {"DiscardNULL", c.DiscardNULL(), false},
        {"AbortOnError", c.AbortOnError(), true},
        {"ErrorChar", c.ErrorChar(), 126},
        {"XOnChar", c.XOnChar(), 17},
        {"XOffChar", c.XOffChar(), 19},
        {"TimeoutReadInterval", c.TimeoutReadInterval(), 4294967295LL},
        {"TimeoutReadMultiplier", c.TimeoutReadMultiplier(), 0},
        {"TimeoutReadConstant", c.TimeoutReadConstant(), 0},
        {"TimeoutWriteMultiplier", c.TimeoutWriteMultiplier(), 0},
        {"TimeoutWriteConstant", c.TimeoutWriteConstant(), 5000},
        {"State", c.State(), 2},
        {"Connected", c.Connected(), 0},
        {"OnErrorOccurred assigned", static_cast<bool>(c.OnErrorOccurred()), false},
        {"OnDataAvailable assigned", static_cast<bool>(c.OnDataAvailable()), false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected) << row.property;
    EXPECT_EQ(c.Port(), "");
    EXPECT_EQ(c.Version(), "1.0.3.VT01");
}

// Setters and getters round-trip, including the port path and an XOnChar computed as 0x11 + 1 =
// 0x12.
TEST(SerialDefaults, AssignedValuesReadBack) {
    ZComm c;
    c.setPort("/dev/ttyUSB0");
    c.setBaudRate(57600);
    c.setParity(TParity::even_parity);
    c.setStopBits(TStopBits::stop2);
    c.setXOnChar(0x11 + 1);
    c.setTimeoutWriteConstant(250);
    c.setTXResume(true);
    EXPECT_EQ(c.Port(), "/dev/ttyUSB0");
    EXPECT_EQ(c.BaudRate(), 57600u);
    EXPECT_EQ(c.Parity(), TParity::even_parity);
    EXPECT_EQ(c.StopBits(), TStopBits::stop2);
    EXPECT_EQ(c.XOnChar(), 0x12);
    EXPECT_EQ(c.TimeoutWriteConstant(), 250u);
    EXPECT_TRUE(c.TXResume());
}

// setVersion is accepted but changes nothing: an empty string, other versions and a 300-character
// string all leave the fixed version.
TEST(SerialVersion, IgnoresAssignment) {
    ZComm c;
    for (const std::string& value :
         std::vector<std::string>{"", "2.0", "1.0.3.VT02", std::string(300, 'x')}) {
        c.setVersion(value);
        // substr(0, 20) keeps the 300-character value from flooding the failure message.
        EXPECT_EQ(c.Version(), "1.0.3.VT01") << "after assigning \"" << value.substr(0, 20) << "\"";
    }
}

// Close on a never-opened component returns 1, and again on a second call.
TEST(SerialClosed, CloseConnectionReturnsOneAlsoWhenNeverOpened) {
    ZComm c;
    EXPECT_EQ(c.CloseConnection(), 1);
    EXPECT_EQ(c.CloseConnection(), 1);
    EXPECT_EQ(c.Connected(), 0);
}

// Every port call on a closed component returns 0 or an empty text and changes no state.
TEST(SerialClosed, PortCallsFailHarmlessly) {
    ZComm c;
    // Non-zero contents make any write into the buffer by a closed read detectable.
    unsigned char buffer[4] = {1, 2, 3, 4};
    EXPECT_EQ(c.ReadComm(buffer, 4), 0u);
    EXPECT_EQ(buffer[0], 1) << "a closed read must not touch the buffer";
    EXPECT_EQ(c.WriteComm(buffer, 4), 0);
    EXPECT_EQ(c.WriteCommByte(7), 0);
    EXPECT_EQ(c.PurgeCommPort(kPurgeAll), 0);
    EXPECT_EQ(c.EscapeComm(kEscSetDtr), 0);
    EXPECT_EQ(c.SetFlowCtl(1), 0);
    EXPECT_EQ(c.SetConnection(), 0);
    EXPECT_EQ(c.SetTimeouts(), 0);
    EXPECT_EQ(c.GetTimeouts(), 0);
    EXPECT_EQ(c.Text(), "");
    c.MessageCOMM();  // no handler, not connected: nothing happens
    EXPECT_EQ(c.Connected(), 0);
}

// A handler is assigned, yet neither MessageCOMM nor a kWmCommData message raises it while not
// connected.
TEST(SerialClosed, MessageCommRaisesNothingWhileNotConnected) {
    ZComm c;
    int raised = 0;
    c.setOnDataAvailable([&](ZComm&) { ++raised; });
    c.MessageCOMM();
    c.WindowMessageProc(kWmCommData);
    EXPECT_EQ(raised, 0);
}

// ---- The termios the settings turn into (what a pty cannot show: PARENB, CSIZE).

struct MappingCase {
    const char* name;
    // Input to applyLineSettings, built with line() below.
    posix::LineSettings settings;
    speed_t speed;
    // Bits the mapped c_cflag must contain; cflagClear lists bits it must not.
    tcflag_t cflagSet;    // must be set
    tcflag_t cflagClear;  // must be clear
};

void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

class SerialTermiosMapping : public ::testing::TestWithParam<MappingCase> {};

// Runs the pure mapping on a termios that starts cooked, with every framing flag set, so each flag
// the case expects clear must have been removed, not merely left unset.
TEST_P(SerialTermiosMapping, FramingAndSpeed) {
    const auto& c = GetParam();
    termios tio{};
    // Start from a cooked line with everything the mapping must take away.
    tio.c_iflag = ICRNL | IXON | IXANY | ISTRIP | BRKINT;
    tio.c_oflag = OPOST | ONLCR;
    tio.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
    // HUPCL lies outside what the mapping names, so it must survive, showing the mapping edits
    // fields rather than replacing them.
    tio.c_cflag = CS7 | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 5;
    // applyLineSettings returns false for settings it cannot express; every row here can be
    // expressed.
    ASSERT_TRUE(posix::applyLineSettings(tio, c.settings));
    EXPECT_EQ(cfgetospeed(&tio), c.speed);
    EXPECT_EQ(cfgetispeed(&tio), c.speed);
    EXPECT_EQ(tio.c_cflag & c.cflagSet, c.cflagSet);
    EXPECT_EQ(tio.c_cflag & c.cflagClear, 0u);
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(tio.c_cflag & HUPCL, static_cast<tcflag_t>(HUPCL))
        << "unnamed fields keep their values";
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_iflag & (ICRNL | IXANY | ISTRIP | BRKINT), 0u);
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);
}

// Builds LineSettings from the framing values and leaves every other field at its default; data
// bits default to 8.
posix::LineSettings line(uint32_t baud, TParity parity, TStopBits stop,
                         TDataBits bits = TDataBits::databits8) {
    posix::LineSettings s;
    s.baudRate = baud;
    s.parity = parity;
    s.stopBits = stop;
    s.dataBits = bits;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    serial, SerialTermiosMapping,
    ::testing::Values(
        MappingCase{"b9600_8N1", line(9600, TParity::no_parity, TStopBits::stop1), B9600, CS8,
                    PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS},
        MappingCase{"b19200_8E1", line(19200, TParity::even_parity, TStopBits::stop1), B19200,
                    CS8 | PARENB, PARODD | CMSPAR | CSTOPB},
        MappingCase{"b38400_8O1", line(38400, TParity::odd_parity, TStopBits::stop1), B38400,
                    CS8 | PARENB | PARODD, CMSPAR | CSTOPB},
        MappingCase{"b57600_8N2", line(57600, TParity::no_parity, TStopBits::stop2), B57600,
                    CS8 | CSTOPB, PARENB | PARODD},
        MappingCase{"b115200_8M1", line(115200, TParity::mark_parity, TStopBits::stop1), B115200,
                    CS8 | PARENB | CMSPAR | PARODD, CSTOPB},
        MappingCase{"b230400_8S1", line(230400, TParity::space_parity, TStopBits::stop1), B230400,
                    CS8 | PARENB | CMSPAR, PARODD | CSTOPB},
        MappingCase{"b1200_7E1",
                    line(1200, TParity::even_parity, TStopBits::stop1, TDataBits::databits7), B1200,
                    CS7 | PARENB, PARODD},
        MappingCase{"b4800_6N1",
                    line(4800, TParity::no_parity, TStopBits::stop1, TDataBits::databits6), B4800,
                    CS6, PARENB},
        MappingCase{"b300_5N1x5",
                    line(300, TParity::no_parity, TStopBits::stop1x5, TDataBits::databits5), B300,
                    CS5 | CSTOPB, PARENB},
        MappingCase{"b921600_8N1", line(921600, TParity::no_parity, TStopBits::stop1), B921600, CS8,
                    PARENB}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SerialTermiosMapping, RefusesWhatTheLineCannotCarry) {
    struct Refused {
        const char* why;
        posix::LineSettings settings;
    };
    // 1.5 stop bits are refused with 8 data bits, while b300_5N1x5 above accepts them with 5.
    const std::vector<Refused> cases{
        {"14400 bit/s has no termios code", line(14400, TParity::no_parity, TStopBits::stop1)},
        {"56000 bit/s has no termios code", line(56000, TParity::no_parity, TStopBits::stop1)},
        {"0 bit/s is a hang-up, not a speed", line(0, TParity::no_parity, TStopBits::stop1)},
        {"4 data bits", line(9600, TParity::no_parity, TStopBits::stop1, TDataBits::databits4)},
        {"1.5 stop bits with 8 data bits", line(9600, TParity::no_parity, TStopBits::stop1x5)},
    };
    for (const auto& c : cases) {
        termios tio{};
        EXPECT_FALSE(posix::applyLineSettings(tio, c.settings)) << c.why;
    }
}

// What a pty reads back after a request: held when it differs only where the pty sets the
// line its own way (PARENB, the size, CREAD), refused when anything else did not stick.
TEST(SerialTermiosMapping, HeldByPseudoTerminal) {
    // requested is the mapping of 38400 8O2; asPtyHoldsIt below is what a pty would report back
    // for it.
    termios requested{};
    posix::LineSettings s = line(38400, TParity::odd_parity, TStopBits::stop2);
    ASSERT_TRUE(posix::applyLineSettings(requested, s));
    termios asPtyHoldsIt = requested;
    // The pty view: CSIZE forced to CS8, PARENB cleared, CREAD set.
    asPtyHoldsIt.c_cflag = (asPtyHoldsIt.c_cflag & ~(CSIZE | PARENB)) | CS8 | CREAD;
    EXPECT_TRUE(posix::heldByPseudoTerminal(requested, asPtyHoldsIt));
    EXPECT_TRUE(posix::heldByPseudoTerminal(requested, requested));
    termios sevenBits{};
    ASSERT_TRUE(posix::applyLineSettings(
        sevenBits, line(1200, TParity::even_parity, TStopBits::stop1, TDataBits::databits7)));
    termios sevenAsPtyHoldsIt = sevenBits;
    // A 7-bit request read back as CS8 without PARENB still counts as held, so a size difference
    // alone never refuses.
    sevenAsPtyHoldsIt.c_cflag = (sevenBits.c_cflag & ~(CSIZE | PARENB)) | CS8;
    EXPECT_TRUE(posix::heldByPseudoTerminal(sevenBits, sevenAsPtyHoldsIt));

    struct Lost {
        const char* what;
        std::function<void(termios&)> change;
    };
    // Each change alters one thing outside PARENB, CSIZE and CREAD (the speed, another cflag bit,
    // an input flag, output or local mode, or a control character), and each must make the
    // read-back count as not held.
    const std::vector<Lost> cases{
        {"speed", [](termios& t) { cfsetspeed(&t, B9600); }},
        {"PARODD", [](termios& t) { t.c_cflag &= ~PARODD; }},
        {"CMSPAR", [](termios& t) { t.c_cflag |= CMSPAR; }},
        {"CSTOPB", [](termios& t) { t.c_cflag &= ~CSTOPB; }},
        {"CLOCAL", [](termios& t) { t.c_cflag &= ~CLOCAL; }},
        {"INPCK", [](termios& t) { t.c_iflag &= ~INPCK; }},
        {"IXON", [](termios& t) { t.c_iflag &= ~IXON; }},
        {"raw output", [](termios& t) { t.c_oflag |= OPOST; }},
        {"raw input", [](termios& t) { t.c_lflag |= ICANON; }},
        {"VMIN", [](termios& t) { t.c_cc[VMIN] = 1; }},
        {"VSTART", [](termios& t) { t.c_cc[VSTART] = 0x21; }},
    };
    for (const auto& c : cases) {
        // Each change starts from the held pty view, so that change alone decides the result.
        termios held = asPtyHoldsIt;
        c.change(held);
        EXPECT_FALSE(posix::heldByPseudoTerminal(requested, held)) << c.what;
    }
}

// Two passes over one termios: the second flips every flag, so applyLineSettings must clear each
// one as well as set it.
TEST(SerialTermiosMapping, FlowControlParityCheckAndFlowCharacters) {
    posix::LineSettings s;
    s.enableParity = true;
    s.ctsFlowCtl = true;
    s.xOutputFlowCtl = true;
    s.xInputFlowCtl = false;
    // xOnChar and xOffChar end up in VSTART and VSTOP.
    s.xOnChar = 0x21;
    s.xOffChar = 0x23;
    termios tio{};
    ASSERT_TRUE(posix::applyLineSettings(tio, s));
    EXPECT_TRUE(tio.c_iflag & INPCK);
    EXPECT_TRUE(tio.c_cflag & CRTSCTS);
    EXPECT_TRUE(tio.c_iflag & IXON);
    EXPECT_FALSE(tio.c_iflag & IXOFF);
    EXPECT_EQ(tio.c_cc[VSTART], 0x21);
    EXPECT_EQ(tio.c_cc[VSTOP], 0x23);

    s.enableParity = false;
    s.ctsFlowCtl = false;
    s.xOutputFlowCtl = false;
    s.xInputFlowCtl = true;
    ASSERT_TRUE(posix::applyLineSettings(tio, s));
    EXPECT_FALSE(tio.c_iflag & INPCK);
    EXPECT_FALSE(tio.c_cflag & CRTSCTS);
    EXPECT_FALSE(tio.c_iflag & IXON);
    EXPECT_TRUE(tio.c_iflag & IXOFF);
}

// lineErrorFlags compares two kernel counter snapshots and turns counters that grew into kCe
// flags; counts equal in both, even non-zero ones, give no flag.
TEST(SerialLineErrors, CounterGainsBecomeWindowsFlags) {
    serial_icounter_struct before{};
    before.frame = 3;
    before.parity = 1;
    serial_icounter_struct after = before;
    EXPECT_EQ(posix::lineErrorFlags(before, after), 0);
    after.rx = 100;  // plain traffic is no error
    EXPECT_EQ(posix::lineErrorFlags(before, after), 0);
    // frame goes from 3 to 4 and overrun from 0 to 1, giving exactly two flags.
    after.frame = 4;
    after.overrun = 1;
    EXPECT_EQ(posix::lineErrorFlags(before, after), kCeFrame | kCeOverrun);
    // parity goes from 1 to 2, and brk and buf_overrun rise from 0; buf_overrun maps to kCeRxOver.
    after.parity = 2;
    after.brk = 1;
    after.buf_overrun = 5;
    EXPECT_EQ(posix::lineErrorFlags(before, after),
              kCeFrame | kCeOverrun | kCeRxParity | kCeBreak | kCeRxOver);
}

}  // namespace
