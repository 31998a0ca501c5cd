// dazaderi-sim: a Modbus RTU sensor on a pseudo-terminal. See --help.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/sim_bus.h"
#include "tools/sim/sim_device.h"
#include "tools/sim/sim_engine.h"
#include "tools/sim/sim_faults.h"
#include "tools/sim/sim_line.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_registry.h"

using namespace dz::sim;

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const int saved = errno;
    const char c = 's';
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
    errno = saved;
}

int64_t monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// "12:34:56.789 " in local time.
std::string timestamp() {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    ::localtime_r(&ts.tv_sec, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03ld ", local.tm_hour, local.tm_min,
                  local.tm_sec, ts.tv_nsec / 1000000);
    return text;
}

void toStderr(const std::string& line) {
    std::cerr << timestamp() << line << std::endl;
}

void installSignals() {
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "dazaderi-sim: " << parsed.error << "\n"
                  << "Try 'dazaderi-sim --help'.\n";
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << helpText();
        return 0;
    }
    if (options.version) {
        std::cout << "dazaderi-sim " DAZADERI_VERSION "\n";
        return 0;
    }
    installSignals();

    PtyLine line;
    std::string error;
    if (!line.open(wireFor(options.device.line), error)) {
        std::cerr << "dazaderi-sim: cannot open a pseudo-terminal: " << error << "\n";
        return 1;
    }

    // Announce the port before printing its path, so whoever reads the path finds the link.
    PortRegistration registration;
    const std::string dir = portsDirectory(std::getenv("XDG_RUNTIME_DIR"), ::getuid());
    const bool onBus = options.sensors.size() > 1;
    const std::string linkName =
        "sim-" + (onBus ? std::string("bus") : std::string(options.device.family->name)) + "-" +
        std::to_string(::getpid());
    if (!ensurePrivateDirectory(dir, error) ||
        (removeStaleLinks(dir), !registration.create(dir, linkName, line.devicePath(), error))) {
        std::cerr << "dazaderi-sim: port not announced (" << error << "); use the path\n";
    }
    std::cout << line.devicePath() << std::endl;

    int64_t now = monotonicMs();
    Engine::Sink log;
    if (options.log) log = toStderr;
    Bus bus(
        options.sensors, options.faults, [&line] { return line.portSettings(); }, log, toStderr,
        now);
    std::string who;
    for (const DeviceConfig& d : options.sensors) {
        who += (who.empty() ? "" : "; ") + std::string(d.family->name) + " at node " +
               std::to_string(d.address) + ", " + wireText(wireFor(d.line));
    }
    std::cerr << "dazaderi-sim: " << who << ", on " << line.devicePath()
              << (registration.linkPath().empty() ? "" : " (" + registration.linkPath() + ")")
              << std::endl;

    bool stdinOpen = true;
    std::string pendingInput;
    bool quit = false;
    while (!quit) {
        now = monotonicMs();
        bus.advanceTo(now);
        bus.service(now);
        if (const Bytes out = bus.takeDue(now); !out.empty()) line.writeAll(out, 1000);
        if (line.releaseStaleExclusive(now)) {
            log ? log("exclusive-use flag of a closed port released") : void();
        }

        int timeout = static_cast<int>(PtyLine::kExclCheckMs);
        if (const int64_t due = bus.nextDeadline(); due >= 0)
            timeout = std::min<int>(timeout, static_cast<int>(std::max<int64_t>(0, due - now)));
        pollfd fds[3] = {{line.masterFd(), POLLIN, 0},
                         {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0},
                         {g_signalPipe[0], POLLIN, 0}};
        if (::poll(fds, 3, timeout) < 0 && errno != EINTR) break;
        if (fds[2].revents & POLLIN) break;

        if (fds[0].revents & POLLIN) {
            Bytes in;
            line.readAvailable(in);
            bus.receive(in, monotonicMs());
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            ::usleep(20000);  // nobody on the device end; do not spin
        }

        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buf[512];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) {
                stdinOpen = n < 0 && (errno == EINTR || errno == EAGAIN);
            } else {
                pendingInput.append(buf, static_cast<size_t>(n));
            }
            for (size_t eol; !quit && (eol = pendingInput.find('\n')) != std::string::npos;) {
                const std::string command = pendingInput.substr(0, eol);
                pendingInput.erase(0, eol + 1);
                const std::string answer = bus.command(command, monotonicMs(), quit);
                if (!answer.empty()) std::cout << answer << std::endl;
            }
        }
    }

    registration.remove();
    std::cerr << "dazaderi-sim: exit: " << bus.statusLine(monotonicMs()) << std::endl;
    return 0;
}
