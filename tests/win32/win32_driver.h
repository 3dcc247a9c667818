#pragma once
// Drives the real Win32 window of Form1 by window messages, as the system passes on what a
// student does: characters into Text1, clicks on the option buttons and the buttons.

#include <windows.h>

#include "form_runtime/win32/win32_form.h"
#include "form_runtime/win32/win32_form_probe.h"
#include "scenarios/scenario.h"
#include "test_window/form1.h"

namespace win32_tests {

// Form1 of an edition, built by the Win32 backend and shown.
class Win32Window {
public:
    explicit Win32Window(const test_window::Edition& edition);
    form_runtime::win32::Win32Form& form() { return form_; }
    // What the window shows, as the tests look at it.
    const form_runtime::win32::Win32FormProbe& probe() const { return probe_; }
    const test_window::Form1& form1() const { return form1_; }
    HWND control(std::string_view name) const { return probe_.controlWindow(name); }
    // Handles the messages waiting for the window, as the program's message loop would.
    void processMessages();

private:
    test_window::Form1 form1_;
    form_runtime::win32::Win32Form form_;
    form_runtime::win32::Win32FormProbe probe_{form_};
};

class Win32Driver final : public scenarios::ScenarioDriver {
public:
    explicit Win32Driver(const test_window::Edition& edition) : window_(edition) {}

    void type(std::string_view text) override;
    void select(int option) override;
    void press(std::string_view button) override;
    std::string caption(std::string_view label) override { return window_.probe().shownCaption(label); }
    int selectedOption() override;
    int visibleTask() override;
    const test_window::TestState& state() override { return window_.form1().state(); }
    bool ended() override { return window_.form().ended(); }
    std::string decimalSeparator() override { return window_.form().numberFormat().decimalSeparator; }

private:
    Win32Window window_;
};

}  // namespace win32_tests
