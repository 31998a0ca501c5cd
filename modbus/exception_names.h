#pragma once

#include <cstdint>

namespace dz::modbus {

// The name the Modbus application protocol gives an exception code ("illegal data address",
// "server device failure"); "unknown" for a code it does not name. The one table behind every
// message and monitor line that names an exception.
const char* ExceptionName(uint8_t code);

}  // namespace dz::modbus
