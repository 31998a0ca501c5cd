#include "port/win32/open_failure.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace dz::serial::win32 {

namespace {

// The system's own words for an error, without the line break it ends them with.
std::string systemMessage(unsigned long error) {
    char text[256] = {};
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, text, sizeof text, nullptr);
    std::string message(text, n);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : message;
}

}  // namespace

std::string openFailureText(const std::string& port, unsigned long error) {
    switch (error) {
        // Windows names no holder: the user knows best which program has the port.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return port + " is in use by another program: close it and connect again";
        // A USB adapter's port exists only while it is plugged in and its driver is installed.
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return port +
                   ": no such port: plug in the adapter, and install its driver if Device Manager "
                   "shows no COM port for it";
        default:
            return port + ": " + systemMessage(error);
    }
}

}  // namespace dz::serial::win32
