/*
 * Looks a control up by name in the form's live records and answers from its child window where
 * there is one, otherwise from the record. A name that live() does not find gives an empty answer:
 * no window, no text, not shown, no font, a 0 by 0 picture.
 */
#include "form_runtime/win32/win32_form_probe.h"

#include "../src/live_window.h"
#include "form_runtime/win32/wide_text.h"

namespace form_runtime::win32 {

HWND Win32FormProbe::controlWindow(std::string_view name) const {
    const LiveControl* control = form_.impl_->live(name);
    return control != nullptr ? control->hwnd : nullptr;
}

std::string Win32FormProbe::shownCaption(std::string_view name) const {
    const LiveControl* control = form_.impl_->live(name);
    if (control == nullptr) return {};
    // A control with a child window is asked for its present text; one without has only the
    // caption in its record.
    return control->hwnd == nullptr ? toUtf8(control->caption) : windowText(control->hwnd);
}

bool Win32FormProbe::shown(std::string_view name) const {
    const LiveControl* control = form_.impl_->live(name);
    if (control == nullptr) return false;
    if (control->hwnd == nullptr) return control->visible;
    // This reads the control's own style bit, whereas IsWindowVisible would also answer false
    // while a parent window is hidden.
    return (GetWindowLongPtrW(control->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

HFONT Win32FormProbe::font(std::string_view name) const {
    const LiveControl* control = form_.impl_->live(name);
    return control != nullptr ? control->font : nullptr;
}

SIZE Win32FormProbe::pictureSize(std::string_view name) const {
    const LiveControl* control = form_.impl_->live(name);
    if (control == nullptr || control->picture.empty()) return SIZE{0, 0};
    return SIZE{control->picture.width(), control->picture.height()};
}

}  // namespace form_runtime::win32
