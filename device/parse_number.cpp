/*
 * Both parsers give std::nullopt for every text, so each entry counts as refused.
 */
#include "device/parse_number.h"

namespace dz::device {
// TODO(scheduler helper)
std::optional<int32_t> ParseInteger(std::string_view) { return std::nullopt; }
std::optional<long double> ParseNumber(std::string_view) { return std::nullopt; }
}  // namespace dz::device
