#pragma once

// Who else has a serial device: the processes that hold it open, and the UUCP lock files
// (/var/lock/LCK..ttyUSB0) through which the Linux serial programs (picocom, minicom, cu, ...)
// keep out of each other's way. Only the serial component's system layer calls these.
#include <sys/types.h>

#include <optional>
#include <string>

namespace dz::serial::posix {

// A process that has a device: its id and the program name /proc gives it (empty when it
// cannot be read).
struct PortHolder {
    long pid = 0;
    std::string program;
};

// The first process other than `self` whose open files include the character device `device`.
// Devices are compared by number, so every path to the device counts (the /dev/serial/by-id
// links, a pty's /dev/pts path). A process that also holds the master end of the same
// pseudo-terminal is the far end of the line (a simulator, socat) and is not counted: it plays
// the device, it does not compete for it. Processes whose descriptors this user may not read
// are not seen.
std::optional<PortHolder> findOtherHolder(dev_t device, long self);

// The pty number of a pseudo-terminal's slave device (/dev/pts/N); -1 for any other device.
long ptyNumber(dev_t device);

// The program name of a process ("comm"); empty when it has gone or cannot be read.
std::string programName(long pid);

// The lock file name of a device: "LCK.." and the name of the device the path leads to, so
// that every link to /dev/ttyUSB0 shares LCK..ttyUSB0. Empty when the path leads nowhere.
std::string lockFileName(const std::string& devicePath);

// The outcome of trying to take a device's lock file.
struct LockClaim {
    enum class Result {
        Taken,        // the file is ours now; `path` names it
        Refused,      // a live process holds it; `holder` says which
        Unavailable,  // no lock can be taken here (no lock directory, no right to write it)
    };
    Result result = Result::Unavailable;
    std::string path;
    PortHolder holder;
};

// Takes the lock file of `devicePath` in `directory` for `self`: created exclusively, with the
// pid in the usual ASCII form (ten columns, right-aligned, newline). A lock whose process has
// gone, or that holds no pid, is stale and taken over.
LockClaim claimLockFile(const std::string& directory, const std::string& devicePath, long self);

// Removes a lock file taken by claimLockFile, if it still names `self`: a file that another
// program has put there since is left alone.
void releaseLockFile(const std::string& path, long self);

// The pid a lock file holds, in either form found in the wild: ASCII (HDB UUCP and everything
// recent) or a binary int (old UUCP). 0 when it holds none.
long parseLockPid(const std::string& content);

}  // namespace dz::serial::posix
