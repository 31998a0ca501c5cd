/*
 * Runs a program as a child process: its stdin is the write end of a pipe the parent keeps, and
 * its stdout and stderr go to truncated files. The child's pid and that pipe end are the shared
 * state used by send, running, wait and stop, and the destructor stops the child. The free helpers
 * read such an output file and wait for its first complete line.
 */
#include "bench/child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "bench/proc_stats.h"

extern char** environ;

namespace dz::bench {

Child::~Child() { stop(); }

bool Child::start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                  const std::string& outPath, const std::string& errPath, std::string& error) {
    int in[2];
    // O_CLOEXEC keeps the parent's pipe ends out of the exec'd program; dup2 onto 0 to 2 gives the
    // child copies without that flag.
    if (::pipe2(in, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0 || err < 0) {
        error = "cannot create " + outPath + " or " + errPath;
        for (int fd : {in[0], in[1], out, err}) {
            if (fd >= 0) ::close(fd);
        }
        return false;
    }

    // Everything the child needs is prepared before the fork: after it, only exec-safe calls.
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    for (const auto& e : extraEnv) envStrings.push_back(e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);

    m_startedNs = monotonicNs();
    const pid_t pid = ::fork();
    // execve does not search PATH, so argv[0] must be a path; if exec fails, the child exits with
    // 127.
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out);
    ::close(err);
    // The child's pipe end and file descriptors are closed in the parent either way; on a failed
    // fork the write end is closed too.
    if (pid < 0) {
        error = std::strerror(errno);
        ::close(in[1]);
        return false;
    }
    m_pid = pid;
    m_stdin = in[1];
    return true;
}

bool Child::send(const std::string& line) {
    const std::string text = line + "\n";
    size_t done = 0;
    while (m_stdin >= 0 && done < text.size()) {
        const ssize_t n = ::write(m_stdin, text.data() + done, text.size() - done);
        // A write cut short by a signal is retried; a write of zero bytes counts as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return done == text.size();
}

bool Child::running() {
    if (m_pid <= 0) return false;
    int status = 0;
    // WNOHANG returns the pid only once the child has exited, reaping it; clearing m_pid stops
    // later calls from waiting on it again.
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}

bool Child::wait(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (!running()) return true;
        sleepMs(20);
    }
    return !running();
}

void Child::stop(int graceMs) {
    // Closing stdin first gives the child end-of-file before the SIGTERM.
    if (m_stdin >= 0) {
        ::close(m_stdin);
        m_stdin = -1;
    }
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    for (int waited = 0; waited < graceMs; waited += 10) {
        if (!running()) return;
        sleepMs(10);
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string waitForFirstLine(const std::string& path, int timeoutMs) {
    // The whole file is reread every 10 ms; with a 5000 ms timeout that is up to 501 reads. A last
    // line without a newline is never returned.
    for (int waited = 0; waited <= timeoutMs; waited += 10) {
        const std::string text = readFile(path);
        if (const size_t eol = text.find('\n'); eol != std::string::npos) return text.substr(0, eol);
        sleepMs(10);
    }
    return {};
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace dz::bench
