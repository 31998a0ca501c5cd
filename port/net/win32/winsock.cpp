/*
 * Starts Windows Sockets once per process and turns its error codes into the system's own words,
 * trimmed at the end.
 */
#include "port/net/win32/winsock.h"

namespace dz::serial::net::win32 {

int startWinsock() {
    // Being a local static, WSAStartup runs only on the first call, and every later call returns
    // that first result.
    static const int error = [] {
        WSADATA data{};
        return WSAStartup(MAKEWORD(2, 2), &data);
    }();
    return error;
}

std::string winsockMessage(int error) {
    char text[256] = {};
    const DWORD n =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       static_cast<DWORD>(error), 0, text, sizeof text, nullptr);
    // FormatMessageA gives 0 when the system has no text, so the message is empty and the numbered
    // fallback below is used.
    std::string message(text, n);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? "Windows Sockets error " + std::to_string(error) : message;
}

}  // namespace dz::serial::net::win32
