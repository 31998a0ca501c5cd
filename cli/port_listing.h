#pragma once

#include <vector>

#include "port/port_entry.h"

namespace dz::cli {

// The system's serial ports, found as the window's port list finds them.
std::vector<device::PortEntry> systemPorts();

}  // namespace dz::cli
