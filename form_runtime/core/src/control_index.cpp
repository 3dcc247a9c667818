/*
 * Maps control names to their positions in the description, so that a lookup gives either that
 * position or a default reference, whose index of -1 is invalid.
 */
#include "form_runtime/control_index.h"

namespace form_runtime {

ControlIndex::ControlIndex(const WindowDescription& description) {
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        indexByName_.emplace(description.controls[i].name, static_cast<int>(i));
    }
}

ControlRef ControlIndex::find(std::string_view name) const {
    const auto found = indexByName_.find(name);
    return found == indexByName_.end() ? ControlRef{} : ControlRef{found->second};
}

}  // namespace form_runtime
