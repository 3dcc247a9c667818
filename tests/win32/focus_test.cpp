// Where the keyboard focus goes in Form1 of each program under wine: the first stop, the tab
// cycle, the option buttons as one stop, and keys that do nothing. The focus belongs to the one
// active window of the display, so these tests run alone.
#include <gtest/gtest.h>

#include "scenarios/option_steps.h"
#include "window_fixture.h"

namespace win32_tests {
namespace {

TEST_P(Win32WindowTest, OpensWithFocusOnCheckAndCyclesThroughTheFocusableControls) {
    EXPECT_EQ(GetFocus(), control("Command2"));
    for (const char* next : {"Command3", "Text1", "Command1", "Option1", "Command2"}) {
        key(VK_TAB, L'\t');
        EXPECT_EQ(GetFocus(), control(next)) << "expected " << next;
    }
    // The option buttons make one stop: the selected one.
    SendMessageW(control("Option3"), BM_CLICK, 0, 0);
    SetFocus(control("Command1"));
    key(VK_TAB, L'\t');
    EXPECT_EQ(GetFocus(), control("Option3"));
    key(VK_TAB, L'\t');
    EXPECT_EQ(GetFocus(), control("Command2"));
}

TEST_P(Win32WindowTest, EnterAndEscapeDoNothing) {
    for (const char* name : {"Text1", "Command1", "Command2", "Command3", "Option1"}) {
        SetFocus(control(name));
        key(VK_ESCAPE, L'\x1b');
        key(VK_RETURN, L'\r');
        EXPECT_TRUE(IsWindowVisible(window())) << name;
        EXPECT_FALSE(window_.form().ended()) << name;
        EXPECT_EQ(window_.form1().state(), test_window::TestState{}) << name;
        EXPECT_EQ(window_.probe().shownCaption("Label4"), "") << name;
    }
}

WPARAM virtualKey(scenarios::Arrow arrow) {
    switch (arrow) {
    case scenarios::Arrow::Up: return VK_UP;
    case scenarios::Arrow::Down: return VK_DOWN;
    case scenarios::Arrow::Left: return VK_LEFT;
    case scenarios::Arrow::Right: return VK_RIGHT;
    }
    return 0;
}

TEST_P(Win32WindowTest, ArrowKeysStepThroughTheOptionsInTheirOrder) {
    for (const scenarios::OptionStep& step : scenarios::kOptionSteps) {
        const std::string from(step.from), to(step.to);
        SendMessageW(control(from), BM_CLICK, 0, 0);
        SetFocus(control(from));
        key(virtualKey(step.arrow));
        EXPECT_EQ(GetFocus(), control(to)) << from << " to " << to;
        for (std::string_view option : scenarios::kOptions) {
            const bool selected = SendMessageW(control(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
            EXPECT_EQ(selected, option == step.to) << option << " after " << from << " to " << to;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Win32WindowTest, testing::ValuesIn(scenarios::editionsUnderTest()),
                         [](const testing::TestParamInfo<scenarios::NamedEdition>& param) { return param.param.program; });

}  // namespace
}  // namespace win32_tests
