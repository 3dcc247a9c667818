/*
 * Gives control kinds their wording for messages and finds a described control by name.
 */
#include "form_runtime/description.h"

namespace form_runtime {

const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Frame: return "frame";
    case ControlKind::OptionButton: return "option button";
    case ControlKind::CommandButton: return "button";
    case ControlKind::TextBox: return "text box";
    case ControlKind::Label: return "label";
    case ControlKind::Image: return "image control";
    }
    return "control";
}

// Searches in creation order and returns the first match; the pointer leads into controls, so it
// lasts only until that vector changes.
const ControlDescription* WindowDescription::find(std::string_view controlName) const {
    for (const auto& control : controls) {
        if (control.name == controlName) return &control;
    }
    return nullptr;
}

}  // namespace form_runtime
