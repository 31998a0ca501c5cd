/*
 * Runs the sensor simulator as a child process for one test and hands back the pty path it prints
 * on its first output line. The constructor makes a private temporary directory, builds argv and
 * an environment whose XDG_RUNTIME_DIR points there, connects the child's stdin and stdout to
 * pipes, forks and execs, then calls readPath. Any failure fills m_error and ends the constructor
 * early, so path() stays empty. The destructor calls stop, which sends SIGTERM and falls back to
 * SIGKILL, then closes the pipe ends and removes the directory.
 */
#include "sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "tests/support/device_pace.h"

extern char** environ;

namespace dz::test {

namespace {

using Clock = std::chrono::steady_clock;
// readPath waits up to this long for the first line; stop waits up to kStopPatience before it
// kills.
constexpr auto kStartPatience = std::chrono::seconds(10);
constexpr auto kStopPatience = std::chrono::seconds(3);

// A non-empty DAZADERI_BIN wins, then the compile-time DAZADERI_SIM_PROGRAM, then the bare name.
std::string simulatorProgram() {
    if (const char* bin = std::getenv("DAZADERI_BIN"); bin != nullptr && *bin != '\0')
        return std::string(bin) + "/dazaderi-sim";
#ifdef DAZADERI_SIM_PROGRAM
    return DAZADERI_SIM_PROGRAM;
#else
    // execve does not search PATH, so a bare name is resolved against the current directory.
    return "dazaderi-sim";
#endif
}

}  // namespace

SimProcess::SimProcess(const std::vector<std::string>& options) {
    // mkdtemp replaces the trailing XXXXXX in place, which needs the writable buffer from data().
    std::string dirTemplate = (std::filesystem::temp_directory_path() / "dz-engine-sim-XXXXXX");
    if (::mkdtemp(dirTemplate.data()) == nullptr) {
        m_error = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    // Set only after mkdtemp succeeds, so the destructor removes only a directory this object
    // created.
    m_runtimeDir = dirTemplate;

    // Everything the child needs is built before the fork.
    const std::string program = simulatorProgram();
    std::vector<std::string> args{program};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // These pointers point into the strings of args, so args must stay unchanged until execve has
    // run.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The private runtime directory comes first, and any XDG_RUNTIME_DIR the parent has is
    // dropped; 16 is the length of the prefix.
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + m_runtimeDir};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int in[2], out[2];
    // O_CLOEXEC closes the original pipe descriptors at exec; the dup2 copies on 0 and 1 do not
    // carry the flag, so only those reach the simulator.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        m_error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // The child branch only calls dup2, execve and _exit. If exec fails, _exit(127) closes the
    // child's write end, and readPath then reads end of file.
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    letTheDeviceKeepItsPace(m_pid);
    ::close(in[0]);
    ::close(out[1]);
    // The parent keeps the write end of the child's stdin. While it stays open, the child never
    // reads end of file on stdin.
    m_stdin = in[1];
    m_stdout = out[0];
    if (m_pid < 0) {
        m_error = std::string("fork: ") + std::strerror(errno);
        return;
    }
    // Reached only after a successful fork.
    readPath();
}

SimProcess::~SimProcess() {
    // stop runs before the pipes close, and it reaps the child whether or not the child has
    // exited.
    stop();
    if (m_stdin >= 0) ::close(m_stdin);
    if (m_stdout >= 0) ::close(m_stdout);
    if (!m_runtimeDir.empty()) {
        // The error_code overload keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_runtimeDir, ignored);
    }
}

// Reads one byte at a time until a newline, so nothing after the first line is consumed from the
// pipe.
void SimProcess::readPath() {
    const auto deadline = Clock::now() + kStartPatience;
    std::string line;
    while (Clock::now() < deadline) {
        pollfd p{m_stdout, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A timeout or an interrupted poll loops back, and the deadline is checked again.
        if (::poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        char c;
        const ssize_t n = ::read(m_stdout, &c, 1);
        // End of file (the child has exited) or a read error stops the wait at once, without using
        // up the whole deadline.
        if (n <= 0) break;
        if (c == '\n') {
            // The newline is not stored. Any other character, such as a carriage return, stays in
            // the path.
            m_path = line;
            return;
        }
        line += c;
    }
    m_error = "the simulator printed no pty path (" + simulatorProgram() + ")";
}

void SimProcess::stop() {
    // Covers a fork that never ran or failed, and a second call after an earlier stop.
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    const auto deadline = Clock::now() + kStopPatience;
    // waitpid returns 0 while the child runs. A reaped pid or -1 ends the loop. The child is
    // checked every 5 ms for up to kStopPatience.
    while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A later call, such as the one in the destructor, returns at once.
    m_pid = -1;
}

}  // namespace dz::test
