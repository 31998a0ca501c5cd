#pragma once

namespace dz::device {

// The background colours that carry a state: a status meaning names one for each of its
// states, and the window's controls show it.
enum class Color { Window, ButtonFace, Yellow, Green, Red, Cyan };

}  // namespace dz::device
