#pragma once

#include <array>
#include <string_view>

#include "sensor/nv_block.h"

namespace dz::device {

// What each word of the non-volatile block means on a device family, for the service user;
// text i describes word i (register 0x9000 + i). The program never acts on these texts.
using NvDescriptionTable = std::array<std::string_view, kNvWords>;

extern const NvDescriptionTable NvDescrBasic;
extern const NvDescriptionTable NvDescrQX2;
extern const NvDescriptionTable NvDescrQX2Rev5;
extern const NvDescriptionTable NvDescrVK5;

// The table for a device, first match: QX2 rev. 5, QX2, VK5, else the basic one (a fallback:
// the calibration window opens only for QX2 and VK5 devices).
const NvDescriptionTable& NvDescriptionsFor(bool qx2Rev5, bool familyQX2, bool familyVK5);

}  // namespace dz::device
