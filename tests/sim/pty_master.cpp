/*
 * A test-side serial master over the simulator's pty. open puts the device end into raw mode at a
 * bitrate, parity and stop bits. exchange flushes old input, writes one request and gathers the
 * reply as time-stamped chunks until the line goes quiet, and transact joins those chunks with
 * joined. When ::open fails, m_fd stays -1 and exchange returns no arrivals.
 */
#include "pty_master.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "tools/sim/sim_line.h"

namespace dz::sim::test {

namespace {

// Monotonic milliseconds, so arrival stamps and deadlines are not moved by wall-clock changes.
int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PtyMaster::~PtyMaster() {
    if (m_fd >= 0) ::close(m_fd);
}

bool PtyMaster::open(const std::string& path, uint32_t baud, char parity, int stopBits) {
    // Non-blocking so a read after poll never stalls; O_NOCTTY keeps the pty from becoming the
    // test's controlling terminal.
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    return m_fd >= 0 && setLine(baud, parity, stopBits);
}

// Parity 'N' is none, 'O' is odd and any other letter is even; stopBits 2 means two and any other
// value means one. A bitrate that speedConstant maps to 0 fails before tcsetattr, leaving the port
// as it was.
bool PtyMaster::setLine(uint32_t baud, char parity, int stopBits) {
    termios t{};
    if (m_fd < 0 || ::tcgetattr(m_fd, &t) != 0) return false;
    ::cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    // Cleared first so a later setLine call does not keep the parity or stop bits of an earlier
    // one.
    t.c_cflag &= ~(PARENB | PARODD | CSTOPB);
    if (parity != 'N') t.c_cflag |= PARENB;
    if (parity == 'O') t.c_cflag |= PARODD;
    if (stopBits == 2) t.c_cflag |= CSTOPB;
    const speed_t speed = speedConstant(baud);
    return speed != 0 && ::cfsetispeed(&t, speed) == 0 && ::cfsetospeed(&t, speed) == 0 &&
           ::tcsetattr(m_fd, TCSANOW, &t) == 0;
}

std::vector<Arrival> PtyMaster::exchange(const std::vector<uint8_t>& request, int timeoutMs,
                                         int quietMs) {
    std::vector<Arrival> arrivals;
    if (m_fd < 0) return arrivals;
    ::tcflush(m_fd, TCIFLUSH);
    const int64_t start = nowMs();
    if (::write(m_fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
        return arrivals;
    }
    // The deadline starts timeoutMs after the write, and each chunk moves it to quietMs after that
    // chunk: with 400 and 40, chunks at 12 and 30 ms end reading near 70 ms.
    int64_t deadline = start + timeoutMs;
    for (int64_t now = start; now < deadline; now = nowMs()) {
        pollfd p{m_fd, POLLIN, 0};
        // A poll timeout or error just loops, and the loop ends once the clock passes the
        // deadline.
        if (::poll(&p, 1, static_cast<int>(deadline - now)) <= 0) continue;
        uint8_t buf[256];
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n <= 0) continue;
        const int64_t at = nowMs();
        arrivals.push_back({at - start, std::vector<uint8_t>(buf, buf + n)});
        deadline = at + quietMs;
    }
    return arrivals;
}

std::vector<uint8_t> PtyMaster::transact(const std::vector<uint8_t>& request, int timeoutMs,
                                         int quietMs) {
    return joined(exchange(request, timeoutMs, quietMs));
}

std::vector<uint8_t> joined(const std::vector<Arrival>& arrivals) {
    std::vector<uint8_t> all;
    for (const auto& a : arrivals) all.insert(all.end(), a.bytes.begin(), a.bytes.end());
    return all;
}

}  // namespace dz::sim::test
