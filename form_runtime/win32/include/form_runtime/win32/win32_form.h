#pragma once
// The Win32 backend of the form runtime (the 32-bit Windows build): USER32 and GDI32; the
// pictures are decoded by the form runtime's own GIF decoder and painted as 8-bit DIBs.
//
// What it implements:
//  - a fixed dialog frame with a caption and a close button, no minimise or maximise button, not
//    resizable, whose client area takes the described place and size (AdjustWindowRectEx);
//  - no taskbar entry while the caption stays a normal dialog caption: the window is owned by a
//    hidden window of its own (an owned window gets no taskbar button);
//  - labels and image controls drawn by the window itself in WM_PAINT, behind every control that
//    is a window of its own, the one created earlier in front of one created later; opaque
//    labels with word-wrapped text from the top edge, clipped to their rectangle;
//  - owner-drawn buttons in their face colour with a focus and a pressed look; an edit box with
//    its text colour and no length limit; a group box holding auto radio buttons in one group;
//  - fonts at the described face, charset, point size (96 pixels per inch) and weight;
//  - the tab order from the tab indexes, the option buttons of a frame as one stop (the selected
//    one), the focus on the first stop at opening; Enter and Escape do nothing;
//  - Click of a button runs its handler; a run-time error is reported and the window stays;
//  - the user's number format from the locale settings.
//
// Platform quirks it works around:
//  - the child windows' z-order is what the dialog manager walks for Tab, so the children are
//    stacked in tab order; only the selected option button carries WS_TABSTOP;
//  - IsDialogMessage turns Enter into IDOK and Escape into IDCANCEL: both keys are dropped first;
//  - an owner-drawn button turns the second press of a double click into BN_DOUBLECLICKED
//    without BN_CLICKED: the buttons are subclassed so that every press is a press;
//  - the parent of a group box must not clip its children (WS_CLIPCHILDREN leaves the group box
//    unpainted): the window paints the frame's area in the standard face colour itself and skips
//    only the opaque child windows;
//  - option buttons inside a frame notify the frame, not the window: the frame is subclassed to
//    pass their notifications on; WS_EX_CONTROLPARENT lets the dialog manager into the frame;
//  - the core speaks UTF-8 and Windows UTF-16: texts are converted at this backend's boundary.
//
// Handlers never see a window handle: the start-up code may, and tests look further inside
// through Win32FormProbe.

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "form_runtime/description.h"
#include "form_runtime/form_core.h"
#include "form_runtime/handlers.h"

namespace form_runtime::win32 {

class Win32Form final : public FormCore {
public:
    // Builds the window and all its controls, hidden, with every picture decoded.
    Win32Form(const WindowDescription& description, const HandlerTable& handlers);
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    // Shows the window and puts the focus on the first control in tab order that can take it.
    void show();

    // Gives the window the keyboard messages it handles before they are dispatched (Tab, the
    // arrows, Enter, Escape); true when the message was used up.
    bool preTranslate(MSG& message);

    HWND window() const;

    NumberFormat numberFormat() const override;

private:
    friend class Win32FormProbe;
    struct Impl;
    friend LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    std::unique_ptr<Impl> impl_;

    void showCaption(std::size_t index, std::string_view caption) override;
    void showControl(std::size_t index, bool visible) override;
    std::string readText(std::size_t index) const override;
    bool readChecked(std::size_t index) const override;
    void hideWindow() override;
    void report(const char* what) override;
};

}  // namespace form_runtime::win32
