#pragma once

// The words for a port the system would not open for this user, shared by every face that
// reports it (the window's status bar, the command line), so that they can tell it from the
// other failures of an open, whose advice (another name, another program holding it) differs.
// Header only: the layers that see no more of the port than its seam use it too.
#include <string>

namespace dz::serial {

inline constexpr const char* kNoPermission = "no permission to open ";

// "no permission to open <port>: " and the way to the right: joining `group`, the group that may
// use the device, and logging in again (a running session keeps the groups it started with);
// asking for access where no group may use it.
inline std::string noPermissionText(const std::string& port, const std::string& group) {
    const std::string head = kNoPermission + port + ": ";
    if (group.empty()) return head + "ask the administrator for read and write access to it";
    // $USER stays as it is: the command is meant to be pasted into a shell.
    return head + "add yourself to the " + group + " group (sudo adduser $USER " + group +
           ") and log in again";
}

// True when `why` is a text of noPermissionText.
inline bool isNoPermission(const std::string& why) {
    return why.rfind(kNoPermission, 0) == 0;
}

}  // namespace dz::serial
