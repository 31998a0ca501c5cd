#pragma once

#include <string>

#include "device/form_main_model.h"

namespace dz::app {

// Version information from values compiled into the program. An empty value counts as
// absent, so the start-up's fallbacks (executable path, "0") take over.
device::VersionInfo versionInfoFrom(std::string executablePath, const std::string& productName,
                                    const std::string& productVersion);

// This program's own: the product name and version the build gave it.
device::VersionInfo programVersionInfo(std::string executablePath);

}  // namespace dz::app
