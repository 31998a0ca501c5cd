#pragma once

#include <string>
#include <string_view>

namespace dz::device {

// A number as the tool writes it ("0.5", or a spinner's "1,000"), shown where the reader's
// language writes a decimal comma: "0,5", and "1000" (a "1,000" there would read as one).
// Any other text comes back as it is, so names, words and mixed texts are never touched.
// Only what is shown changes: every field keeps taking both forms (ParseNumber reads a
// decimal comma as well as a point), so the value that reaches the device is the same.
std::string withDecimalComma(std::string_view text);

}  // namespace dz::device
