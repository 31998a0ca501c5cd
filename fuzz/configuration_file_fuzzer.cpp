// Configuration files: whatever a file holds, the parser answers with a backup or a reason,
// never a crash or an exception. A backup it takes comes back the same through the text the
// program writes, and its values can be held against every family's register table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/backup_file.h"

namespace {

using namespace dz::device;

// One firmware of each family, and the generations that differ inside the irradiance one.
constexpr uint32_t kFirmwares[] = {0x90040000, 0x90050100, 0x96000100, 0x91000100, 0x95000100,
                                   0x97000100, 0x98000100, 0x80010000, 0x80200100, 0x80120500};

void checkRoundTrip(const Backup& b) {
    std::string error;
    const auto back = parseBackup(backupJson(b), error);
    if (!back) std::abort();
    if (back->identity.serial != b.identity.serial ||
        back->identity.firmware != b.identity.firmware || back->configuration != b.configuration ||
        back->calibration != b.calibration)
        std::abort();
    // What the program writes never disagrees with itself.
    if (!back->disagreements.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto b = parseBackup(text, error);
    if (!b) {
        if (error.empty()) std::abort();  // every refusal says why
        return 0;
    }
    for (uint32_t fw : kFirmwares) {
        Features f = featuresOfFirmware(fw);
        (void)checkValues(f, b->configuration);
        f.hasStats = f.hasSLComp = f.hasWind = true;
        (void)checkValues(f, b->configuration);
        std::string why;
        (void)sameFamily(b->identity, {1, fw, f}, why);
    }
    checkRoundTrip(*b);
    return 0;
}
