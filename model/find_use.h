#pragma once

#include <string>

#include "session/finder.h"
#include "model/form_main_model.h"

namespace dz::device {

// Where the main window and the finder meet: what the window would connect to now, and a find
// put into the window's controls.

// The port Connect would open: the chosen item's path, or a path typed into the box.
std::string portToConnect(const FormMainModel& model);

// The line setting selected in the window ("SL comp" is 8N1 on the wire).
LineSetting windowLineSetting(const FormMainModel& model);

// Puts the find's port, address, bitrate, framing and reply delay into the window's controls,
// through their models, as a user would set them, so that Connect reaches the device. Nothing is
// changed while connected. A sensor set to "SL comp" gets that item where the window offers
// it, else 8N1, which is the same on the wire.
void useFind(FormMainModel& model, const Find& find, const std::string& portPath);

}  // namespace dz::device
