// Opening and closing on real pseudo-terminals: what the device sees, what may not be opened,
// exclusive access against this and other processes, and no leaks across many connections.
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "faulty_sys.h"
#include "pty_fixture.h"
#include "port/open_refusals.h"
#include "port/posix/termios_mapping.h"

using namespace dz::serial;
using namespace dz::test;

// Exercises the serial component ZComm against real pseudo-terminal pairs. It checks what termios
// the slave side reports after an open, which paths and permission refusals fail cleanly, and that
// exclusive access holds both inside the process and against a spawned probe process. Most tests
// use the PtyTest fixture's comm, pty and open(). The FaultySys-backed cases inject refusals from
// below, reaching error paths a plain pty never produces. Descriptor counts taken before and
// after, and counts of threads named TCommThread in /proc, show that failed opens, closes and
// destruction give everything back. environ is declared so the probe child inherits this process's
// environment.
extern char** environ;

namespace {

// ---- What the device sees after the open.

struct DeviceCase {
    // Printed by PrintTo and used by the instantiation's name generator, so it must be a valid
    // gtest name fragment (letters, digits, underscores).
    const char* name;
    // Bit rate handed to setBaudRate; speed below is the termios code the slave must then report,
    // e.g. 9600 pairs with B9600.
    uint32_t baud;
    TParity parity;
    TStopBits stop;
    speed_t speed;
    bool parOdd;  // PARODD survives on a pty; PARENB does not (the pty clears it)
    // Expected CSTOPB state, true only for the TStopBits::stop2 rows.
    bool twoStop;
};

// Lets gtest print just the case name in failure output instead of a byte dump of the struct.
void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << c.name;
}

// Value-parameterized fixture: each DeviceCase gets a fresh pty pair and component from PtyTest.
class SerialDeviceSettings : public PtyTest, public ::testing::WithParamInterface<DeviceCase> {};

// The settings are assigned before open(), so they can only reach the device through the open
// itself; the checks then read the slave's termios back.
TEST_P(SerialDeviceSettings, VisibleThroughTcgetattrAfterOpen) {
    const auto& c = GetParam();
    comm.setBaudRate(c.baud);
    comm.setParity(c.parity);
    comm.setStopBits(c.stop);
    open();
    const termios t = pty.settings();
    EXPECT_EQ(cfgetospeed(&t), c.speed);
    EXPECT_EQ(cfgetispeed(&t), c.speed);
    // PARENB is not checked because the pty clears it, so PARODD is the only parity evidence and
    // no-parity and even-parity rows look alike on the device.
    EXPECT_EQ((t.c_cflag & PARODD) != 0, c.parOdd);
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStop);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    // Raw mode: no line editing, echo or signal characters, so bytes reach the reader unchanged.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u) << "raw input";
    EXPECT_EQ(t.c_oflag & OPOST, 0u) << "raw output";
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    // VMIN and VTIME both 0 make read() return at once with whatever is waiting, possibly nothing.
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 0);
    // These three flags come from the component defaults, not from DeviceCase, so every row
    // expects them.
    EXPECT_TRUE(t.c_iflag & INPCK) << "EnableParity is on by default";
    EXPECT_TRUE(t.c_iflag & IXON) << "XOuputFlowCtl is on by default";
    EXPECT_TRUE(t.c_iflag & IXOFF) << "XInputFlowCtl is on by default";
}

