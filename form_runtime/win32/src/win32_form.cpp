#include "form_runtime/win32/win32_form.h"

#include "form_runtime/win32/wide_text.h"
#include "live_window.h"

namespace form_runtime::win32 {

namespace {

std::string localeText(LCTYPE item, const char* fallback) {
    wchar_t buffer[16] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, static_cast<int>(std::size(buffer)));
    return length > 1 ? toUtf8(std::wstring_view(buffer, static_cast<std::size_t>(length - 1))) : fallback;
}

}  // namespace

Win32Form::Win32Form(const WindowDescription& description, const HandlerTable& handlers)
    : impl_(std::make_unique<Impl>(*this, description)) {
    impl_->createWindow();
    impl_->controls.resize(description.controls.size());
    const PictureDecoder decoder;
    for (std::size_t i = 0; i < description.controls.size(); ++i) impl_->createControl(i, handlers, decoder);
    impl_->stackInTabOrder();
}

Win32Form::~Win32Form() = default;

void Win32Form::show() {
    if (impl_->window == nullptr) return;
    ShowWindow(impl_->window, SW_SHOWNORMAL);
    UpdateWindow(impl_->window);
    SetForegroundWindow(impl_->window);
    if (impl_->firstFocus != nullptr) SetFocus(impl_->firstFocus);
}

void Win32Form::setOnEnd(std::function<void()> onEnd) { impl_->onEnd = std::move(onEnd); }

bool Win32Form::ended() const { return impl_->ended; }

bool Win32Form::preTranslate(MSG& message) {
    HWND window = impl_->window;
    if (window == nullptr || (message.hwnd != window && !IsChild(window, message.hwnd))) return false;
    const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == WM_CHAR;
    if (key && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) return true;
    return IsDialogMessageW(window, &message) != FALSE;
}

HWND Win32Form::window() const { return impl_->window; }

HWND Win32Form::controlWindow(std::string_view name) const {
    const LiveControl* control = impl_->live(name);
    return control != nullptr ? control->hwnd : nullptr;
}

std::string Win32Form::shownCaption(std::string_view name) const {
    const LiveControl* control = impl_->live(name);
    if (control == nullptr) return {};
    if (control->hwnd == nullptr) return toUtf8(control->caption);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control->hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control->hwnd, text.data(), static_cast<int>(text.size()))));
    return toUtf8(text);
}

bool Win32Form::shown(std::string_view name) const {
    const LiveControl* control = impl_->live(name);
    if (control == nullptr) return false;
    if (control->hwnd == nullptr) return control->visible;
    return (GetWindowLongPtrW(control->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

HFONT Win32Form::font(std::string_view name) const {
    const LiveControl* control = impl_->live(name);
    return control != nullptr ? control->font : nullptr;
}

SIZE Win32Form::pictureSize(std::string_view name) const {
    const LiveControl* control = impl_->live(name);
    if (control == nullptr || control->picture.empty()) return SIZE{0, 0};
    return SIZE{control->picture.width(), control->picture.height()};
}

ControlRef Win32Form::control(std::string_view name) {
    return impl_->names.find(name);
}

Status Win32Form::setCaption(ControlRef control, std::string_view caption) {
    LiveControl* live = impl_->live(control);
    if (live == nullptr) return Status::NoSuchControl;
    switch (live->described->kind) {
    case ControlKind::Label:
        live->caption = toWide(caption);
        impl_->redraw(live->rect);
        return Status::Ok;
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
        if (live->hwnd != nullptr) SetWindowTextW(live->hwnd, toWide(caption).c_str());
        return Status::Ok;
    case ControlKind::Frame:
    case ControlKind::TextBox:
    case ControlKind::Image: return Status::NotSupportedByKind;
    }
    return Status::NotSupportedByKind;
}

Status Win32Form::setVisible(ControlRef control, VbBool visible) {
    LiveControl* live = impl_->live(control);
    if (live == nullptr) return Status::NoSuchControl;
    const bool show = visible != kFalse;
    if (live->hwnd != nullptr) {
        ShowWindow(live->hwnd, show ? SW_SHOWNA : SW_HIDE);
    } else if (live->visible != show) {
        live->visible = show;
        impl_->redraw(live->rect);
    }
    return Status::Ok;
}

Status Win32Form::getText(ControlRef control, std::string& text) {
    const LiveControl* live = impl_->live(control);
    if (live == nullptr) return Status::NoSuchControl;
    if (live->described->kind != ControlKind::TextBox) return Status::NotSupportedByKind;
    text = shownCaption(live->described->name);
    return Status::Ok;
}

Status Win32Form::getValue(ControlRef control, VbBool& value) {
    const LiveControl* live = impl_->live(control);
    if (live == nullptr) return Status::NoSuchControl;
    if (live->described->kind != ControlKind::OptionButton) return Status::NotSupportedByKind;
    value = live->hwnd != nullptr && SendMessageW(live->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? kTrue : kFalse;
    return Status::Ok;
}

void Win32Form::end() {
    impl_->ended = true;
    if (impl_->window != nullptr) ShowWindow(impl_->window, SW_HIDE);
    if (impl_->onEnd) impl_->onEnd();
}

NumberFormat Win32Form::numberFormat() const {
    return NumberFormat{localeText(LOCALE_SDECIMAL, "."), localeText(LOCALE_SNEGATIVESIGN, "-"),
                        localeText(LOCALE_SPOSITIVESIGN, "+")};
}

const char* Win32Form::controlKindName(ControlRef control) const {
    const LiveControl* live = impl_->live(control);
    return live != nullptr ? kindName(live->described->kind) : "unknown control";
}

}  // namespace form_runtime::win32
