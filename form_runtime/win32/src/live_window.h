#pragma once
// The inside of a Win32Form: what the live window holds for each control, and the steps that
// build the window (window_building.cpp) and answer its messages (window_messages.cpp).

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "form_runtime/win32/win32_form.h"
#include "picture.h"

namespace form_runtime::win32 {

// Control identifiers start clear of IDOK and IDCANCEL.
inline constexpr int kFirstControlId = 100;

// One control as the live window holds it.
struct LiveControl {
    const ControlDescription* described = nullptr;
    HWND hwnd = nullptr;    // the controls that are windows of their own
    std::wstring caption;   // what a label drawn by the window shows
    bool visible = true;    // of the controls drawn by the window
    RECT rect{};            // of the controls drawn by the window, in the window's client area
    HFONT font = nullptr;
    Picture picture;
    Handler handler;
};

struct Win32Form::Impl {
    Win32Form& form;
    const WindowDescription& description;
    std::vector<LiveControl> controls;  // by the index of the control in the description
    std::map<std::tuple<std::string, int, int, bool>, HFONT> fonts;
    HWND owner = nullptr;
    HWND window = nullptr;
    HWND firstFocus = nullptr;
    HWND lastFocus = nullptr;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;

    Impl(Win32Form& f, const WindowDescription& d) : form(f), description(d) {}
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    LiveControl* live(ControlRef control) {
        if (control.index < 0 || control.index >= static_cast<int>(controls.size())) return nullptr;
        return &controls[static_cast<std::size_t>(control.index)];
    }
    const LiveControl* live(std::string_view name) const {
        const ControlRef control = form.find(name);
        return control.valid() ? &controls[static_cast<std::size_t>(control.index)] : nullptr;
    }
    LiveControl* byId(WPARAM id) {
        const auto index = static_cast<long>(LOWORD(id)) - kFirstControlId;
        if (index < 0 || index >= static_cast<long>(controls.size())) return nullptr;
        return &controls[static_cast<std::size_t>(index)];
    }

    void createWindow();
    HFONT fontFor(const Font& font);
    void createControl(std::size_t index, const HandlerTable& handlers, const PictureDecoder& decoder);
    void stackInTabOrder();
    void keepOneTabStopPerFrame(HWND frame);
    void redraw(const RECT& rect);
    // The window procedure's work for `hwnd`, the form's window: the handle that the procedure is
    // given, as `window` is set only once CreateWindowExW has returned.
    bool handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void paint(HWND hwnd, HDC dc);
    void paintDrawnControls(HDC dc, const std::string& container);
};

// The window procedure of the form's window class.
LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace form_runtime::win32
