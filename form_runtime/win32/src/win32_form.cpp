#include "form_runtime/win32/win32_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "icon.h"
#include "painting.h"
#include "picture.h"
#include "form_runtime/win32/wide_text.h"

namespace form_runtime::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"FormRuntimeWindow";
constexpr wchar_t kOwnerClass[] = L"FormRuntimeOwner";
// Control identifiers start clear of IDOK and IDCANCEL.
constexpr int kFirstControlId = 100;
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
// A fixed dialog frame: caption and close button; no sizing border, no minimise or maximise box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
constexpr DWORD kWindowExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

RECT pixelRect(const Placement& placement) {
    const int left = twipsToPixels(placement.left);
    const int top = twipsToPixels(placement.top);
    return RECT{left, top, left + twipsToPixels(placement.width), top + twipsToPixels(placement.height)};
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void registerClasses() {
    static const bool registered = [] {
        WNDCLASSEXW window{};
        window.cbSize = sizeof(window);
        window.lpfnWndProc = windowProc;
        window.hInstance = instance();
        window.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        window.lpszClassName = kWindowClass;
        RegisterClassExW(&window);
        WNDCLASSEXW owner{};
        owner.cbSize = sizeof(owner);
        owner.lpfnWndProc = DefWindowProcW;
        owner.hInstance = instance();
        owner.lpszClassName = kOwnerClass;
        RegisterClassExW(&owner);
        return true;
    }();
    (void)registered;
}

// Subclassing keeps the control's own procedure in its GWLP_USERDATA, which the standard
// controls leave to the application.
WNDPROC originalProc(HWND hwnd) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

void subclass(HWND hwnd, WNDPROC proc) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

// Every press of a button is a press: the second one of a double click too.
LRESULT CALLBACK buttonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    return CallWindowProcW(originalProc(hwnd), hwnd, message, wParam, lParam);
}

// A frame passes its option buttons' notifications on to the window.
LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return SendMessageW(GetParent(hwnd), message, wParam, lParam);
    return CallWindowProcW(originalProc(hwnd), hwnd, message, wParam, lParam);
}

void addStyle(HWND hwnd, LONG_PTR style, bool on) {
    const LONG_PTR current = GetWindowLongPtrW(hwnd, GWL_STYLE);
    SetWindowLongPtrW(hwnd, GWL_STYLE, on ? (current | style) : (current & ~style));
}

std::string localeText(LCTYPE item, const char* fallback) {
    wchar_t buffer[16] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, static_cast<int>(std::size(buffer)));
    return length > 1 ? toUtf8(std::wstring_view(buffer, static_cast<std::size_t>(length - 1))) : fallback;
}

void report(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::fflush(stderr);
    OutputDebugStringW(toWide(std::string(what) + "\n").c_str());
}

}  // namespace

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
    std::map<std::string, int, std::less<>> indexByName;
    std::map<std::tuple<std::string, int, int, bool>, HFONT> fonts;
    HWND owner = nullptr;
    HWND window = nullptr;
    HWND firstFocus = nullptr;
    HWND lastFocus = nullptr;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    std::function<void()> onEnd;
    bool ended = false;

    Impl(Win32Form& f, const WindowDescription& d) : form(f), description(d) {}
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    LiveControl* live(ControlRef control) {
        if (control.index < 0 || control.index >= static_cast<int>(controls.size())) return nullptr;
        return &controls[static_cast<std::size_t>(control.index)];
    }
    const LiveControl* live(std::string_view name) const {
        const auto found = indexByName.find(name);
        return found == indexByName.end() ? nullptr : &controls[static_cast<std::size_t>(found->second)];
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
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void paint(HDC dc);
    void paintDrawnControls(HDC dc, const std::string& container);
    void click(LiveControl& control);
};

