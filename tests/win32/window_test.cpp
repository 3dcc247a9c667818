// Form1 as the Win32 backend builds it for each program, under wine: frame, place, owner,
// styles, fonts, pictures, and how a run-time error is met. Focus: focus_test.cpp.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "form_runtime/win32/wide_text.h"
#include "scenarios/form_checks.h"
#include "window_fixture.h"

namespace win32_tests {
namespace {

using form_runtime::ControlKind;

// A rectangle in pixels, comparable and printable.
struct Box {
    long left, top, right, bottom;
    friend bool operator==(const Box&, const Box&) = default;
    // gtest finds this function by its argument type and prints a box in a failed comparison as
    // (10,20)-(110,60), not as raw bytes.
    friend void PrintTo(const Box& b, std::ostream* out) {
        *out << '(' << b.left << ',' << b.top << ")-(" << b.right << ',' << b.bottom << ')';
    }
};

Box pixels(const form_runtime::Placement& p) {
    // A pixel is 15 twips at 96 pixels per inch. Position and size are each cut to whole pixels
    // before they are added: left 20 and width 25 give a right edge of 1 + 1 = 2, where dividing
    // their sum, 45, would give 3.
    return Box{p.left / 15, p.top / 15, p.left / 15 + p.width / 15, p.top / 15 + p.height / 15};
}

// A window's rectangle in the client area of relativeTo (nullptr: the screen).
Box placeIn(HWND hwnd, HWND relativeTo, bool clientArea) {
    RECT rect;
    if (clientArea) {
        GetClientRect(hwnd, &rect);
        // A RECT is passed as its two corner points, hence the count of 2.
        MapWindowPoints(hwnd, relativeTo, reinterpret_cast<POINT*>(&rect), 2);
    } else {
        GetWindowRect(hwnd, &rect);
        MapWindowPoints(HWND_DESKTOP, relativeTo, reinterpret_cast<POINT*>(&rect), 2);
    }
    return Box{rect.left, rect.top, rect.right, rect.bottom};
}

std::string windowText(HWND hwnd) {
    // The extra character is room for the terminating null, which GetWindowTextW counts in the
    // buffer size but not in its result; the resize then drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return form_runtime::win32::toUtf8(text);
}

TEST_P(Win32WindowTest, IsAFixedDialogAtTheEditionsPlace) {
    EXPECT_EQ(windowText(window()), GetParam().program);
    const auto style = GetWindowLongPtrW(window(), GWL_STYLE);
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared: a
    // window with a mere border would pass a test for nonzero.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(GetWindowLongPtrW(window(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_TRUE(IsWindowVisible(window()));
    EXPECT_FALSE(IsIconic(window()) || IsZoomed(window()));
    // The description gives the client area, so the frame and the title bar, whose sizes depend on
    // the system, stay out of the comparison.
    EXPECT_EQ(placeIn(window(), HWND_DESKTOP, true), pixels(description().clientArea));
    // The icon: the 48 by 48 image of the icon file.
    auto* icon = reinterpret_cast<HICON>(SendMessageW(window(), WM_GETICON, ICON_BIG, 0));
    ICONINFO info{};
    ASSERT_TRUE(icon != nullptr && GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof(mask), &mask);
    // Only the width is checked, because the mask of an icon without a colour bitmap is twice as
    // high as the icon.
    EXPECT_EQ(mask.bmWidth, 48);
    // GetIconInfo makes new bitmaps that belong to the caller. The colour one is null for a black
    // and white icon.
    DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
}

// An owned window gets no taskbar button: its owner is a window of its own that is never shown.
TEST_P(Win32WindowTest, HasNoTaskbarEntry) {
    HWND owner = GetWindow(window(), GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(IsWindowVisible(owner));
    // WS_EX_APPWINDOW would force a taskbar button even on an owned window, and WS_EX_TOOLWINDOW
    // would hide it for a reason other than the owner.
    EXPECT_FALSE(GetWindowLongPtrW(window(), GWL_EXSTYLE) & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW));
}

TEST_P(Win32WindowTest, EveryControlTakesItsPlacement) {
    for (const auto& c : description().controls) {
        if (form_runtime::isDrawnOnWindow(c.kind)) {
            // Such a control has no window handle of its own, so looking one up must give nullptr.
            EXPECT_EQ(control(c.name), nullptr) << c.name << " is drawn by the window";
            continue;
        }
        ASSERT_NE(control(c.name), nullptr) << c.name;
        // A placement counts from the control's container, so the rectangle is taken relative to
        // the parent window, which the next check holds to be that container or the form.
        EXPECT_EQ(placeIn(control(c.name), GetParent(control(c.name)), false), pixels(c.placement)) << c.name;
        EXPECT_EQ(GetParent(control(c.name)), c.container.empty() ? window() : control(c.container)) << c.name;
    }
}

TEST_P(Win32WindowTest, ClosingTheWindowEndsTheProgram) {
    // This is the command the close box of the title bar sends, so the test takes the same way out
    // as a user.
    SendMessageW(window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    window_.processMessages();
    EXPECT_TRUE(window_.form().ended());
    EXPECT_FALSE(IsWindowVisible(window()));
}

TEST_P(Win32WindowTest, ControlsHaveTheirKindsAndStyles) {
    for (const auto& c : description().controls) {
        HWND hwnd = control(c.name);
        if (hwnd == nullptr) continue;
        const auto style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        switch (c.kind) {
        // The button type is a number in the low four bits, not a set of flags, so it is masked
        // and compared whole. BS_OWNERDRAW is 0xB and BS_AUTORADIOBUTTON is 0x9: testing single
        // bits would find the second inside the first.
        case ControlKind::CommandButton: EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << c.name; break;
        case ControlKind::OptionButton: EXPECT_EQ(style & BS_TYPEMASK, BS_AUTORADIOBUTTON) << c.name; break;
        case ControlKind::Frame: EXPECT_EQ(style & BS_TYPEMASK, BS_GROUPBOX) << c.name; break;
        case ControlKind::TextBox:
            EXPECT_TRUE(style & ES_CENTER);
            // The cast to unsigned keeps a limit with the top bit set from reading as a negative
            // number.
            EXPECT_GE(static_cast<unsigned long>(SendMessageW(hwnd, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEul);
            break;
        case ControlKind::Label:
        case ControlKind::Image: break;
        }
        // A text box must open empty, whatever caption its description holds.
        EXPECT_EQ(windowText(hwnd), c.kind == ControlKind::TextBox ? "" : c.caption) << c.name;
    }
    EXPECT_EQ(SendMessageW(control("Option1"), BM_GETCHECK, 0, 0), BST_CHECKED);
    // The window never clips its children: a group box over a clipped area stays unpainted.
    EXPECT_FALSE(GetWindowLongPtrW(window(), GWL_STYLE) & WS_CLIPCHILDREN);
}

TEST_P(Win32WindowTest, FontsAreTheDescribedFaceCharsetSizeAndWeight) {
    for (const auto& c : description().controls) {
        if (!c.font) {
            EXPECT_EQ(window_.probe().font(c.name), nullptr) << c.name;
            continue;
        }
        HFONT font = window_.probe().font(c.name);
        ASSERT_NE(font, nullptr) << c.name;
        if (control(c.name) != nullptr) {
            // Only a control with its own window can answer WM_GETFONT. For one drawn by the form,
            // the font the probe reports is all there is to check.
            EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control(c.name), WM_GETFONT, 0, 0)), font) << c.name;
        }
        LOGFONTW logical{};
        GetObjectW(font, sizeof(logical), &logical);
        EXPECT_EQ(form_runtime::win32::toUtf8(logical.lfFaceName), c.font->face) << c.name;
        EXPECT_EQ(logical.lfCharSet, c.font->charset) << c.name;
        // Points are multiplied by 4 so that quarter points survive the cast to int: 8.25 pt
        // becomes 33, and 33 * 96 / 288 = 11 pixels. The minus sign asks for the height of the
        // characters rather than of the whole cell.
        EXPECT_EQ(logical.lfHeight, -MulDiv(static_cast<int>(c.font->points * 4), 96, 72 * 4)) << c.name;
        EXPECT_EQ(logical.lfWeight, c.font->bold ? FW_BOLD : FW_NORMAL) << c.name;
        EXPECT_FALSE(logical.lfItalic || logical.lfUnderline || logical.lfStrikeOut) << c.name;
    }
    LOGFONTW label5{};
    GetObjectW(window_.probe().font("Label5"), sizeof(label5), &label5);
    EXPECT_EQ(label5.lfHeight, -16);  // 12 pt at 96 pixels per inch
}

TEST_P(Win32WindowTest, TextBoxTakesATextOfAnyLengthAndRunsNoCodeWhileTyping) {
    HWND edit = control("Text1");
    const std::wstring longText(100000, L'Ж');
    SetWindowTextW(edit, longText.c_str());
    SetFocus(edit);
    // Equal start and end select nothing and put the caret behind the last character, so the typed
    // digits are added and replace nothing.
    SendMessageW(edit, EM_SETSEL, 100000, 100000);
    // SetWindowTextW is not held to the edit control's limit for typed text, but WM_CHAR is. These
    // two characters therefore show that the limit does not cut in after 100000.
    for (const wchar_t ch : std::wstring(L"12")) SendMessageW(edit, WM_CHAR, ch, 1);
    EXPECT_EQ(GetWindowTextLengthW(edit), 100002);
    std::string text;
    EXPECT_EQ(window_.form().getText(window_.form().control("Text1"), text), form_runtime::Status::Ok);
    EXPECT_EQ(text.size(), 200002u);  // Ж is two bytes in UTF-8
    // Typing must leave the state as it was at opening; Text1 is read only when asked for.
    EXPECT_EQ(window_.form1().state(), test_window::TestState{});
    EXPECT_EQ(window_.probe().shownCaption("Label6"), "");
}

TEST_P(Win32WindowTest, PicturesAreDecodedAtOpeningAtTheirNaturalSizeAndHidden) {
    const auto& tables = GetParam().edition->tables;
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        const std::string name = "Image" + std::to_string(task);
        const auto format = tables.pictureSize(task);
        EXPECT_FALSE(window_.probe().shown(name)) << task;
        // The size is read while the picture is still hidden, so it must have been decoded without
        // ever being shown.
        const SIZE size = window_.probe().pictureSize(name);
        EXPECT_EQ(size.cx, format.width) << task;
        EXPECT_EQ(size.cy, format.height) << task;
    }
}

TEST_P(Win32WindowTest, HandlersChangeWhatTheWindowShows) {
    form_runtime::Form& form = window_.form();
    // No messages are processed between a change and its check, so each operation must take effect
    // before it returns.
    form_runtime::setVisible(form, "Image7", true);
    EXPECT_TRUE(window_.probe().shown("Image7"));
    form_runtime::setCaption(form, "Label4", "Проба");
    EXPECT_EQ(window_.probe().shownCaption("Label4"), "Проба");
    form_runtime::setCaption(form, "Command1", "Ещё");
    EXPECT_EQ(windowText(control("Command1")), "Ещё");
    form_runtime::setVisible(form, "Command1", false);
    EXPECT_FALSE(IsWindowVisible(control("Command1")));
}

// Every test of the fixture runs once for each edition. gtest accepts only unique names of
// letters, digits and underscores here, which the program names must therefore be.
INSTANTIATE_TEST_SUITE_P(Programs, Win32WindowTest, testing::ValuesIn(scenarios::editionsUnderTest()),
                         [](const testing::TestParamInfo<scenarios::NamedEdition>& param) { return param.param.program; });

// A handler that meets a failed operation stops there; what it changed stays, the window stays
// open and later clicks still run.
TEST(Win32RuntimeError, IsReportedAndTheWindowStays) {
    for (const scenarios::ProbeFault& fault : scenarios::probeFaults()) {
        // A new probe and form for each fault keep what one handler changed from reaching the next
        // round.
        scenarios::FaultyHandlerProbe probe;
        form_runtime::win32::Win32Form form(probe.window, probe.handlers);
        const form_runtime::win32::Win32FormProbe look(form);
        form.show();
        // Capturing starts after the form is shown and ends before the checks, so the report holds
        // what the two clicks wrote and nothing else.
        testing::internal::CaptureStderr();
        SendMessageW(look.controlWindow(fault.button), BM_CLICK, 0, 0);
        // The second click shows that the handler still runs after its first failure.
        SendMessageW(look.controlWindow(fault.button), BM_CLICK, 0, 0);
        const std::string report = testing::internal::GetCapturedStderr();
        scenarios::expectFaultMet(probe, fault, report, look.shownCaption("Label1"));
        EXPECT_TRUE(IsWindowVisible(form.window())) << fault.button;
        EXPECT_FALSE(form.ended()) << fault.button;
    }
}

// The window answers the messages it gets while CreateWindowExW is still making it, before the
// form knows its handle: a paint asked for from within WM_CREATE paints that window and leaves
// nothing of it invalid.
struct PaintDuringCreation {
    // A hook procedure gets no pointer of the caller's, so the test and the hook share their data
    // through static members.
    static inline HHOOK hook = nullptr;
    static inline int answered = 0;
    static inline BOOL leftInvalid = FALSE;

