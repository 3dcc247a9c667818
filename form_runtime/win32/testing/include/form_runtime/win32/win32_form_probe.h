#pragma once
// What the tests look at inside a live Win32Form beyond what handlers may do: the child windows,
// what each control shows, its font and its picture. Only the tests link this.

#include <windows.h>

#include <string>
#include <string_view>

#include "form_runtime/win32/win32_form.h"

namespace form_runtime::win32 {

class Win32FormProbe {
public:
    explicit Win32FormProbe(const Win32Form& form) : form_(form) {}

    // The child window of a control; nullptr for the controls the window draws itself and for
    // unknown names.
    HWND controlWindow(std::string_view name) const;
    // What a control shows as its caption (labels included), and whether it is shown.
    std::string shownCaption(std::string_view name) const;
    bool shown(std::string_view name) const;
    // The font a control is drawn with; nullptr for image controls and unknown names.
    HFONT font(std::string_view name) const;
    // The size of an image control's picture as decoded; 0 by 0 when it holds none.
    SIZE pictureSize(std::string_view name) const;

private:
    const Win32Form& form_;
};

}  // namespace form_runtime::win32
