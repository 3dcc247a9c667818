/*
 * Gives the form core its Win32 side: builds the window and its controls through Impl, then shows,
 * changes or reads them by control index. A control with a window of its own is changed through
 * that window; one without is changed in its LiveControl, and its rectangle is redrawn. The
 * message loop offers messages to preTranslate first and dispatches those it refuses.
 */
#include "form_runtime/win32/win32_form.h"

#include "form_runtime/win32/wide_text.h"
#include "live_window.h"

namespace form_runtime::win32 {

namespace {

std::string localeText(LCTYPE item, const char* fallback) {
    wchar_t buffer[16] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, static_cast<int>(std::size(buffer)));
    // The length counts the terminating null: a one-character separator gives 2, an empty value 1
    // and a failure 0, so the last two take the fallback.
    return length > 1 ? toUtf8(std::wstring_view(buffer, static_cast<std::size_t>(length - 1))) : fallback;
}

}  // namespace

Win32Form::Win32Form(const WindowDescription& description, const HandlerTable& handlers)
    : FormCore(description), impl_(std::make_unique<Impl>(*this, description)) {
    // The window comes first, as the parent of the controls. The list has its full size before the
    // first control is made, because createControl fills its entry by index. Stacking comes last,
    // since it orders windows that must already exist.
    impl_->createWindow();
    impl_->controls.resize(description.controls.size());
    const PictureDecoder decoder;
    for (std::size_t i = 0; i < description.controls.size(); ++i) impl_->createControl(i, handlers, decoder);
    impl_->stackInTabOrder();
    // The focus starts on the first control in tab order that can take it.
    for (const std::size_t stop : tabStops()) {
        if (impl_->controls[stop].hwnd == nullptr) continue;
        impl_->firstFocus = impl_->controls[stop].hwnd;
        break;
    }
}

Win32Form::~Win32Form() = default;

void Win32Form::show() {
    if (impl_->window == nullptr) return;
    ShowWindow(impl_->window, SW_SHOWNORMAL);
    UpdateWindow(impl_->window);
    SetForegroundWindow(impl_->window);
    if (impl_->firstFocus != nullptr) SetFocus(impl_->firstFocus);
}

bool Win32Form::preTranslate(MSG& message) {
    HWND window = impl_->window;
    if (window == nullptr || (message.hwnd != window && !IsChild(window, message.hwnd))) return false;
    const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == WM_CHAR;
    // Swallowed here, because IsDialogMessageW would turn Return and Escape into button commands.
    // WM_CHAR carries character codes, but 13 and 27 equal the two key codes. Returning true keeps
    // the loop from dispatching the message.
    if (key && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) return true;
    return IsDialogMessageW(window, &message) != FALSE;
}

HWND Win32Form::window() const { return impl_->window; }

void Win32Form::showCaption(std::size_t index, std::string_view caption) {
    LiveControl& control = impl_->controls[index];
    // Without a window the control is painted from its stored caption, so the change shows only
    // after a redraw.
    if (control.hwnd == nullptr) {
        control.caption = toWide(caption);
        impl_->redraw(control.rect);
    } else {
        SetWindowTextW(control.hwnd, toWide(caption).c_str());
    }
}

void Win32Form::showControl(std::size_t index, bool visible) {
    LiveControl& control = impl_->controls[index];
    if (control.hwnd != nullptr) {
        // SW_SHOWNA shows the control without activating it.
        ShowWindow(control.hwnd, visible ? SW_SHOWNA : SW_HIDE);
    } else if (control.visible != visible) {
        control.visible = visible;
        impl_->redraw(control.rect);
    }
}

std::string Win32Form::readText(std::size_t index) const { return windowText(impl_->controls[index].hwnd); }

bool Win32Form::readChecked(std::size_t index) const {
    HWND option = impl_->controls[index].hwnd;
    // A control without a window reads as unchecked.
    return option != nullptr && SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Form::hideWindow() {
    if (impl_->window != nullptr) ShowWindow(impl_->window, SW_HIDE);
}

void Win32Form::report(const char* what) {
    // The core gets the report first, then an attached debugger sees the same text as a line.
    FormCore::report(what);
    OutputDebugStringW(toWide(std::string(what) + "\n").c_str());
}

NumberFormat Win32Form::numberFormat() const {
    return NumberFormat{localeText(LOCALE_SDECIMAL, "."), localeText(LOCALE_SNEGATIVESIGN, "-"),
                        localeText(LOCALE_SPOSITIVESIGN, "+")};
}

}  // namespace form_runtime::win32
