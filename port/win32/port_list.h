#pragma once

#include <map>
#include <string>
#include <vector>

#include "port/windows_ports.h"

namespace dz::device::win32 {

enum class RegistryRoot { LocalMachine, CurrentUser };

// The values of a registry key, read-only, in the order the registry gives them; plain strings
// with their text, every other type marked as such. Empty when the key cannot be opened.
std::vector<RegistryPortValue> readRegistryValues(RegistryRoot root, const std::string& key);

// Where Windows lists its serial ports.
inline constexpr const char* kSerialCommKey = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

// The friendly names Device Manager shows for the present ports ("USB Serial Port (COM5)"),
// by port name ("COM5"). Empty where the system offers none.
std::map<std::string, std::string> portFriendlyNames();

// This machine's serial ports: the registry's list, with the friendly names beside them.
std::vector<PortEntry> discoverPorts();

}  // namespace dz::device::win32
