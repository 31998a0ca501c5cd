#include "cli/open_port.h"

#include "serial/zcomm.h"

namespace dz::cli {

std::unique_ptr<serial::CommPort> openPortByName(const std::string& name) {
    auto port = std::make_unique<serial::ZComm>();
    // The window's settings: no XON/XOFF, whose bytes are ordinary data in a Modbus frame.
    serial::UseToolPortSettings(*port);
    port->setPort(name);
    return port;
}

}  // namespace dz::cli
