/*
 * Starts child processes with their standard streams on pipes and collects what they write, all
 * under deadlines. spawnPiped builds the pipes and the environment. runProgram polls both output
 * pipes until both reach end of file or the deadline passes, runs each Step in turn once it holds
 * for the output so far, then reaps the child with what is left of the same deadline. SimChild
 * keeps one simulator running with a private runtime directory, takes its first output line as the
 * port path and answers console commands line by line, while drain gathers standard error
 * separately. A descriptor of -1 marks a stream already at end of file, and the destructor kills
 * any child that stop has not reaped.
 */
#include "sim_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "tests/support/device_pace.h"

extern char** environ;

namespace dz::sim::test {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll treats a negative timeout as "wait forever", which would outlast the
// deadline.
int msLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The environment of this process with `extra` ("NAME=value") replacing or adding entries.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& x : extra) {
            // The prefix keeps its '=', so "XDG_RUNTIME_DIR=/x" replaces XDG_RUNTIME_DIR but not a
            // longer name that starts the same way.
            const std::string name = x.substr(0, x.find('=') + 1);
            replaced = replaced || entry.compare(0, name.size(), name) == 0;
        }
        if (!replaced) env.push_back(entry);
    }
    // The extra entries go after the inherited ones, so each name they set appears exactly once.
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The pointers point into `strings`, which must stay alive and unresized until the spawn has used
// them; the trailing null ends the array as exec requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Starts `argv` with its three standard streams on pipes; the parent ends come back in
// `in`, `out` and `err`, non-blocking for reading.
pid_t spawnPiped(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, int& in,
                 int& out, int& err) {
    // The pipes are close-on-exec so the child inherits none of the parent's ends; dup2 onto 0, 1
    // and 2 gives the child copies without that flag.
    int pin[2], pout[2], perr[2];
    if (::pipe2(pin, O_CLOEXEC) != 0 || ::pipe2(pout, O_CLOEXEC) != 0 ||
        ::pipe2(perr, O_CLOEXEC) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pin[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pout[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, perr[1], STDERR_FILENO);
    std::vector<std::string> env = environmentWith(extraEnv);
    auto argp = pointers(argv);
    auto envp = pointers(env);
    pid_t pid = -1;
    // posix_spawnp searches PATH when argv[0] has no slash. On failure the pipe ends are still
    // handed back, so callers must check the pid.
    if (::posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) pid = -1;
    // The parent closes the child's ends so that a read here sees end of file once the child side
    // closes; `in` stays blocking for writes.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pin[0]);
    ::close(pout[1]);
    ::close(perr[1]);
    in = pin[1];
    out = pout[0];
    // Only the read ends become non-blocking, so readInto can empty a pipe until EAGAIN without
    // stalling the poll loop.
    err = perr[0];
    ::fcntl(out, F_SETFL, O_NONBLOCK);
    ::fcntl(err, F_SETFL, O_NONBLOCK);
    return pid;
}

// Appends what `fd` has now; false at end of file.
bool readInto(int fd, std::string& buffer) {
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            buffer.append(chunk, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 is end of file and gives false; any error other than EINTR counts as still
        // open.
        return n < 0;  // EAGAIN: open but empty
    }
}

// Waits for the child's end until the deadline; the exit code, or -1.
int reap(pid_t pid, Clock::time_point deadline) {
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child runs, so the loop checks the deadline every 5 ms
        // instead of blocking.
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // An end by signal gives -1, like a timeout.
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0) return -1;
        // After the deadline the child is killed and waited for without WNOHANG, so no zombie is
        // left behind.
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

// The leading space keeps "x" from matching inside "max=x". For example, " frames=12 errors=3"
// with "errors" finds the space and skips 8 characters to "3"; a name at the very start of the
// string is not found, and std::stoll throws when no digits follow.
int64_t statusValue(const std::string& status, const std::string& name) {
    const size_t at = status.find(" " + name + "=");
    if (at == std::string::npos) return -1;
    return std::stoll(status.substr(at + name.size() + 2));
}

std::string simulatorPath() {
    const char* dir = std::getenv("DAZADERI_BIN");
    return dir && *dir ? std::string(dir) + "/dazaderi-sim" : std::string();
}

// mkdtemp fills in the XXXXXX in place; if it fails m_path stays empty, which SimChild checks
// before starting anything.
TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/dz-sim-test-XXXXXX";
    if (::mkdtemp(pattern.data())) m_path = pattern;
}

// The error_code overload keeps the destructor from throwing when the removal fails.
TempDir::~TempDir() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

ProgramResult runProgram(const std::vector<std::string>& argv, int timeoutMs,
                         const std::vector<std::string>& extraEnv) {
    return runProgram(argv, timeoutMs, extraEnv, {});
}

ProgramResult runProgram(const std::vector<std::string>& argv, int timeoutMs,
                         const std::vector<std::string>& extraEnv, std::vector<Step> steps) {
    ProgramResult result;
    size_t step = 0;
    int in = -1, out = -1, err = -1;
    // Standard input is closed at once, so a program that reads it sees end of file.
    const pid_t pid = spawnPiped(argv, extraEnv, in, out, err);
    ::close(in);
    if (pid < 0) {
        // argv must not be empty.
        result.err = "cannot start " + argv[0];
        return result;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool outOpen = true, errOpen = true;
    while ((outOpen || errOpen) && msLeft(deadline) > 0) {
        // poll ignores negative descriptors, so a stream already at end of file stays in the array
        // without being watched.
        pollfd fds[2] = {{outOpen ? out : -1, POLLIN, 0}, {errOpen ? err : -1, POLLIN, 0}};
        // Steps may wait on something besides the output: look again soon while any is left.
        ::poll(fds, 2, step < steps.size() ? std::min(msLeft(deadline), 10) : msLeft(deadline));
        // Any revents, POLLHUP included, leads to a read. After the reads, every ready step runs
        // in order against the output so far, and a step that is not ready holds back all the
        // later ones.
        if (outOpen && fds[0].revents) outOpen = readInto(out, result.out);
        if (errOpen && fds[1].revents) errOpen = readInto(err, result.err);
        while (step < steps.size() && steps[step].ready(result)) steps[step++].action(pid);
    }
    // The same deadline applies here: if the output loop used it all up, reap kills the child at
    // once.
    result.exitCode = reap(pid, deadline);
    ::close(out);
    ::close(err);
    return result;
}

SimChild::SimChild(const std::vector<std::string>& args) {
    std::vector<std::string> argv{simulatorPath()};
    // Without a binary or a temporary directory nothing starts; m_pid stays -1 and started() is
    // false.
    if (argv[0].empty() || m_runtime.path().empty()) return;
    argv.insert(argv.end(), args.begin(), args.end());
    m_pid = spawnPiped(argv, {"XDG_RUNTIME_DIR=" + m_runtime.path()}, m_in, m_out, m_err);
    dz::test::letTheDeviceKeepItsPace(m_pid);
    // The first line gets 5 s; an empty result leaves started() false.
    if (m_pid > 0) m_path = readLine(5000);
}

// stop sets m_pid to -1, so only a child that has not been stopped is killed here.
SimChild::~SimChild() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    for (int fd : {m_in, m_out, m_err}) {
        if (fd >= 0) ::close(fd);
    }
}

// Complete lines already buffered are returned first, one per call and without their '\n'. A
// partial line stays buffered, and timeout or end of file gives "".
std::string SimChild::readLine(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (const size_t eol = m_outBuf.find('\n'); eol != std::string::npos) {
            std::string line = m_outBuf.substr(0, eol);
            m_outBuf.erase(0, eol + 1);
            return line;
        }
        // A negative m_out means end of file was seen, so no more lines can come.
        if (m_out < 0 || msLeft(deadline) == 0) return {};
        pollfd p{m_out, POLLIN, 0};
        if (::poll(&p, 1, msLeft(deadline)) > 0 && !readInto(m_out, m_outBuf)) {
            ::close(m_out);
            m_out = -1;
        }
    }
}

