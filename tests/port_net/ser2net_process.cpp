/*
 * Runs ser2net for the network port's tests, bridging a serial device to a TCP or RFC 2217
 * listener on a free loopback port. The constructor writes a YAML configuration into a fresh
 * temporary directory, forks and execs the program, then polls the kernel's TCP table until the
 * port listens; a failure at any step leaves a message in m_error and returns early. m_url is set
 * only once the port listens. stop sends SIGTERM and falls back to SIGKILL after three seconds,
 * and the destructor stops the process before removing the directory.
 */
#include "ser2net_process.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace dz::test {

namespace {

using Clock = std::chrono::steady_clock;

std::string program() {
    // /usr/sbin is not on every user's PATH.
    return std::filesystem::exists("/usr/sbin/ser2net") ? "/usr/sbin/ser2net" : "ser2net";
}

// Whether something listens on 127.0.0.1:port, read from the kernel's table rather than by
// connecting: a connection would make the server open the device.
bool listening(uint16_t port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (local == wanted && state == "0A") return true;
    }
    return false;
}

}  // namespace

// Binding to port 0 lets the kernel pick a free port; the socket is closed at once, so ser2net
// binds that port later.
uint16_t freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

Ser2netProcess::Ser2netProcess(Kind kind, const std::string& device, const std::string& line) {
    std::string dirTemplate = std::filesystem::temp_directory_path() / "dz-ser2net-XXXXXX";
    if (::mkdtemp(dirTemplate.data()) == nullptr) {
        m_error = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    m_dir = dirTemplate;
    m_port = freeLoopbackPort();
    const std::string config = m_dir + "/ser2net.yaml";
    {
        std::ofstream out(config);
        out << "%YAML 1.1\n---\n"
            << "connection: &bridge\n"
            << "  accepter: " << (kind == Kind::Rfc2217 ? "telnet(rfc2217),tcp," : "tcp,")
            << "127.0.0.1," << m_port << "\n"
            << "  connector: serialdev," << device << "," << line << ",local\n"
            << "  options:\n"
            << "    kickolduser: true\n";
    }
    const std::string bin = program();
    std::vector<std::string> args{bin, "-n", "-u", "-c", config};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child execs ser2net; if exec fails it exits with 127, which the loop below reports as
    // ended at start.
    m_pid = ::fork();
    if (m_pid == 0) {
        ::execvp(bin.c_str(), argv.data());
        ::_exit(127);
    }
    if (m_pid < 0) {
        m_error = std::string("fork: ") + std::strerror(errno);
        return;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!listening(m_port)) {
        int status = 0;
        // WNOHANG reaps a child that has already exited without blocking; status is the raw wait
        // status.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_error = bin + " ended at start (status " + std::to_string(status) + ")";
            return;
        }
        if (Clock::now() > deadline) {
            m_error = bin + " did not listen on port " + std::to_string(m_port);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_url = std::string(kind == Kind::Rfc2217 ? "rfc2217" : "tcp") +
            "://127.0.0.1:" + std::to_string(m_port);
}

void Ser2netProcess::stop() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    // waitpid returns 0 while the child still runs; after three seconds SIGKILL and a blocking
    // wait end it.
    while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Resetting the pid makes a second stop, such as the destructor's, do nothing.
    m_pid = -1;
}

Ser2netProcess::~Ser2netProcess() {
    stop();
    if (!m_dir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
}

}  // namespace dz::test
