#pragma once

// What every command that talks to a sensor shares: the port and its link on a real-time loop,
// the line the options name, and how a failure is said.
#include <cstdint>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "pace/paced_link.h"
#include "port/comm_port.h"
#include "session/device_link.h"

namespace dz::cli {

using pace::RealtimeLoop;

int64_t steadyMs();
int64_t steadyUs();

// Whether standard error, or standard input, is a terminal: progress lines and questions are
// for a person, never for a script's pipe.
bool standardErrorIsTerminal();
bool standardInputIsTerminal();

// The port, the real-time loop with the receive timer, and the link to the device. A stop
// request (a signal) ends any wait for a reply.
class Session {
  public:
    explicit Session(const device::LineSettings& line);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    device::Outcome open() { return link().open(m_line); }
    device::DeviceLink& link() { return m_paced.link(); }
    // The link's port, for whoever must use it closed (the finder's search).
    serial::CommPort& port() { return *m_port; }
    RealtimeLoop& loop() { return m_paced.loop(); }

  private:
    std::unique_ptr<serial::CommPort> m_port;
    pace::PacedLink m_paced;
    device::LineSettings m_line;
};

// Says the failure on standard error; the exit status for it.
int fail(Streams s, const device::Outcome& o);
int usage(Streams s, const std::string& message);

// The line settings the options name; the port is the only one there is when none is named.
bool lineFromOptions(const CommonOptions& o, Streams s, device::LineSettings& line,
                     int& exitCode);

// The reply delay, link delay and echo handling the options give, on an open link.
void prepareLink(const CommonOptions& o, device::DeviceLink& link);

}  // namespace dz::cli
