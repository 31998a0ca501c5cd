#pragma once

#include <QString>
#include <vector>

#include "model/form_main_model.h"

class QWidget;

namespace dz::app {

// The text of the question "Write all" asks before it sends values that were not read from
// the sensor connected now: one line per value, with where it came from.
QString writeAllQuestionText(const std::vector<device::FormMainModel::WriteAllValue>& values);

// Asks modally (the window's timers go on); true only when the user chose to write. "Cancel"
// is the default button and Escape's.
bool askWriteAll(QWidget* parent, const std::vector<device::FormMainModel::WriteAllValue>& values);

}  // namespace dz::app
