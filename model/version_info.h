#pragma once

#include <string>

#include "model/form_main_model.h"

namespace dz::device {

// Version information from values compiled into the program. An empty value counts as
// absent, so the start-up's fallbacks (executable path, "0") take over.
VersionInfo versionInfoFrom(std::string executablePath, const std::string& productName,
                                    const std::string& productVersion);

#ifdef _WIN32
// The product name and version of an executable's version resource, in its string table
// "041004E4" (Italian, code page 1252) and no other; the path is UTF-8.
VersionInfo versionInfoFromResource(std::string executablePath);
#endif

// This program's own: on Windows read from the executable's version resource, elsewhere the
// product name and version the build compiled in.
VersionInfo programVersionInfo(std::string executablePath);

}  // namespace dz::device