namespace {

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* impl = reinterpret_cast<Win32Form::Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    LRESULT result = 0;
    if (impl != nullptr && impl->handle(message, wParam, lParam, result)) return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

Win32Form::Impl::~Impl() {
    if (window != nullptr) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    if (owner != nullptr) DestroyWindow(owner);
    for (const auto& [key, font] : fonts) DeleteObject(font);
    if (bigIcon != nullptr) DestroyIcon(bigIcon);
    if (smallIcon != nullptr) DestroyIcon(smallIcon);
}

void Win32Form::Impl::createWindow() {
    registerClasses();
    // An owned window gets no taskbar button; the owner itself is never shown.
    owner = CreateWindowExW(0, kOwnerClass, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance(), nullptr);
    RECT frame = pixelRect(description.clientArea);
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
    window = CreateWindowExW(kWindowExStyle, kWindowClass, toWide(description.caption).c_str(), kWindowStyle, frame.left,
                             frame.top, frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance(),
                             this);
    // The large icon at the image's own size: the system scales it where it shows it.
    bigIcon = iconFromFile(description.icon, 0);
    smallIcon = iconFromFile(description.icon, GetSystemMetrics(SM_CXSMICON));
    if (window != nullptr && bigIcon != nullptr) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    if (window != nullptr && smallIcon != nullptr) {
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    }
}

HFONT Win32Form::Impl::fontFor(const Font& font) {
    const int height = -static_cast<int>(std::lround(font.points * kPixelsPerInch / kPointsPerInch));
    const auto key = std::make_tuple(font.face, font.charset, height, font.bold);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    HFONT created = CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                static_cast<DWORD>(std::clamp(font.charset, 0, 255)), OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                toWide(font.face).c_str());
    fonts.emplace(key, created);
    return created;
}

void Win32Form::Impl::createControl(std::size_t index, const HandlerTable& handlers, const PictureDecoder& decoder) {
    const ControlDescription& described = description.controls[index];
    LiveControl& control = controls[index];
    control.described = &described;
    control.visible = described.visible;
    if (described.font) control.font = fontFor(*described.font);

    HWND parent = window;
    RECT rect = pixelRect(described.placement);
    RECT containerRect{};
    if (const LiveControl* container = live(described.container); container != nullptr && container->hwnd != nullptr) {
        parent = container->hwnd;
        GetWindowRect(parent, &containerRect);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&containerRect), 2);
    }
    if (isDrawnOnWindow(described.kind)) {
        control.rect = rect;
        OffsetRect(&control.rect, containerRect.left, containerRect.top);
        if (described.kind == ControlKind::Label) control.caption = toWide(described.caption);
        if (described.kind == ControlKind::Image) control.picture = decoder.decode(described.picture);
        return;
    }

    const wchar_t* windowClass = L"BUTTON";
    DWORD style = WS_CHILD | (described.visible ? WS_VISIBLE : 0);
    DWORD exStyle = 0;
    switch (described.kind) {
    case ControlKind::CommandButton: style |= BS_OWNERDRAW | WS_TABSTOP; break;
    case ControlKind::OptionButton: style |= BS_AUTORADIOBUTTON; break;
    case ControlKind::Frame:
        style |= BS_GROUPBOX;
        exStyle |= WS_EX_CONTROLPARENT;
        break;
    case ControlKind::TextBox:
        windowClass = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL |
                 (described.alignment == Alignment::Centre  ? ES_CENTER
                  : described.alignment == Alignment::Right ? ES_RIGHT
                                                            : ES_LEFT);
        exStyle |= WS_EX_CLIENTEDGE;
        break;
    case ControlKind::Label:
    case ControlKind::Image: break;
    }
    const auto id = static_cast<UINT_PTR>(kFirstControlId) + index;
    control.hwnd = CreateWindowExW(exStyle, windowClass, toWide(described.caption).c_str(), style, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(id),
                                   instance(), nullptr);
    if (control.hwnd == nullptr) return;
    if (control.font != nullptr) SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
    switch (described.kind) {
    case ControlKind::CommandButton: subclass(control.hwnd, buttonProc); break;
    case ControlKind::Frame: subclass(control.hwnd, frameProc); break;
    case ControlKind::OptionButton:
        SendMessageW(control.hwnd, BM_SETCHECK, described.selected ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case ControlKind::TextBox:
        // The box itself sets no limit on the length of what is typed.
        SendMessageW(control.hwnd, EM_SETLIMITTEXT, 0, 0);
        break;
    case ControlKind::Label:
    case ControlKind::Image: break;
    }
    if (!described.clickHandler.empty()) {
        if (const auto handler = handlers.find(described.clickHandler); handler != handlers.end()) {
            control.handler = handler->second;
        }
    }
}

