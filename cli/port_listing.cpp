/*
 * Lists the system's serial ports, using the Windows port list on Windows and discovery under the
 * system port roots elsewhere.
 */
#include "cli/port_listing.h"

#ifdef _WIN32
#include "port/win32/port_list.h"
#else
#include "port/posix/port_discovery.h"
#endif

namespace dz::cli {

std::vector<device::PortEntry> systemPorts() {
#ifdef _WIN32
    return device::win32::discoverPorts();
#else
    return serial::discoverPorts(serial::systemPortRoots());
#endif
}

}  // namespace dz::cli
