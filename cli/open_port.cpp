#include "cli/open_port.h"

#include "port/named_port.h"

namespace dz::cli {

std::unique_ptr<serial::CommPort> openPortByName(const std::string& name) {
    // A device path or COMn is the machine's serial port; tcp:// and rfc2217:// a network
    // serial server, as in the window.
    auto port = std::make_unique<serial::NamedPort>();
    // The window's settings: no XON/XOFF, whose bytes are ordinary data in a Modbus frame.
    serial::UseToolPortSettings(port->serialPort());
    port->setPort(name);
    return port;
}

}  // namespace dz::cli
