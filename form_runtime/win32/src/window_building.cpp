#include <algorithm>
#include <cmath>
#include <limits>

#include "form_runtime/win32/wide_text.h"
#include "icon.h"
#include "live_window.h"

namespace form_runtime::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"FormRuntimeWindow";
constexpr wchar_t kOwnerClass[] = L"FormRuntimeOwner";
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
}

// The option buttons of a frame make one stop of the tab cycle: the selected one, else the first.
void Win32Form::Impl::keepOneTabStopPerFrame(HWND frame) {
    std::vector<HWND> options;
    for (HWND child = GetWindow(frame, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) options.push_back(child);
    }
    if (options.empty()) return;
    HWND stop = options.front();
    for (HWND option : options) {
        if (SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            stop = option;
            break;
        }
    }
    for (HWND option : options) addStyle(option, WS_TABSTOP, option == stop);
}

}  // namespace form_runtime::win32
