#pragma once

#include <map>
#include <string>
#include <vector>

#include "port/port_entry.h"

namespace dz::device {

// One value of the registry key that lists the serial ports: its data, and whether its type
// is a plain string (expandable strings and every other type are not).
struct RegistryPortValue {
    std::string data;
    bool plainString = true;
};

// The port list items the values give, in their order, neither sorted nor freed of
// duplicates: for each plain string that contains "COM" (in any case), the three characters
// from its fourth on, when they read as a decimal integer other than 0 ("COM3" gives "3",
// "COM1234" gives "123").
std::vector<std::string> portItemsFromRegistry(const std::vector<RegistryPortValue>& values);

// The name a numbered port is opened under: "COM9" below 10, "\\.\COM10" from 10 on.
std::string windowsPortName(int portNumber);

// The port list's entries for the registry's items: each opens under windowsPortName and
// shows as "COMn", with the port's friendly name beside it where `friendlyNames` (by "COMn")
// has one, less the "(COMn)" it usually ends with: "COM5 (USB Serial Port)".
std::vector<PortEntry> portEntries(const std::vector<std::string>& items,
                                   const std::map<std::string, std::string>& friendlyNames);

// The name Connect opens on Windows for the port picked from the list or typed into the box
// (`chosen`; empty when neither happened) and the last port number: a port number alone or
// "COMn" in any case becomes windowsPortName(n), since "COM10" and above only open under their
// device path; nothing chosen gives the number's name ("COM0" before any port was picked);
// anything else (a device path such as "\\.\COM10") is opened as it stands.
std::string windowsPortPath(const std::string& chosen, int portNumber);

// The name a chosen port is opened under on the system the program runs on: windowsPortPath's
// rule on Windows, the name as chosen elsewhere. Every face opens ports by this one rule.
std::string systemPortPath(const std::string& chosen, int portNumber);

}  // namespace dz::device
