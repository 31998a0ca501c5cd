#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace dz::bench {

// A program the bench starts and stops. Its standard output and error go to files in the
// bench's scratch directory, where the bench reads them back; its standard input is a pipe the
// bench holds, so that a program that quits on end of input (the simulator) lives as long as
// the bench wants.
class Child {
  public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // Starts `argv` with `extraEnv` ("NAME=value") added to the bench's environment.
    // Returns false, with the reason in `error`, when the program could not be started.
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
               const std::string& outPath, const std::string& errPath, std::string& error);

    pid_t pid() const { return m_pid; }
    // Writes `line` and a newline to the program's standard input; false when it could not.
    bool send(const std::string& line);
    bool running();
    // Waits up to `timeoutMs` for the program to end by itself; true when it has.
    bool wait(int timeoutMs);
    // SIGTERM, then SIGKILL after `graceMs`; reaps the process. Safe to call twice.
    void stop(int graceMs = 2000);
    // The moment just before the exec, CLOCK_MONOTONIC ns.
    int64_t startedNs() const { return m_startedNs; }

  private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int64_t m_startedNs = 0;
};

// The whole content of a file, empty when it cannot be read.
std::string readFile(const std::string& path);

// Waits up to `timeoutMs` for a file to hold a first complete line and returns it.
std::string waitForFirstLine(const std::string& path, int timeoutMs);

void sleepMs(int ms);

}  // namespace dz::bench
