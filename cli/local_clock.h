#pragma once

#include "records/readings_csv.h"

namespace dz::cli {

// Now, in local time with the offset from UTC that holds now.
device::LocalTimestamp localNow();

}  // namespace dz::cli
