/*
 * Runs the pseudo-terminal that serves as the sensor's serial port. open creates the master end,
 * makes it non-blocking, opens the device end raw at the initial settings and records the key
 * /proc/locks names it by. Traffic then flows through the master end, portSettings reads what a
 * master program set on the device end, and releaseStaleExclusive uses m_heard from readAvailable
 * and flockHeld's search for m_lockKey.
 */
#include "tools/sim/sim_line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace dz::sim {

namespace {

struct SpeedPair {
    uint32_t baud;
    speed_t speed;
};
// Only these eight bitrates map either way; anything else gives 0 from both lookups.
constexpr std::array<SpeedPair, 8> kSpeeds{{{1200, B1200},
                                             {2400, B2400},
                                             {4800, B4800},
                                             {9600, B9600},
                                             {19200, B19200},
                                             {38400, B38400},
                                             {57600, B57600},
                                             {115200, B115200}}};

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

unsigned speedConstant(uint32_t baud) {
    for (const auto& p : kSpeeds) {
        if (p.baud == baud) return p.speed;
    }
    return 0;
}

uint32_t baudOf(unsigned speed) {
    for (const auto& p : kSpeeds) {
        if (p.speed == speed) return p.baud;
    }
    return 0;
}

PtyLine::~PtyLine() {
    if (m_device >= 0) ::close(m_device);
    if (m_master >= 0) ::close(m_master);
}

bool PtyLine::open(const WireSettings& initial, std::string& error) {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) {
        error = systemError("posix_openpt");
        return false;
    }
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        error = systemError("grantpt/unlockpt");
        return false;
    }
    std::array<char, 128> name{};
    if (::ptsname_r(m_master, name.data(), name.size()) != 0) {
        error = systemError("ptsname_r");
        return false;
    }
    m_devicePath = name.data();
    const int flags = ::fcntl(m_master, F_GETFL);
    ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK);

    m_device = ::open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_device < 0) {
        error = systemError(("open " + m_devicePath).c_str());
        return false;
    }
    termios t{};
    if (::tcgetattr(m_device, &t) != 0) {
        error = systemError("tcgetattr");
        return false;
    }
    // Raw, so that no echo or line editing turns replies into requests before a master
    // program opens the port and sets its own mode.
    ::cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    // Parity and stop bits are cleared before being set from `initial`: any letter but 'N' turns
    // parity on, and 'O' also makes it odd.
    t.c_cflag &= ~(PARENB | PARODD | CSTOPB);
    if (initial.parity != 'N') t.c_cflag |= PARENB;
    if (initial.parity == 'O') t.c_cflag |= PARODD;
    if (initial.stopBits == 2) t.c_cflag |= CSTOPB;
    ::cfsetispeed(&t, speedConstant(initial.baud));
    ::cfsetospeed(&t, speedConstant(initial.baud));
    if (::tcsetattr(m_device, TCSANOW, &t) != 0) {
        error = systemError("tcsetattr");
        return false;
    }

    struct stat st{};
    if (::fstat(m_device, &st) == 0) {
        char key[64];
        // If fstat fails the key stays empty, and flockHeld then always reports a lock, so the
        // exclusive flag is never released.
        std::snprintf(key, sizeof key, "%02x:%02x:%lu", major(st.st_dev), minor(st.st_dev),
                      static_cast<unsigned long>(st.st_ino));
        m_lockKey = key;
    }
    return true;
}

std::optional<WireSettings> PtyLine::portSettings() const {
    termios t{};
    if (m_device < 0 || ::tcgetattr(m_device, &t) != 0) return std::nullopt;
    WireSettings w;
    // An unsupported speed reads back as baud 0.
    w.baud = baudOf(::cfgetospeed(&t));
    // A pty clears PARENB whatever the program set, but keeps PARODD.
    if (t.c_cflag & PARODD) {
        w.parity = 'O';
    } else if (t.c_cflag & PARENB) {
        w.parity = 'E';
    }
    w.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    return w;
}

bool PtyLine::readAvailable(Bytes& out) {
    std::array<uint8_t, 512> buf{};
    for (;;) {
        const ssize_t n = ::read(m_master, buf.data(), buf.size());
        if (n > 0) {
            out.insert(out.end(), buf.begin(), buf.begin() + n);
            m_heard = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // An empty queue, and EIO when no program holds the device end, count as no data rather
        // than a read error.
        return n == 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == EIO;
    }
}

bool PtyLine::writeAll(std::span<const uint8_t> bytes, int timeoutMs) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        pollfd p{m_master, POLLOUT, 0};
        // A timeout or poll failure returns false, possibly after part of the bytes went out.
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
    }
    return true;
}

bool PtyLine::flockHeld() const {
    std::ifstream locks("/proc/locks");
    // Without the list nothing can be proven, and a lock is assumed.
    if (!locks || m_lockKey.empty()) return true;
    std::string line;
    const std::string key = " " + m_lockKey + " ";
    while (std::getline(locks, line)) {
        // Appending a space lets the key match at the line's end; the spaces around it stop
        // 00:1a:3 from matching 00:1a:30.
        if (line.find("FLOCK") != std::string::npos && (line + " ").find(key) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool PtyLine::releaseStaleExclusive(int64_t nowMs) {
#ifdef TIOCGEXCL
    if (m_device < 0 || nowMs < m_nextExclCheckMs) return false;
    m_nextExclCheckMs = nowMs + kExclCheckMs;
    // A program that talks holds the port. Reading /proc/locks takes milliseconds on some
    // kernels, so it is left for a quiet line, where it delays no reply.
    if (std::exchange(m_heard, false)) {
        m_exclSeen = 0;
        return false;
    }
    int exclusive = 0;
    if (::ioctl(m_device, TIOCGEXCL, &exclusive) != 0 || !exclusive || flockHeld()) {
        m_exclSeen = 0;
        return false;
    }
    // At 100 ms apart, a flag first seen at t=0 is cleared at t=100 at the earliest, and only if
    // every condition held at both checks.
    if (++m_exclSeen < 2) return false;
    m_exclSeen = 0;
    return ::ioctl(m_device, TIOCNXCL) == 0;
#else
    (void)nowMs;
    return false;
#endif
}

}  // namespace dz::sim
