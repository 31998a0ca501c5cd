// A program that has a port the way other programs have one, for the serial component's tests:
//   port_holder open PATH    opens the device, as a terminal program does
//   port_holder flock PATH   opens it and takes its flock, as another instance of the tool does
//   port_holder device       plays a device: creates a pty and holds both of its ends
//   port_holder idle         holds nothing (a live process for a lock file to name)
// Once it holds what it was asked to it writes one line ("ready", or for `device` the pty's
// path) and then waits until its standard input closes. Exit status 2 on wrong use or failure.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int openPort(const char* path) {
    return ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
}

void waitForStdinToClose() {
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string mode = argv[1];
    std::string line = "ready";
    if (mode == "open" || mode == "flock") {
        if (argc != 3) return 2;
        const int fd = openPort(argv[2]);
        if (fd < 0) return 2;
        if (mode == "flock" && ::flock(fd, LOCK_EX | LOCK_NB) != 0) return 2;
    } else if (mode == "device") {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return 2;
        const char* name = ::ptsname(master);
        if (name == nullptr || openPort(name) < 0) return 2;
        line = name;
    } else if (mode != "idle") {
        return 2;
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    waitForStdinToClose();
    return 0;
}
