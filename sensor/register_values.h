#pragma once

#include <cstdint>
#include <map>

namespace dz::device {

// The register values of one poll; a register that did not come is absent.
using RegisterValues = std::map<uint16_t, uint16_t>;

}  // namespace dz::device
