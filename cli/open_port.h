#pragma once

#include <memory>
#include <string>

#include "port/comm_port.h"

namespace dz::cli {

// The port component for a port name. Every command opens its port through here, so that the
// kind of port a name picks is decided in one place.
std::unique_ptr<serial::CommPort> openPortByName(const std::string& name);

}  // namespace dz::cli
