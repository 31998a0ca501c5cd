#include "cli/cli_session.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "cli/open_port.h"
#include "cli/port_listing.h"
#include "port/windows_ports.h"
#include "sensor/register_meanings.h"

namespace dz::cli {

using namespace dz::device;

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t steadyUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

bool standardErrorIsTerminal() {
    return ::isatty(::fileno(stderr)) != 0;
}

bool standardInputIsTerminal() {
    return ::isatty(::fileno(stdin)) != 0;
}

Session::Session(const LineSettings& line)
    : m_port(openPortByName(line.port)), m_paced(*m_port), m_line(line) {
    link().stopWhen([] { return stopRequested(); });
}

Session::~Session() {
    link().close();
}

int fail(Streams s, const Outcome& o) {
    s.err << "dazaderi-cli: " << o.message << "\n";
    return kExitDevice;
}

int usage(Streams s, const std::string& message) {
    s.err << "dazaderi-cli: " << message << "\n";
    return kExitUsage;
}
// The line settings the options name; the port is the only one there is when none is named.
bool lineFromOptions(const CommonOptions& o, Streams s, LineSettings& line, int& exitCode) {
    // On Windows "COM10" and above open only under their device path.
    line.port = o.port.empty() ? o.port : systemPortPath(o.port, 0);
    line.baud = o.baud;
    line.address = o.address;
    line.framing = 0;
    for (uint16_t i = 0; i < kPlainSerialConfigItems; ++i)
        if (framingOfIndex(i) == o.framing) line.framing = i;
    if (!line.port.empty()) return true;
    const auto ports = systemPorts();
    if (ports.size() == 1) {
        line.port = ports[0].path;
        return true;
    }
    if (ports.empty()) {
        s.err << "dazaderi-cli: no serial port found; connect the adapter, or name the port "
                 "with --port\n";
        exitCode = kExitDevice;
        return false;
    }
    s.err << "dazaderi-cli: " << ports.size() << " serial ports found; choose one with --port:\n";
    for (const auto& p : ports) s.err << "  " << p.path << "  " << p.display << "\n";
    exitCode = kExitUsage;
    return false;
}


void prepareLink(const CommonOptions& o, DeviceLink& link) {
    // Without --reply-delay, waits as for the longest a sensor can be set to, until the sensor
    // answers fast or its own delay is read.
    if (o.replyDelayMs >= 0)
        link.setReplyDelayMs(o.replyDelayMs);
    else
        link.assumeSlowReplies();
    link.setLinkDelayMs(o.linkDelayMs);
    link.setEcho(o.echo);
}

}  // namespace dz::cli
