#pragma once

// Reading a configuration file from a path the user named: only a regular file of at most a
// configuration file's size, checked before a byte is read, so that a device (/dev/zero, a
// serial port), a pipe or a large file is refused at once instead of filling memory.
#include <string>

namespace dz::cli {

// The file's text; false with `error` naming the path and what is wrong with it.
bool readConfigurationFile(const std::string& path, std::string& text, std::string& error);

}  // namespace dz::cli
