#pragma once

// "View" → "Adapter": what the window does with an adapter's echo of each request, and whether
// it waits for an adapter that was pulled out to come back. Both are kept in the user's
// settings and take effect at once.
#include <functional>

class QMenu;

namespace dz::device {
class FormMainModel;
}

namespace dz::app {

// `onLanguage` runs its function now and whenever the language changes, as the window's does.
void buildAdapterMenu(QMenu* view, device::FormMainModel& model,
                      const std::function<void(std::function<void()>)>& onLanguage);

// The settings as stored, applied to the model (at start).
void applyAdapterSettings(device::FormMainModel& model);

}  // namespace dz::app
