#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "port/port_entry.h"

namespace dz::serial {

// Where the serial ports of the system are looked for. Tests point these at a temporary tree.
struct PortRoots {
    std::string dev = "/dev";
    std::string sysClassTty = "/sys/class/tty";
    // The simulator's per-user announcement directory; empty to leave simulators out.
    std::string simulatorPorts;
    // Only a directory owned by this user is trusted: in /tmp anyone could plant links.
    uid_t owner = 0;
};

// $XDG_RUNTIME_DIR/dazaderi/ports, or /tmp/dazaderi-<uid>/ports without that variable.
std::string simulatorPortsDirectory(const char* xdgRuntimeDir, uid_t uid);

// The roots of this machine and this user.
PortRoots systemPortRoots();

// Whether ttySn has a UART behind it: a device link and a known UART type. The 8250 driver
// registers placeholders (type 0) that open but never carry a byte.
bool hasRealUart(const std::string& sysClassTty, const std::string& name);

// The serial ports in the order the list shows them: the stable /dev/serial/by-id links
// (with the device they point at), then ttyUSB, ttyACM, ttyAMA and real ttyS devices that no
// by-id link names already, each kind in natural order, then the simulators' links.
std::vector<device::PortEntry> discoverPorts(const PortRoots& roots);

// Orders names the way people count: ttyUSB2 before ttyUSB10.
bool naturalLess(const std::string& a, const std::string& b);

}  // namespace dz::serial
