#pragma once

#include <string>

namespace dz::device {

// A serial port the system offers: the device path Connect opens and the text the list shows.
struct PortEntry {
    std::string path;
    std::string display;
};

}  // namespace dz::device
