#pragma once

namespace dz::service {
}  // namespace dz::service
