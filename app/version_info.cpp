/*
 * Builds the program's version information from the product name and version the build defines,
 * both empty when the build does not define them.
 */
#include "app/version_info.h"

#ifndef DAZADERI_PRODUCT_NAME
// Empty, so that versionInfoFrom leaves the field as VersionInfo sets it.
#define DAZADERI_PRODUCT_NAME ""
#endif
#ifndef DAZADERI_PRODUCT_VERSION
#define DAZADERI_PRODUCT_VERSION ""
#endif

namespace dz::app {

device::VersionInfo versionInfoFrom(std::string executablePath, const std::string& productName,
                                    const std::string& productVersion) {
    device::VersionInfo info;
    info.executablePath = std::move(executablePath);
    if (!productName.empty()) info.productName = productName;
    if (!productVersion.empty()) info.productVersion = productVersion;
    return info;
}

device::VersionInfo programVersionInfo(std::string executablePath) {
    return versionInfoFrom(std::move(executablePath), DAZADERI_PRODUCT_NAME,
                           DAZADERI_PRODUCT_VERSION);
}

}  // namespace dz::app
