#pragma once

// The built dazaderi-sim (and other programs) run as child processes of a test.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dz::sim::test {

// $DAZADERI_BIN/dazaderi-sim, or empty when the variable is not set.
std::string simulatorPath();

// The number after "name=" in a status or exit line of the simulator, or -1.
int64_t statusValue(const std::string& status, const std::string& name);

// A fresh private directory under $TMPDIR (or /tmp), removed with everything in it when the
// object goes. Each test gets its own, so tests can run in parallel.
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::string& path() const { return m_path; }

  private:
    std::string m_path;
};

struct ProgramResult {
    int exitCode = -1;  // -1 when it did not end in time or ended by a signal
    std::string out;
    std::string err;
};

// Runs `argv` to its end (killing it after `timeoutMs`) and collects both output streams.
ProgramResult runProgram(const std::vector<std::string>& argv, int timeoutMs,
                         const std::vector<std::string>& extraEnv = {});

// Something to do to a running program (a signal to it, a fault on the line it talks to) once
// `ready` holds for what it has written so far; called with the program's pid.
struct Step {
    std::function<bool(const ProgramResult& sofar)> ready;
    std::function<void(pid_t)> action;
};

// runProgram, with the steps done in order as each becomes ready.
ProgramResult runProgram(const std::vector<std::string>& argv, int timeoutMs,
                         const std::vector<std::string>& extraEnv, std::vector<Step> steps);

// One running simulator with its own ports directory ($XDG_RUNTIME_DIR points to a private
// temporary directory), its standard input as the console and its outputs collected.
class SimChild {
  public:
    explicit SimChild(const std::vector<std::string>& args);
    SimChild(const SimChild&) = delete;
    SimChild& operator=(const SimChild&) = delete;
    ~SimChild();

    // True once the first line (the port path) has arrived.
    bool started() const { return !m_path.empty(); }
    const std::string& portPath() const { return m_path; }
    pid_t pid() const { return m_pid; }
    std::string portsDir() const { return m_runtime.path() + "/dazaderi/ports"; }

    // Sends a console line and returns the line it answers on standard output ("" on timeout).
    std::string command(const std::string& line, int timeoutMs = 2000);

    // Standard error so far.
    const std::string& errText();

    // Waits up to `timeoutMs` for `needle` to appear on standard error.
    bool waitForErr(const std::string& needle, int timeoutMs);

    // Sends `signal` (0: closes nothing, sends "quit" on the console) and waits for the end.
    // Returns the exit code, or -1 when it did not exit normally in time.
    int stop(int signal, int timeoutMs = 5000);

  private:
    std::string readLine(int timeoutMs);
    void drain(int timeoutMs);

    TempDir m_runtime;
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    int m_err = -1;
    std::string m_outBuf;
    std::string m_errBuf;
    std::string m_path;
    int m_exitCode = -1;
};

}  // namespace dz::sim::test
