#pragma once

#include <QString>
#include <string>

// The texts that reach the window from the models and the layers below them, in the language
// the window shows. They are English there; the translations are looked up here, under one
// context, the one model/window_text.h marks them with.
namespace dz::app {

inline constexpr char kWindowTextContext[] = "Window";

// A text as the window shows it: its translation when it has one; a text built from parts
// ("TxCount: 12", "Irrad [W/m2]") by the translation of its pattern with the same parts; any
// other text (a number, a port's name) as it is. A number is written with the shown
// language's decimal separator.
QString shownText(const std::string& text);

// Whether the shown language writes a decimal comma.
bool decimalCommaShown();

}  // namespace dz::app
