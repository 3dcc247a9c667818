#pragma once
// The fixture of the Win32 window tests: Form1 of one program, shown, with a key typed through
// the message loop as the system would deliver it.

#include <gtest/gtest.h>

#include <string_view>

#include "scenarios/editions_under_test.h"
#include "win32_driver.h"

namespace win32_tests {

class Win32WindowTest : public testing::TestWithParam<scenarios::NamedEdition> {
protected:
    Win32WindowTest() : window_(*GetParam().edition) {}
    HWND control(std::string_view name) const { return window_.control(name); }
    HWND window() { return window_.form().window(); }
    const form_runtime::WindowDescription& description() const { return window_.form1().description(); }

    // A key pressed and released on the control that has the focus, through the message loop.
    void key(WPARAM virtualKey, wchar_t character = 0) {
        HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, virtualKey, 1);
        if (character != 0) PostMessageW(focus, WM_CHAR, character, 1);
        PostMessageW(focus, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
        window_.processMessages();
    }
    Win32Window window_;
};

}  // namespace win32_tests