// The dialog manager moves the focus through the child windows in their z-order, descending into
// frames: stack the children of the window and of each frame by tab index. A frame stands where
// the first of its option buttons does. Each child of the window starts a group of its own, so
// that the arrow keys move only among the option buttons of one frame.
void Win32Form::Impl::stackInTabOrder() {
    constexpr int kNoIndex = std::numeric_limits<int>::max();
    std::map<HWND, int> order;
    for (const LiveControl& control : controls) {
        if (control.hwnd == nullptr) continue;
        const int tabIndex = control.described->tabIndex && canTakeFocus(control.described->kind)
                                 ? *control.described->tabIndex
                                 : kNoIndex;
        order.emplace(control.hwnd, tabIndex);
        if (const LiveControl* container = live(control.described->container); container != nullptr) {
            auto& frameIndex = order[container->hwnd];
            frameIndex = std::min(frameIndex, tabIndex);
        }
    }
    std::map<HWND, std::vector<std::pair<int, HWND>>> childrenByParent;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const HWND hwnd = controls[i].hwnd;
        if (hwnd == nullptr) continue;
        // The creation index breaks ties, so controls without a tab index keep creation order.
        childrenByParent[GetParent(hwnd)].emplace_back(order[hwnd], hwnd);
    }
    for (auto& [parent, children] : childrenByParent) {
        std::stable_sort(children.begin(), children.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        HWND previous = HWND_TOP;
        for (const auto& [tabIndex, hwnd] : children) {
            SetWindowPos(hwnd, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
            previous = hwnd;
            addStyle(hwnd, WS_GROUP, parent == window || hwnd == children.front().second);
        }
        if (parent != window) keepOneTabStopPerFrame(parent);
    }
    // The focus starts on the first control in tab order that can take it.
    int firstIndex = kNoIndex;
    for (const LiveControl& control : controls) {
        const ControlDescription& d = *control.described;
        if (control.hwnd != nullptr && d.tabIndex && canTakeFocus(d.kind) && *d.tabIndex < firstIndex) {
            firstIndex = *d.tabIndex;
            firstFocus = control.hwnd;
        }
    }
}

// The option buttons of a frame make one stop of the tab cycle: the selected one, else the first.
void Win32Form::Impl::keepOneTabStopPerFrame(HWND frame) {
    HWND stop = GetWindow(frame, GW_CHILD);
    for (HWND child = stop; child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            stop = child;
            break;
        }
    }
    for (HWND child = GetWindow(frame, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        addStyle(child, WS_TABSTOP, child == stop);
    }
}

void Win32Form::Impl::redraw(const RECT& rect) {
    if (window != nullptr) RedrawWindow(window, &rect, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool Win32Form::Impl::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND: result = 1; return true;  // WM_PAINT paints the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        paint(dc);
        EndPaint(window, &ps);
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
        if (control->described->kind == ControlKind::CommandButton) click(*control);
        if (control->described->kind == ControlKind::OptionButton) keepOneTabStopPerFrame(GetParent(control->hwnd));
        return true;
    }
    case WM_ACTIVATE:
        // The window gives the focus back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            lastFocus = GetFocus();
        } else if (lastFocus != nullptr && IsChild(window, lastFocus)) {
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
void Win32Form::Impl::paint(HDC dc) {
    for (const LiveControl& control : controls) {
        const bool opaque = control.described->kind == ControlKind::CommandButton ||
                            control.described->kind == ControlKind::TextBox ||
                            control.described->kind == ControlKind::OptionButton;
        if (control.hwnd == nullptr || !opaque || !IsWindowVisible(control.hwnd)) continue;
        RECT rect;
        GetWindowRect(control.hwnd, &rect);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
        ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(toColorRef(description.background));
    FillRect(dc, &client, background);
    DeleteObject(background);
    paintDrawnControls(dc, std::string{});
    for (const LiveControl& frame : controls) {
        if (frame.described->kind != ControlKind::Frame || frame.hwnd == nullptr || !IsWindowVisible(frame.hwnd)) continue;
        RECT rect;
        GetWindowRect(frame.hwnd, &rect);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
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

void Win32Form::Impl::click(LiveControl& control) {
    if (ended || !control.handler) return;
    // Nothing may be thrown through the window procedure back into the system's code.
    try {
        control.handler(form);
    } catch (const RuntimeError& error) {
        report(error.what());
    } catch (const std::exception& error) {
        report(error.what());
    }
}

Win32Form::Win32Form(const WindowDescription& description, const HandlerTable& handlers)
    : impl_(std::make_unique<Impl>(*this, description)) {
    impl_->createWindow();
    impl_->controls.resize(description.controls.size());
    const PictureDecoder decoder;
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        impl_->indexByName.emplace(description.controls[i].name, static_cast<int>(i));
    }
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
    const auto found = impl_->indexByName.find(name);
    return found == impl_->indexByName.end() ? ControlRef{} : ControlRef{found->second};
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
