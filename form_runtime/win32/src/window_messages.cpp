#include "form_runtime/win32/wide_text.h"
#include "live_window.h"
#include "painting.h"

namespace form_runtime::win32 {

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* impl = reinterpret_cast<Win32Form::Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    LRESULT result = 0;
    if (impl != nullptr && impl->handle(hwnd, message, wParam, lParam, result)) return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Win32Form::Impl::redraw(const RECT& rect) {
    if (window != nullptr) RedrawWindow(window, &rect, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool Win32Form::Impl::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND: result = 1; return true;  // WM_PAINT paints the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint(hwnd, dc);
        EndPaint(hwnd, &ps);
        return true;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const LiveControl* control = byId(item->CtlID);
        if (control == nullptr) return false;
        const auto& d = *control->described;
        paintButton(*item, d.backColour ? toColorRef(*d.backColour) : GetSysColor(COLOR_BTNFACE),
                    d.foreColour ? toColorRef(*d.foreColour) : GetSysColor(COLOR_BTNTEXT));
        result = TRUE;
        return true;
    }
    case WM_CTLCOLOREDIT: {
        const LiveControl* control = byId(static_cast<WPARAM>(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))));
        if (control == nullptr) return false;
        auto* dc = reinterpret_cast<HDC>(wParam);
        const auto& d = *control->described;
        SetTextColor(dc, d.foreColour ? toColorRef(*d.foreColour) : GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        return true;
    }
    case WM_COMMAND: {
        // Menu and accelerator commands, and the IDOK and IDCANCEL of the dialog manager, come
        // from no control: nothing to do.
        if (lParam == 0 || HIWORD(wParam) != BN_CLICKED) return true;
        LiveControl* control = byId(wParam);
        if (control == nullptr || control->hwnd != reinterpret_cast<HWND>(lParam)) return true;
        // Nothing may be thrown through the window procedure back into the system's code: the
        // core's click stops and reports whatever the handler throws.
        if (control->described->kind == ControlKind::CommandButton) form.click(control->handler);
        if (control->described->kind == ControlKind::OptionButton) keepOneTabStopPerFrame(GetParent(control->hwnd));
        return true;
    }
    case WM_ACTIVATE:
        // The window gives the focus back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            lastFocus = GetFocus();
        } else if (lastFocus != nullptr && IsChild(hwnd, lastFocus)) {
            SetFocus(lastFocus);
        } else {
            return false;
        }
        return true;
    case WM_CLOSE:
        form.end();
        return true;
    default: return false;
    }
}

// Back to front: the window's colour, the labels and image controls from the last created to
// the first, then the area of each frame in the standard colours with what it holds. The
// controls that are windows of their own paint themselves afterwards; the opaque ones are left
// out here so that nothing painted behind them shows for a moment.
void Win32Form::Impl::paint(HWND hwnd, HDC dc) {
    for (const LiveControl& control : controls) {
        const bool opaque = control.described->kind == ControlKind::CommandButton ||
                            control.described->kind == ControlKind::TextBox ||
                            control.described->kind == ControlKind::OptionButton;
        if (control.hwnd == nullptr || !opaque || !IsWindowVisible(control.hwnd)) continue;
        RECT rect;
        GetWindowRect(control.hwnd, &rect);
        MapWindowPoints(HWND_DESKTOP, hwnd, reinterpret_cast<POINT*>(&rect), 2);
        ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = CreateSolidBrush(toColorRef(description.background));
    FillRect(dc, &client, background);
    DeleteObject(background);
    paintDrawnControls(dc, std::string{});
    for (const LiveControl& frame : controls) {
        if (frame.described->kind != ControlKind::Frame || frame.hwnd == nullptr || !IsWindowVisible(frame.hwnd)) continue;
        RECT rect;
        GetWindowRect(frame.hwnd, &rect);
        MapWindowPoints(HWND_DESKTOP, hwnd, reinterpret_cast<POINT*>(&rect), 2);
        FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        paintDrawnControls(dc, frame.described->name);
    }
}

void Win32Form::Impl::paintDrawnControls(HDC dc, const std::string& container) {
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        const ControlDescription& d = *control->described;
        if (!isDrawnOnWindow(d.kind) || !control->visible || d.container != container) continue;
        if (d.kind == ControlKind::Image) {
            control->picture.draw(dc, control->rect.left, control->rect.top, control->rect);
        } else {
            paintLabel(dc, control->rect, control->caption, control->font,
                       d.backColour ? toColorRef(*d.backColour) : GetSysColor(COLOR_BTNFACE),
                       d.foreColour ? toColorRef(*d.foreColour) : GetSysColor(COLOR_WINDOWTEXT), d.alignment);
        }
    }
}

}  // namespace form_runtime::win32
