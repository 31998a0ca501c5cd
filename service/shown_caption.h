#pragma once

#include <QCoreApplication>
#include <string>

namespace dz::service {

// A caption of the service models in the language the window shows: they mark their texts
// under the window's context (numbers/translation_mark.h); a text without a translation (a
// device's name, a value) stays as it is.
inline QString shownCaption(const std::string& text) {
    return QCoreApplication::translate("Window", text.c_str());
}

}  // namespace dz::service