// The answer is simply the next line on standard output, so an unread earlier line would be taken
// as the reply.
std::string SimChild::command(const std::string& line, int timeoutMs) {
    const std::string text = line + "\n";
    if (m_in < 0 || ::write(m_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        return {};
    }
    return readLine(timeoutMs);
}

// One poll and one round of reads at most; callers loop when they need more.
void SimChild::drain(int timeoutMs) {
    if (m_err < 0) return;
    pollfd p{m_err, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) > 0 && !readInto(m_err, m_errBuf)) {
        ::close(m_err);
        m_err = -1;
    }
}

// A zero timeout only picks up what is already in the pipe.
const std::string& SimChild::errText() {
    drain(0);
    return m_errBuf;
}

// The buffer is checked before every wait, so text already collected counts at once.
bool SimChild::waitForErr(const std::string& needle, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_errBuf.find(needle) == std::string::npos) {
        if (m_err < 0 || msLeft(deadline) == 0) return false;
        drain(msLeft(deadline));
    }
    return true;
}

int SimChild::stop(int signal, int timeoutMs) {
    // A second stop returns the cached exit code without signalling again.
    if (m_pid <= 0) return m_exitCode;
    if (signal == 0) {
        command("quit", timeoutMs);
    } else {
        ::kill(m_pid, signal);
    }
    // The deadline starts after the "quit" exchange, so with signal 0 the whole call can take up
    // to twice timeoutMs.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    m_exitCode = reap(m_pid, deadline);
    // Clearing the pid keeps the destructor from killing a reaped process; standard error is then
    // drained until end of file or the deadline, so errText holds the final output.
    m_pid = -1;
    while (m_err >= 0 && msLeft(deadline) > 0) drain(msLeft(deadline));
    return m_exitCode;
}

}  // namespace dz::sim::test
