#pragma once

// Debian's ser2net as a child process on 127.0.0.1, bridging a free TCP port to a pty: plain
// (tcp://) or Telnet with the Com Port Control option (rfc2217://). Its configuration file
// lives in a directory of its own, removed with it.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace dz::test {

class Ser2netProcess {
  public:
    enum class Kind { Tcp, Rfc2217 };
    // `line` is ser2net's notation of the line settings it opens the device with ("19200n81").
    Ser2netProcess(Kind kind, const std::string& device, const std::string& line);
    ~Ser2netProcess();
    Ser2netProcess(const Ser2netProcess&) = delete;
    Ser2netProcess& operator=(const Ser2netProcess&) = delete;

    // Empty when it did not start; error() says why.
    const std::string& url() const { return m_url; }
    const std::string& error() const { return m_error; }
    uint16_t port() const { return m_port; }
    // Stops the server (SIGTERM, as a service stop does): its connections close.
    void stop();

  private:
    pid_t m_pid = -1;
    uint16_t m_port = 0;
    std::string m_dir;
    std::string m_url;
    std::string m_error;
};

// A TCP port on 127.0.0.1 that nothing listens on at the moment of asking.
uint16_t freeLoopbackPort();

}  // namespace dz::test
