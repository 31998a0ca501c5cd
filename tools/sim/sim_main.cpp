// dazaderi-sim: a Modbus RTU sensor on a pseudo-terminal. See --help.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/sim/sim_bus.h"
#include "tools/sim/sim_bus_file.h"
#include "tools/sim/sim_device.h"
#include "tools/sim/sim_engine.h"
#include "tools/sim/sim_faults.h"
#include "tools/sim/sim_line.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_registry.h"
#include "tools/sim/sim_sequence.h"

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

int64_t monotonicUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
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

// "vanish S": the port goes, the pty closed and its announced name removed, and comes back
// S seconds later under the same name.
std::string vanish(const std::string& command, std::unique_ptr<PtyLine>& line,
                   PortRegistration& registration, int64_t& backAtMs) {
    const std::string seconds = command.size() > 7 ? command.substr(7) : std::string();
    const auto s = parseUnsigned(seconds, 3600);
    if (command.size() < 7 || command[6] != ' ' || !s)
        return "error: vanish needs seconds 0..3600, e.g. 'vanish 2'";
    if (!line) return "error: the port has vanished already";
    registration.remove();
    line.reset();
    backAtMs = monotonicMs() + static_cast<int64_t>(*s) * 1000;
    return "vanished for " + seconds + " s";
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
    // A reply held for a line's time is due to the microsecond; the kernel's default slack
    // would let the wait run up to 50 us longer.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);

    auto line = std::make_unique<PtyLine>();
    std::string error;
    if (!line->open(wireFor(options.device.line), error)) {
        std::cerr << "dazaderi-sim: cannot open a pseudo-terminal: " << error << "\n";
        return 1;
    }

    // Announce the port before printing its path, so whoever reads the path finds the link.
    PortRegistration registration;
    const std::string dir = portsDirectory(std::getenv("XDG_RUNTIME_DIR"), ::getuid());
    const bool onBus = options.sensors.size() > 1;
    const std::string kind = options.sequence ? std::string("sequence")
                             : onBus          ? std::string("bus")
                                              : std::string(options.device.family->name);
    const std::string linkName = "sim-" + kind + "-" + std::to_string(::getpid());
    if (!ensurePrivateDirectory(dir, error) ||
        (removeStaleLinks(dir), !registration.create(dir, linkName, line->devicePath(), error))) {
        std::cerr << "dazaderi-sim: port not announced (" << error << "); use the path\n";
    }
    // Written before the path is printed, like the link: whoever waits for the path finds it.
    if (!options.writeBus.empty()) {
        const std::string port =
            registration.linkPath().empty() ? line->devicePath() : registration.linkPath();
        if (std::string why = writeBusFile(options.writeBus, port, options.sensors); !why.empty()) {
            std::cerr << "dazaderi-sim: " << why << "\n";
            registration.remove();
            return 1;
        }
    }
    std::cout << line->devicePath() << std::endl;

    int64_t now = monotonicMs();
    Engine::Sink log;
    if (options.log) log = toStderr;
    Bus bus(
        options.sensors, options.faults,
        [&line] { return line ? line->portSettings() : std::nullopt; }, log, toStderr, now);
    std::unique_ptr<Sequence> sequence;
    if (options.sequence)
        sequence = std::make_unique<Sequence>(bus, options.sensors, options.autoUnplugMs, toStderr);
    // A few sensors are named one by one; a long bus would bury the port's path.
    constexpr size_t kSensorsNamed = 4;
    std::string who =
        std::to_string(options.sensors.size()) + " sensors (the console's 'status' lists them)";
    if (options.sensors.size() <= kSensorsNamed) {
        who.clear();
        for (const DeviceConfig& d : options.sensors) {
            who += (who.empty() ? "" : "; ") + std::string(d.family->name) + " at node " +
                   std::to_string(d.address) + ", " + wireText(wireFor(d.line));
        }
    }
    if (sequence) who = "a sequence of " + std::to_string(options.sensors.size()) +
                        " sensors, one on the line at a time, the first: " + who.substr(0, who.find(';'));
    std::cerr << "dazaderi-sim: " << who << ", on " << line->devicePath()
              << (registration.linkPath().empty() ? "" : " (" + registration.linkPath() + ")")
              << std::endl;

    bool stdinOpen = true;
    std::string pendingInput;
    bool quit = false;
    // While the port has vanished (the console's "vanish S"): when it comes back, or -1.
    int64_t backAtMs = -1;
    while (!quit) {
        const int64_t loopUs = monotonicUs();
        now = loopUs / 1000;
        if (!line && now >= backAtMs) {
            // Back under the same announced name, as a USB adapter plugged in again comes back
            // under its /dev/serial/by-id name: a new pty, so whoever held the old one sees it go.
            auto back = std::make_unique<PtyLine>();
            if (back->open(wireFor(bus.device(0).line()), error)) {
                line = std::move(back);
                registration.create(dir, linkName, line->devicePath(), error);
                std::cerr << "dazaderi-sim: port back, on " << line->devicePath() << std::endl;
            } else {
                backAtMs = now + 100;
            }
        }
        bus.advanceTo(now);
        bus.service(now);
        if (sequence) sequence->service(now);
        if (const Bytes out = bus.takeDueAt(loopUs); !out.empty() && line) line->writeAll(out, 1000);
        if (line && line->releaseStaleExclusive(now)) {
            log ? log("exclusive-use flag of a closed port released") : void();
        }

        // The wait ends at the due moment itself, to the microsecond: a reply held back for a
        // line's time goes out on time.
        const int64_t nowUs = monotonicUs();
        int64_t timeoutUs = int64_t{PtyLine::kExclCheckMs} * 1000;
        const int64_t sequenceDue = sequence ? sequence->nextDeadline() : -1;
        for (const int64_t dueUs : {bus.nextDeadlineUs(), sequenceDue < 0 ? -1 : sequenceDue * 1000})
            if (dueUs >= 0) timeoutUs = std::min(timeoutUs, std::max<int64_t>(0, dueUs - nowUs));
        if (!line) timeoutUs = std::min(timeoutUs, std::max<int64_t>(0, backAtMs * 1000 - nowUs));
        pollfd fds[3] = {{line ? line->masterFd() : -1, POLLIN, 0},
                         {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0},
                         {g_signalPipe[0], POLLIN, 0}};
        const timespec wait{static_cast<time_t>(timeoutUs / 1000000),
                            static_cast<long>(timeoutUs % 1000000) * 1000};
        if (::ppoll(fds, 3, &wait, nullptr) < 0 && errno != EINTR) break;
        if (fds[2].revents & POLLIN) break;

        if (line && (fds[0].revents & POLLIN)) {
            Bytes in;
            line->readAvailable(in);
            const int64_t receivedUs = monotonicUs();
            bus.receive(in, receivedUs / 1000, receivedUs);
        } else if (line && (fds[0].revents & (POLLHUP | POLLERR))) {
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
                std::string answer;
                if (command.rfind("vanish", 0) == 0) {
                    answer = vanish(command, line, registration, backAtMs);
                } else if (sequence) {
                    answer = sequence->command(command, monotonicMs(), quit);
                } else {
                    answer = bus.command(command, monotonicMs(), quit);
                }
                if (!answer.empty()) std::cout << answer << std::endl;
            }
        }
    }

    registration.remove();
    std::cerr << "dazaderi-sim: exit: " << bus.statusLine(monotonicMs()) << std::endl;
    return 0;
}
