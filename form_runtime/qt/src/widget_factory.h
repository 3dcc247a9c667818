#pragma once

#include <QFont>
#include <QWidget>

#include "form_runtime/description.h"

namespace form_runtime::qt {

// The font that stands in for a described face: the face itself where it is installed, else a
// sans-serif with Cyrillic of about the same metrics.
QFont fontFor(const Font& font);

// Creates the widget of one control as a child of parent, placed and styled as described.
QWidget* createControlWidget(const ControlDescription& control, QWidget* parent);

QRect pixelRect(const Placement& placement);

}  // namespace form_runtime::qt
