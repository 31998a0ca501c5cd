#include "cli/port_listing.h"

#ifdef _WIN32
#include "device/win32/port_list.h"
#else
#include "app/port_discovery.h"
#endif

namespace dz::cli {

std::vector<device::PortEntry> systemPorts() {
#ifdef _WIN32
    return device::win32::discoverPorts();
#else
    return app::discoverPorts(app::systemPortRoots());
#endif
}

}  // namespace dz::cli
