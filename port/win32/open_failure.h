#pragma once

#include <string>

namespace dz::serial::win32 {

// What a failed CreateFile of the COM port `port` tells the user, with the next step where
// there is one: another program holds the port (Windows turns away every second open), or the
// port is not there (the adapter unplugged or its driver missing).
std::string openFailureText(const std::string& port, unsigned long error);

}  // namespace dz::serial::win32
