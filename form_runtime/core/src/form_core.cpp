/*
 * Carries out the toolkit-independent part of the operations on a live window. A reference is
 * resolved to its entry in the description, the entry's kind decides whether a property applies,
 * and only then is the backend's primitive called with the same index. Clicks pass through a gate
 * that closes once the program has ended, and a handler's failure goes to report.
 */
#include "form_runtime/form_core.h"

#include <algorithm>
#include <cstdio>

namespace form_runtime {

// The description is held by reference, so it must outlive the form; its controls must also keep
// their order, because control references are positions in it.
FormCore::FormCore(const WindowDescription& description) : description_(description), names_(description) {}

FormCore::~FormCore() = default;

const ControlDescription* FormCore::describe(ControlRef control) const {
    if (control.index < 0 || control.index >= static_cast<int>(description_.controls.size())) return nullptr;
    return &description_.controls[static_cast<std::size_t>(control.index)];
}

Status FormCore::setCaption(ControlRef control, std::string_view caption) {
    const ControlDescription* described = describe(control);
    if (described == nullptr) return Status::NoSuchControl;
    if (!acceptsCaption(described->kind)) return Status::NotSupportedByKind;
    showCaption(static_cast<std::size_t>(control.index), caption);
    return Status::Ok;
}

Status FormCore::setVisible(ControlRef control, VbBool visible) {
    if (describe(control) == nullptr) return Status::NoSuchControl;
    // Any nonzero value shows the control, not just kTrue.
    showControl(static_cast<std::size_t>(control.index), visible != kFalse);
    return Status::Ok;
}

Status FormCore::getText(ControlRef control, std::string& text) {
    const ControlDescription* described = describe(control);
    if (described == nullptr) return Status::NoSuchControl;
    if (!acceptsText(described->kind)) return Status::NotSupportedByKind;
    text = readText(static_cast<std::size_t>(control.index));
    return Status::Ok;
}

Status FormCore::getValue(ControlRef control, VbBool& value) {
    const ControlDescription* described = describe(control);
    if (described == nullptr) return Status::NoSuchControl;
    if (!acceptsValue(described->kind)) return Status::NotSupportedByKind;
    value = readChecked(static_cast<std::size_t>(control.index)) ? kTrue : kFalse;
    return Status::Ok;
}

void FormCore::end() {
    // Set before the window is hidden, so that a Click arriving during hideWindow or onEnd_
    // already finds the program ended.
    ended_ = true;
    hideWindow();
    if (onEnd_) onEnd_();
}

const char* FormCore::controlKindName(ControlRef control) const {
    const ControlDescription* described = describe(control);
    return described != nullptr ? kindName(described->kind) : "unknown control";
}

void FormCore::click(const Handler& handler) {
    if (ended_ || !handler) return;
    runHandler(handler, *this, [this](const char* what) { report(what); });
}

std::vector<std::size_t> FormCore::tabStops() const {
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < description_.controls.size(); ++i) {
        const ControlDescription& control = description_.controls[i];
        if (control.tabIndex && canTakeFocus(control.kind)) stops.push_back(i);
    }
    // The loop admitted only controls with a tab index, so the dereference always has a value.
    // Three text boxes with tab indexes 2, none and 0 give the positions {2, 0}.
    std::ranges::stable_sort(stops, {}, [this](std::size_t i) { return *description_.controls[i].tabIndex; });
    return stops;
}

void FormCore::report(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::fflush(stderr);
}

}  // namespace form_runtime
