#pragma once

// The sensor simulator as a child process: started with its options, its pty path read from
// the first line it prints, stopped with SIGTERM when the test ends. Its port link goes into a
// private runtime directory so parallel tests never meet.
#include <string>
#include <vector>

#include <sys/types.h>

namespace dz::test {

class SimProcess {
  public:
    explicit SimProcess(const std::vector<std::string>& options);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The pty the simulator serves, or empty when it did not start; `error` then says why.
    const std::string& path() const { return m_path; }
    const std::string& error() const { return m_error; }

  private:
    void readPath();
    void stop();

    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    std::string m_runtimeDir;
    std::string m_path;
    std::string m_error;
};

}  // namespace dz::test
