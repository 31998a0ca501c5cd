// Ports that other programs have: a program holding the device open, the flock of another
// instance, the UUCP lock files of the Linux serial programs (live and stale), and the lock
// file the component holds itself while connected. The other programs are real processes.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "faulty_sys.h"
#include "pty_fixture.h"

using namespace dz::serial;
using namespace dz::test;

extern char** environ;

namespace {

// A port_holder process, holding what it was asked to from the constructor's return until
// end().
class Holder {
  public:
    explicit Holder(std::vector<std::string> args) {
        args.insert(args.begin(), SERIAL_PORT_HOLDER);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (::posix_spawn(&m_pid, SERIAL_PORT_HOLDER, &actions, nullptr, argv.data(), environ) !=
            0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        readLine(out[0]);
        ::close(out[0]);
    }
    ~Holder() { end(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // True once the program holds what it was asked to.
    bool ready() const { return !m_line.empty(); }
    const std::string& line() const { return m_line; }
    pid_t pid() const { return m_pid; }
    // Lets the program go and waits until it has: its pid names no process afterwards.
    void end() {
        if (m_in >= 0) ::close(m_in);
        m_in = -1;
        if (m_pid > 0) ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

  private:
    void readLine(int fd) {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        std::string line;
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char c;
            if (::read(fd, &c, 1) != 1) return;
            if (c == '\n') {
                m_line = line;
                return;
            }
            line += c;
        }
    }

    pid_t m_pid = -1;
    int m_in = -1;
    std::string m_line;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::string asciiPid(long pid) {
    char text[24];
    std::snprintf(text, sizeof text, "%10ld\n", pid);
    return text;
}

std::string binaryPid(int pid) {
    return std::string(reinterpret_cast<const char*>(&pid), sizeof pid);
}

// A pid that names no process any more.
pid_t deadPid() {
    Holder gone({"idle"});
    const pid_t pid = gone.pid();
    gone.end();
    return pid;
}

class SerialClaim : public PtyTest {
  protected:
    std::string lockPath() const {
        return posix::defaultSys().lockDirectory() + "/" + posix::lockFileName(pty.slavePath());
    }
    void writeLock(const std::string& content) const {
        std::ofstream(lockPath(), std::ios::binary) << content;
    }
    std::string inUse(const std::string& port, pid_t pid) const {
        return port + " is in use by port_holder (pid " + std::to_string(pid) + ")";
    }
    // The open is refused for `why`, and the refusal changed nothing.
    void expectRefused(const std::string& why) {
        EXPECT_EQ(comm.OpenConnection(), 0);
        EXPECT_EQ(comm.Connected(), 0);
        EXPECT_EQ(comm.LastError(), why);
    }
};

TEST(SerialClaimNames, TheLockFileIsNamedForTheDeviceAPathLeadsTo) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const std::string number = pty.slavePath().substr(pty.slavePath().rfind('/') + 1);
    EXPECT_EQ(posix::lockFileName(pty.slavePath()), "LCK.." + number);
    char dir[] = "/tmp/dz_serial_link_XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string link = std::string(dir) + "/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    ASSERT_EQ(::symlink(pty.slavePath().c_str(), link.c_str()), 0);
    EXPECT_EQ(posix::lockFileName(link), "LCK.." + number) << "a by-id link shares the lock";
    EXPECT_EQ(posix::lockFileName(std::string(dir) + "/missing"), "");
    std::filesystem::remove_all(dir);
}

TEST(SerialClaimNames, LockFilesHoldAsciiOrBinaryPids) {
    const struct {
        const char* what;
        std::string content;
        long pid;
    } cases[] = {
        {"HDB: ten columns and a newline", "      4242\n", 4242},
        {"ASCII without padding or newline", "4242", 4242},
        {"ASCII with a program name after it", "  4242 picocom\n", 4242},
        {"binary int of old UUCP", binaryPid(4242), 4242},
        {"binary int, large pid", binaryPid(4194000), 4194000},
        {"empty", "", 0},
        {"not a number", "garbage\n", 0},
        {"negative", "     -4242\n", 0},
        {"zero", "         0\n", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(posix::parseLockPid(c.content), c.pid) << c.what;
}

// ---- Programs that hold the device.

TEST_F(SerialClaim, AProgramHoldingTheDeviceIsNamedAndKeepsIt) {
    char dir[] = "/tmp/dz_serial_link_XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string link = std::string(dir) + "/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    ASSERT_EQ(::symlink(pty.slavePath().c_str(), link.c_str()), 0);
    const struct {
        const char* mode;  // how the other program holds the device
        std::string port;  // the name the component is given
    } cases[] = {
        {"open", pty.slavePath()},   // a terminal program: a plain open(), no lock of any kind
        {"flock", pty.slavePath()},  // another instance of the tool
        {"open", link},              // the same device under its by-id name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.port);
        Holder other({c.mode, pty.slavePath()});
        ASSERT_TRUE(other.ready());
        comm.setPort(c.port);
        expectRefused(inUse(c.port, other.pid()));
        EXPECT_FALSE(exists(lockPath())) << "a refused open leaves no lock file";
        other.end();
        open();
        EXPECT_EQ(comm.LastError(), "");
        comm.CloseConnection();
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SerialClaim, AHolderOutOfSightIsStillStoppedByItsFlock) {
    // Another user's processes are not ours to look into; the flock still turns us away.
    FaultySys blind;
    blind.hideOtherProcesses();
    ZComm other{blind};
    other.setPort(pty.slavePath());
    Holder holder({"flock", pty.slavePath()});
    ASSERT_TRUE(holder.ready());
    EXPECT_EQ(other.OpenConnection(), 0);
    EXPECT_EQ(other.Connected(), 0);
    EXPECT_EQ(other.LastError(), pty.slavePath() + " is in use by another program");
}

TEST_F(SerialClaim, TheFarEndOfAPtyIsTheDeviceNotAHolder) {
    // A simulator (or socat) holds both ends of its pty: it plays the device.
    Holder device({"device"});
    ASSERT_TRUE(device.ready());
    comm.setPort(device.line());
    open();
    comm.CloseConnection();
    // A program that holds only the port's end is a holder, device behind it or not.
    Holder terminal({"open", device.line()});
    ASSERT_TRUE(terminal.ready());
    expectRefused(inUse(device.line(), terminal.pid()));
}

TEST_F(SerialClaim, SecondComponentInThisProcessIsRefusedByTheLockFile) {
    open();
    ZComm second;
    second.setPort(pty.slavePath());
    EXPECT_EQ(second.OpenConnection(), 0);
    EXPECT_EQ(second.Connected(), 0);
    EXPECT_EQ(second.LastError(), pty.slavePath() + " is in use by " +
                                      posix::programName(::getpid()) + " (pid " +
                                      std::to_string(::getpid()) + ")");
    EXPECT_EQ(comm.Connected(), 1);
    EXPECT_TRUE(exists(lockPath())) << "the holder's lock file stays";
}

// ---- Lock files.

TEST_F(SerialClaim, ALockFileOfALiveProgramKeepsThePort) {
    Holder owner({"idle"});
    ASSERT_TRUE(owner.ready());
    for (const std::string& content : {asciiPid(owner.pid()), binaryPid(owner.pid())}) {
        writeLock(content);
        expectRefused(inUse(pty.slavePath(), owner.pid()));
        EXPECT_EQ(readFile(lockPath()), content) << "another program's lock is left alone";
    }
}

TEST_F(SerialClaim, AStaleLockFileIsTakenOver) {
    const pid_t dead = deadPid();
    ASSERT_NE(::kill(dead, 0), 0);
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"ASCII pid of a program that has gone", asciiPid(dead)},
        {"binary pid of a program that has gone", binaryPid(dead)},
        {"no pid at all", "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeLock(c.content);
        open();
        EXPECT_EQ(readFile(lockPath()), asciiPid(::getpid()));
        comm.CloseConnection();
        EXPECT_FALSE(exists(lockPath()));
    }
}

TEST_F(SerialClaim, OwnLockFileIsHeldWhileConnectedAndGoneOnEveryWayOut) {
    open();
    ASSERT_TRUE(exists(lockPath()));
    EXPECT_EQ(readFile(lockPath()), asciiPid(::getpid())) << "ten columns, right-aligned";
    struct stat st {};
    ASSERT_EQ(::stat(lockPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "other programs must read the pid";
    EXPECT_EQ(comm.CloseConnection(), 1);
    EXPECT_FALSE(exists(lockPath())) << "close";

    {
        ZComm scoped;
        scoped.setPort(pty.slavePath());
        ASSERT_NE(scoped.OpenConnection(), 0);
        ASSERT_TRUE(exists(lockPath()));
    }
    EXPECT_FALSE(exists(lockPath())) << "destroyed while connected";

    comm.setBaudRate(14400);  // a pty refuses this speed: the open fails after the claim
    EXPECT_EQ(comm.OpenConnection(), 0);
    EXPECT_EQ(comm.LastError(), pty.slavePath() + " does not take the line settings");
    EXPECT_FALSE(exists(lockPath())) << "failed open";

    // A lock file that another program put in place of ours is not ours to remove.
    comm.setBaudRate(9600);
    open();
    Holder owner({"idle"});
    writeLock(asciiPid(owner.pid()));
    comm.CloseConnection();
    EXPECT_EQ(readFile(lockPath()), asciiPid(owner.pid()));
    ::unlink(lockPath().c_str());
}

TEST(SerialClaimLockDirectory, WithoutAUsableLockDirectoryThePortStillOpens) {
    // No lock directory, or one the user may not write: the serial programs go on without a
    // lock file, and so does the component. (Root writes anywhere, so the cases are ones that
    // stop root as well.)
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    char dir[] = "/tmp/dz_serial_nolock_XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/a_file";
    std::ofstream(file) << "not a directory";
    for (const std::string& lockDir : {std::string(dir) + "/missing", file}) {
        posix::Sys sys;
        sys.setLockDirectory(lockDir);
        ZComm comm{sys};
        comm.setPort(pty.slavePath());
        EXPECT_NE(comm.OpenConnection(), 0) << lockDir;
        EXPECT_EQ(comm.Connected(), 1);
        EXPECT_EQ(comm.CloseConnection(), 1);
    }
    std::filesystem::remove_all(dir);
}

TEST(SerialClaimLockDirectory, TheSystemsLockDirectoryIsTheDefault) {
    posix::Sys sys;
    EXPECT_EQ(sys.lockDirectory(), "/var/lock");
    if (::access("/var/lock", W_OK) != 0) {
        std::printf("[ info     ] /var/lock is not writable here: the open goes on without\n");
        return;
    }
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const std::string lock = "/var/lock/" + posix::lockFileName(pty.slavePath());
    ZComm comm{sys};
    comm.setPort(pty.slavePath());
    ASSERT_NE(comm.OpenConnection(), 0);
    EXPECT_EQ(readFile(lock), asciiPid(::getpid()));
    comm.CloseConnection();
    EXPECT_FALSE(exists(lock));
}

}  // namespace
