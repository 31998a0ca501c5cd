#pragma once

#include <QString>
#include <vector>

#include "records/link_lines.h"

namespace dz::app {

inline constexpr char kTrafficTextContext[] = "Traffic";

// A traffic line's meaning in the language the window shows: each phrase by its translation,
// its places filled with its parts, themselves shown the same way. Values (numbers, addresses,
// register names) stay as they are.
QString shownMeaning(const std::vector<device::LinkPhrase>& meaning);

}  // namespace dz::app