// Speeds span 9600 to 460800 and cover none, even and odd parity with one and two stop bits; the
// lambda names each instance after DeviceCase::name.
INSTANTIATE_TEST_SUITE_P(serial, SerialDeviceSettings,
                         ::testing::Values(DeviceCase{"b9600_8N1", 9600, TParity::no_parity,
                                                      TStopBits::stop1, B9600, false, false},
                                           DeviceCase{"b19200_8E1", 19200, TParity::even_parity,
                                                      TStopBits::stop1, B19200, false, false},
                                           DeviceCase{"b38400_8O1", 38400, TParity::odd_parity,
                                                      TStopBits::stop1, B38400, true, false},
                                           DeviceCase{"b57600_8N2", 57600, TParity::no_parity,
                                                      TStopBits::stop2, B57600, false, true},
                                           DeviceCase{"b115200_8O2", 115200, TParity::odd_parity,
                                                      TStopBits::stop2, B115200, true, true},
                                           DeviceCase{"b460800_8N1", 460800, TParity::no_parity,
                                                      TStopBits::stop1, B460800, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using SerialOpen = PtyTest;

// Checks that open() actively clears IXON, IXOFF and INPCK when the settings turn them off, and
// that none of these settings, TXResume included, brings in CRTSCTS.
TEST_F(SerialOpen, MainWindowSettingsTurnSoftwareFlowControlOff) {
    comm.setTXResume(true);
    comm.setXOuputFlowCtl(false);
    comm.setXInputFlowCtl(false);
    comm.setEnableParity(false);
    open();
    const termios t = pty.settings();
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
    EXPECT_FALSE(t.c_iflag & INPCK);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
}

// SetConnection on an already open port pushes the changed speed and stop bits to the device
// without reopening; a nonzero return is success.
TEST_F(SerialOpen, SetConnectionReappliesSettingsToTheOpenPort) {
    open();
    comm.setBaudRate(19200);
    comm.setStopBits(TStopBits::stop2);
    EXPECT_NE(comm.SetConnection(), 0);
    const termios t = pty.settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_TRUE(t.c_cflag & CSTOPB);
}

// Two unsupported requests in turn: 14400 bit/s has no termios speed code, and 4 data bits have no
// CSIZE value, so each OpenConnection returns 0.
TEST_F(SerialOpen, SettingsTheLineCannotCarryFailTheOpenAndReleaseTheDevice) {
    const size_t fdsBefore = openDescriptors();
    comm.setBaudRate(14400);
    EXPECT_EQ(comm.OpenConnection(), 0);
    EXPECT_EQ(comm.Connected(), 0);
    comm.setBaudRate(9600);
    comm.setDataBits(TDataBits::databits4);
    EXPECT_EQ(comm.OpenConnection(), 0);
    EXPECT_EQ(comm.Connected(), 0);
    // An unchanged descriptor count shows each failed attempt closed whatever it had opened.
    EXPECT_EQ(openDescriptors(), fdsBefore);
    comm.setDataBits(TDataBits::databits8);
    open();  // the failed attempts left neither lock nor exclusive flag behind
}

// ---- Opening again at the same settings.

// A pty holds 8 data bits and no PARENB whatever it is asked. Once a first open has set the
// line up, a later one at the same settings asks for nothing else, and glibc's tcsetattr
// calls a request of which no part could be made EINVAL: the reconnect would fail although
// the line holds everything a pty can.
struct ReopenCase {
    const char* name;
    uint32_t baud;
    TParity parity;
    // Only the b1200_7N1 row uses 7 data bits, which a pty reports as 8 anyway.
    TDataBits bits;
    TStopBits stop;
    bool toolSettings;  // the window's and the finder's: no software flow control
};

// Prints only the case name in gtest output.
void PrintTo(const ReopenCase& c, std::ostream* os) {
    *os << c.name;
}

class SerialReopen : public PtyTest, public ::testing::WithParamInterface<ReopenCase> {};

// Four open, SetConnection, close rounds per case; rounds 2 to 4 meet a line that already holds
// everything a pty can of the request.
TEST_P(SerialReopen, EveryOpenAtTheSameSettingsSucceeds) {
    const auto& c = GetParam();
    // Applied before the four framing setters, so the framing values from the case are the ones in
    // force.
    if (c.toolSettings) UseToolPortSettings(comm);
    comm.setBaudRate(c.baud);
    comm.setParity(c.parity);
    comm.setDataBits(c.bits);
    comm.setStopBits(c.stop);
    for (int round = 1; round <= 4; ++round) {
        // ASSERT ends the case at the first failed round, streaming LastError to show why.
        ASSERT_NE(comm.OpenConnection(), 0) << "open " << round << ": " << comm.LastError();
        EXPECT_EQ(comm.Connected(), 1);
        EXPECT_EQ(comm.LastError(), "");
        EXPECT_NE(comm.SetConnection(), 0) << "the same settings again on the open port";
        const termios t = pty.settings();
        // speedCode's result is dereferenced, so every baud in the table must have a termios code.
        EXPECT_EQ(cfgetospeed(&t), *posix::speedCode(c.baud));
        // PARODD and CMSPAR survive on a pty, so they carry the parity evidence: odd and mark set
        // PARODD, mark and space set CMSPAR; b9600_8S1 expects CMSPAR without PARODD.
        EXPECT_EQ((t.c_cflag & PARODD) != 0,
                  c.parity == TParity::odd_parity || c.parity == TParity::mark_parity);
        EXPECT_EQ((t.c_cflag & CMSPAR) != 0,
                  c.parity == TParity::mark_parity || c.parity == TParity::space_parity);
        // Each round ends closed, so the next OpenConnection starts from a closed component on a
        // line the previous round configured.
        EXPECT_EQ(comm.CloseConnection(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    serial, SerialReopen,
    ::testing::Values(ReopenCase{"b19200_8E1", 19200, TParity::even_parity, TDataBits::databits8,
                                 TStopBits::stop1, false},
                      ReopenCase{"b38400_8O1", 38400, TParity::odd_parity, TDataBits::databits8,
                                 TStopBits::stop1, false},
                      ReopenCase{"b38400_8O1_tool", 38400, TParity::odd_parity,
                                 TDataBits::databits8, TStopBits::stop1, true},
                      ReopenCase{"b57600_8E1_tool", 57600, TParity::even_parity,
                                 TDataBits::databits8, TStopBits::stop1, true},
                      ReopenCase{"b9600_8E2", 9600, TParity::even_parity, TDataBits::databits8,
                                 TStopBits::stop2, false},
                      ReopenCase{"b9600_8M1", 9600, TParity::mark_parity, TDataBits::databits8,
                                 TStopBits::stop1, false},
                      ReopenCase{"b9600_8S1", 9600, TParity::space_parity, TDataBits::databits8,
                                 TStopBits::stop1, false},
                      ReopenCase{"b1200_7N1", 1200, TParity::no_parity, TDataBits::databits7,
                                 TStopBits::stop1, false},
                      ReopenCase{"b19200_8N1_tool", 19200, TParity::no_parity, TDataBits::databits8,
                                 TStopBits::stop1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each framing after another at one speed, as the finder tries them: a step that changes
// only PARENB is, to the pty, no change at all.
TEST_F(SerialOpen, FramingsInTurnAtOneSpeedAllOpen) {
    // With the tool settings, none, even, odd, even, none at 57600 mirrors the finder's order;
    // even to none changes only PARENB, which the pty already reports clear.
    UseToolPortSettings(comm);
    comm.setBaudRate(57600);
    for (const TParity parity : {TParity::no_parity, TParity::even_parity, TParity::odd_parity,
                                 TParity::even_parity, TParity::no_parity}) {
        comm.setParity(parity);
        // The parity enum is cast to int for the message, next to LastError.
        ASSERT_NE(comm.OpenConnection(), 0)
            << "parity " << static_cast<int>(parity) << ": " << comm.LastError();
        comm.CloseConnection();
    }
}

// The same refusal from a port that is no pty is a UART that would not run the parity.
class SerialRefusedFraming : public ::testing::Test {
  protected:
    // Every test here opens the pty slave with even parity, so each request includes PARENB, which
    // the pty drops.
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        comm.setPort(pty.slavePath());
        comm.setParity(TParity::even_parity);
    }
    // Declared before comm, so it is built before and destroyed after the component constructed
    // from it.
    FaultySys sys;
    PtyPair pty;
    ZComm comm{sys};
};

// With the pty presented as a UART, a read-back that lost PARENB is no longer excused, so only the
// first raw-making open can succeed.
TEST_F(SerialRefusedFraming, AUartThatDropsTheParityFailsTheReopen) {
    sys.takePtyForUart();
    // The first open makes the line raw, part of the request: glibc calls that done.
    comm.OpenConnection();
    comm.CloseConnection();
    // Counted after the first close, so any difference is a descriptor left by the refused reopen.
    const size_t fdsBefore = openDescriptors();
    EXPECT_EQ(comm.OpenConnection(), 0);
    EXPECT_EQ(comm.Connected(), 0);
    // The same message text as for a pty that took nothing, naming the slave path.
    EXPECT_EQ(comm.LastError(), pty.slavePath() + " does not take the line settings");
    EXPECT_EQ(openDescriptors(), fdsBefore);
}

TEST_F(SerialRefusedFraming, APtyThatTookNothingFailsTheOpen) {
    // 19200 bit/s on a fresh pty (38400): EINVAL on a pty is forgiven only when the line
    // holds the rest of the request.
    sys.refuseLineSettings();
    // Any speed other than a fresh pty's 38400 would do; 19200 ensures the read-back visibly lacks
    // part of the request.
    comm.setBaudRate(19200);
    EXPECT_EQ(comm.OpenConnection(), 0);
    EXPECT_EQ(comm.Connected(), 0);
    EXPECT_EQ(comm.LastError(), pty.slavePath() + " does not take the line settings");
}

// ---- What may not be opened.

class SerialOpenRefused : public ::testing::Test {
  protected:
    // Each test gets its own mkdtemp directory holding one regular file; TearDown removes the
    // directory and its contents.
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
        char dir[] = "/tmp/dz_serial_XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
        std::ofstream(m_dir + "/regular") << "not a serial line";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string m_dir;
};

TEST_F(SerialOpenRefused, NonSerialPathsFailAndLeaveConnectedZero) {
    // Each row fails for a different reason; /dev/null exists and is a character device, yet is no
    // terminal.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"missing path", m_dir + "/no_such_device"},
        {"regular file", m_dir + "/regular"},
        {"directory", m_dir},
        {"empty name", ""},
        {"name past PATH_MAX", "/dev/" + std::string(PATH_MAX, 'x')},
        {"name with a NUL inside", std::string("/dev/null\0tty", 13)},
        {"not a terminal (character device)", "/dev/null"},
    };
    // One count around the whole loop; each ZComm is destroyed at the end of its iteration, so
    // nothing may remain open afterwards.
    const size_t fdsBefore = openDescriptors();
    for (const auto& [what, path] : cases) {
        ZComm comm;
        comm.setPort(path);
        EXPECT_EQ(comm.OpenConnection(), 0) << what;
        EXPECT_EQ(comm.Connected(), 0) << what;
        // Closing a component whose open failed still returns 1.
        EXPECT_EQ(comm.CloseConnection(), 1) << what;
    }
    EXPECT_EQ(openDescriptors(), fdsBefore);
}

// The symlink lives in the test directory and points at the pty slave, so the open goes through a
// long name to a real terminal.
TEST_F(SerialOpenRefused, LongDevicePathsAreAccepted) {
    // /dev/serial/by-id names run to ~80 characters, far past the 19 of Windows names.
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const std::string link =
        m_dir + "/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0-with-a-long-serial-number";
    ASSERT_GT(link.size(), 80u);
    ASSERT_EQ(::symlink(pty.slavePath().c_str(), link.c_str()), 0);
    ZComm comm;
    comm.setPort(link);
    EXPECT_NE(comm.OpenConnection(), 0);
    EXPECT_EQ(comm.Connected(), 1);
}

// ---- A device this user may not open.

TEST(SerialOpenForbidden, TheRefusalSaysHowToGetTheRight) {
    // Each row pairs the errno and the group FaultySys reports with the advice expected after the
    // fixed prefix; an empty group means no group may use the device, and EPERM is answered like
    // EACCES.
    const struct {
        const char* what;
        int error;
        const char* group;
        const char* advice;
    } cases[] = {
        {"a device of the dialout group", EACCES, "dialout",
         "add yourself to the dialout group (sudo adduser $USER dialout) and log in again"},
        {"a device of another group", EACCES, "uucp",
         "add yourself to the uucp group (sudo adduser $USER uucp) and log in again"},
        {"a device no group may use", EACCES, "",
         "ask the administrator for read and write access to it"},
        {"an operation not permitted", EPERM, "dialout",
         "add yourself to the dialout group (sudo adduser $USER dialout) and log in again"},
    };
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // The lock file this port would take in the default lock directory; checked after each refusal
    // to show it was removed.
    const std::string lock =
        posix::defaultSys().lockDirectory() + "/" + posix::lockFileName(pty.slavePath());
    for (const auto& c : cases) {
        FaultySys sys;
        // The device open fails with c.error while c.group is reported as the device's group.
        sys.refuseOpens(c.error, c.group);
        ZComm comm{sys};
        comm.setPort(pty.slavePath());
        const size_t fdsBefore = openDescriptors();
        EXPECT_EQ(comm.OpenConnection(), 0) << c.what;
        EXPECT_EQ(comm.Connected(), 0) << c.what;
        EXPECT_EQ(comm.LastError(), "no permission to open " + pty.slavePath() + ": " + c.advice)
            << c.what;
        // isNoPermission must recognise every one of these messages; the two checks after the loop
        // show it rejects other refusals.
        EXPECT_TRUE(isNoPermission(comm.LastError())) << c.what;
        EXPECT_FALSE(std::filesystem::exists(lock)) << c.what << ": the lock file is given back";
        EXPECT_EQ(openDescriptors(), fdsBefore) << c.what;
    }
    // The other refusals keep their own advice.
    EXPECT_FALSE(isNoPermission(pty.slavePath() + " is in use by another program"));
    EXPECT_FALSE(isNoPermission(pty.slavePath() + ": No such file or directory"));
}

TEST_F(SerialOpenRefused, TheGroupThatMayUseADeviceIsNamedOnlyWhenItMayReadAndWrite) {
    // A file of a group other than root's, as /dev/ttyUSB0 is of dialout: the test's own group,
    // or dialout when the test runs as root (whose group grants nothing to give).
    const std::string path = m_dir + "/regular";
    // The test created the file, so it belongs to the effective group, which is the expected name
    // unless that group is root's.
    gid_t gid = ::getegid();
    if (gid == 0) {
        const group* dialout = ::getgrnam("dialout");
        if (dialout == nullptr) GTEST_SKIP() << "running as root on a system without dialout";
        gid = dialout->gr_gid;
        // A uid of -1 leaves the owner unchanged and sets only the group.
        ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), gid), 0);
    }
    const group* g = ::getgrgid(gid);
    ASSERT_NE(g, nullptr);
    const std::string name = g->gr_name;
    // The group is named only when the mode gives it both read and write: 0660 and 0666 do, 0620
    // lacks read, 0640 lacks write, 0600 gives the group nothing.
    const struct {
        mode_t mode;
        std::string group;
    } cases[] = {
        {0660, name}, {0666, name}, {0620, ""}, {0640, ""}, {0600, ""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        EXPECT_EQ(posix::defaultSys().accessGroup(path), c.group) << std::oct << c.mode;
    }
    // A path that does not exist yields no group rather than an error.
    EXPECT_EQ(posix::defaultSys().accessGroup(m_dir + "/no_such_device"), "");
}

TEST(SerialOpenForbidden, AKernelRefusalIsTranslated) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens whatever the mode says";
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // Mode 0 on the slave makes the kernel itself refuse the open, with no FaultySys involved.
    ASSERT_EQ(::chmod(pty.slavePath().c_str(), 0), 0);
    ZComm comm;
    comm.setPort(pty.slavePath());
    EXPECT_EQ(comm.OpenConnection(), 0);
    // The no-group advice is expected because mode 0 grants the group nothing.
    EXPECT_EQ(comm.LastError(), "no permission to open " + pty.slavePath() +
                                    ": ask the administrator for read and write access to it");
}

// ---- Exclusive access.

int runOpenProbe(const std::string& path) {
    const std::string& locks = posix::defaultSys().lockDirectory();
    // The probe receives the port and this process's lock directory, so both processes look for
    // the lock in one place; argv ends with nullptr as posix_spawn requires.
    const char* argv[] = {SERIAL_OPEN_PROBE, path.c_str(), locks.c_str(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, SERIAL_OPEN_PROBE, nullptr, nullptr, const_cast<char**>(argv),
                      environ) != 0) {
        // -1 covers a spawn failure, a wait error and an abnormal exit, so it never matches the 0
        // or 1 the tests expect.
        return -1;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    // The probe's exit status is its verdict: the tests expect 0 when it could open the port and 1
    // when it was refused.
    return WEXITSTATUS(status);
}

// Two components in one process: the second is refused while the first holds the port, and
// succeeds once the first closes.
TEST_F(SerialOpen, SecondComponentOnTheSamePortFails) {
    open();
    ZComm second;
    second.setPort(pty.slavePath());
    EXPECT_EQ(second.OpenConnection(), 0);
    EXPECT_EQ(second.Connected(), 0);
    EXPECT_EQ(comm.Connected(), 1) << "the holder keeps its port";
    comm.CloseConnection();
    EXPECT_NE(second.OpenConnection(), 0) << "free again once closed";
}

TEST_F(SerialOpen, AnotherProcessIsRefusedAlsoAsRoot) {
    // Running as root, TIOCEXCL alone would let the probe in; the lock must stop it.
    std::printf("[ info     ] running as %s\n", ::geteuid() == 0 ? "root" : "a normal user");
    // Run before open, so a later result of 1 can only come from this process holding the port.
    ASSERT_EQ(runOpenProbe(pty.slavePath()), 0) << "the probe opens a free port";
    open();
    EXPECT_EQ(runOpenProbe(pty.slavePath()), 1);
    comm.CloseConnection();
    EXPECT_EQ(runOpenProbe(pty.slavePath()), 0) << "close releases lock and exclusive flag";
}

// OpenConnection on an already open component returns 0 and leaves its connection alone, although
// the port name now points at another pty.
TEST_F(SerialOpen, OpeningAnOpenComponentFailsAndKeepsTheConnection) {
    open();
    PtyPair other;
    ASSERT_TRUE(other.ok());
    comm.setPort(other.slavePath());
    EXPECT_EQ(comm.OpenConnection(), 0);
    EXPECT_EQ(comm.Connected(), 1);
    // WriteComm returns 1 on success; the bytes arriving at the first pty's master show the first
    // connection is the one still in use.
    EXPECT_EQ(comm.WriteComm(reinterpret_cast<const unsigned char*>("ok"), 2), 1);
    EXPECT_EQ(pty.receive(2), (Bytes{'o', 'k'})) << "still talking to the first port";
}

// ---- Lifetime.

size_t commThreads() {
    // Counts this process's threads whose /proc name is TCommThread, the name the component's
    // event thread sets once running.
    size_t n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        // comm here is the per-thread name file, not the component.
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == "TCommThread") ++n;
    }
    return n;
}

TEST_F(SerialOpen, OneEventThreadPerConnectionEndedByClose) {
    // No event thread exists before the open, so the count that follows belongs to this
    // connection.
    EXPECT_EQ(commThreads(), 0u);
    open();
    // The thread names itself once running.
    EXPECT_TRUE(eventually([] { return commThreads() == 1; }));
    EXPECT_EQ(comm.CloseConnection(), 1);
    EXPECT_EQ(comm.Connected(), 0);
    EXPECT_TRUE(eventually([] { return commThreads() == 0; }));
}

TEST_F(SerialOpen, ManyOpenCloseCyclesLeakNoDescriptorOrThread) {
    const size_t fdsBefore = openDescriptors();
    const size_t threadsBefore = threads();
    // 200 cycles make a leak of even one descriptor or thread per cycle plain in the totals.
    for (int cycle = 0; cycle < 200; ++cycle) {
        ASSERT_NE(comm.OpenConnection(), 0) << "cycle " << cycle;
        // Cycles 0, 50, 100 and 150 have a byte waiting when they close.
        if (cycle % 50 == 0) pty.send("x");  // some cycles close with bytes pending
        ASSERT_EQ(comm.CloseConnection(), 1);
    }
    queue.drain();  // notifications still queued hold their connection's wake-up counter
    EXPECT_EQ(openDescriptors(), fdsBefore);
    // A joined thread may linger in /proc for a moment after join() returns.
    EXPECT_TRUE(eventually([&] { return threads() == threadsBefore; }))
        << threads() << " threads, " << threadsBefore << " before";
    std::printf("[ info     ] after 200 cycles: %zu fds (%zu before), %zu threads (%zu before)\n",
                openDescriptors(), fdsBefore, threads(), threadsBefore);
}

// The component leaves scope while connected; its destructor must end the event thread and release
// the descriptor without CloseConnection.
TEST(SerialLifetime, DestroyingAnOpenComponentEndsItsThread) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const size_t fdsBefore = openDescriptors();
    {
        ZComm comm;
        comm.setPort(pty.slavePath());
        ASSERT_NE(comm.OpenConnection(), 0);
        EXPECT_TRUE(eventually([] { return commThreads() == 1; }));
    }
    EXPECT_TRUE(eventually([] { return commThreads() == 0; }));
    EXPECT_EQ(openDescriptors(), fdsBefore);
}

}  // namespace