    // A WH_CALLWNDPROCRET hook runs after the window procedure has returned. At WM_CREATE the
    // window thus exists and has handled the message, while CreateWindowExW has yet to return its
    // handle.
    static LRESULT CALLBACK afterMessage(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        // The form's window is the one whose procedure has taken its data at WM_NCCREATE.
        if (code == HC_ACTION && sent->message == WM_CREATE && GetWindowLongPtrW(sent->hwnd, GWLP_USERDATA) != 0) {
            // Shown for the moment, so that the system keeps what is invalid of it.
            ShowWindow(sent->hwnd, SW_SHOWNA);
            InvalidateRect(sent->hwnd, nullptr, FALSE);
            // Sent rather than left to the queue, so that the paint is over before the next line
            // asks what is still invalid.
            SendMessageW(sent->hwnd, WM_PAINT, 0, 0);
            // The result is nonzero as long as some part of the window still waits to be painted.
            leftInvalid = GetUpdateRect(sent->hwnd, nullptr, FALSE);
            ShowWindow(sent->hwnd, SW_HIDE);
            ++answered;
        }
        // Passing the call on lets other hooks of the same kind see the message too.
        return CallNextHookEx(hook, code, wParam, lParam);
    }
};

TEST(Win32WindowProcedure, AnswersForTheWindowItIsGivenWhileItIsBeingMade) {
    scenarios::FaultyHandlerProbe probe;
    // The hook is bound to this thread alone, and its procedure lies in this program, so no module
    // handle is needed.
    PaintDuringCreation::hook = SetWindowsHookExW(WH_CALLWNDPROCRET, PaintDuringCreation::afterMessage, nullptr,
                                                  GetCurrentThreadId());
    ASSERT_NE(PaintDuringCreation::hook, nullptr);
    {
        const form_runtime::win32::Win32Form form(probe.window, probe.handlers);
        // The hook is needed only while the form is being constructed; removed here, it sees
        // nothing of the form's destruction.
        UnhookWindowsHookEx(PaintDuringCreation::hook);
        EXPECT_NE(form.window(), nullptr);
    }
    // A count of 0 would mean that the hook never met the form's window, and leftInvalid would
    // then pass merely because it starts as FALSE.
    EXPECT_EQ(PaintDuringCreation::answered, 1);
    EXPECT_FALSE(PaintDuringCreation::leftInvalid);
}

TEST(Win32RuntimeError, OperationsRejectControlsOfTheWrongKind) {
    Win32Window window(*scenarios::editionsUnderTest().front().edition);
    scenarios::expectOperationsRejectControlsOfTheWrongKind(window.form());
}

// A description that fails its check opens no window.
TEST(Win32Run, RefusesAFaultyDescription) { scenarios::expectRunRefusesAFaultyDescription(); }

}  // namespace
}  // namespace win32_tests
