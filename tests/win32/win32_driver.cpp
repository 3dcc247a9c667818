/*
 * Plays the steps of a scenario as window messages to Form1 and reads the outcome back from its
 * controls. Each action sends its messages straight to a control and then empties the thread's
 * queue, so that a query made next sees the finished result.
 */
#include "win32_driver.h"

#include "form_runtime/win32/wide_text.h"

namespace win32_tests {

Win32Window::Win32Window(const test_window::Edition& edition)
    : form1_(edition), form_(form1_.description(), form1_.handlers()) {
    form_.show();
    processMessages();
}

void Win32Window::processMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!form_.preTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void Win32Driver::type(std::string_view text) {
    HWND edit = window_.control("Text1");
    SetFocus(edit);
    // With everything selected, one backspace empties the box, so the new text replaces the old
    // one.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 1);
    for (const wchar_t unit : form_runtime::win32::toWide(text)) SendMessageW(edit, WM_CHAR, unit, 1);
    window_.processMessages();
}

void Win32Driver::select(int option) {
    SendMessageW(window_.control("Option" + std::to_string(option)), BM_CLICK, 0, 0);
    window_.processMessages();
}

void Win32Driver::press(std::string_view button) {
    SendMessageW(window_.control(button), BM_CLICK, 0, 0);
    window_.processMessages();
}

int Win32Driver::selectedOption() {
    int selected = 0;
    for (int option = 1; option <= 4; ++option) {
        if (SendMessageW(window_.control("Option" + std::to_string(option)), BM_GETCHECK, 0, 0) == BST_CHECKED) {
            // With options 2 and 3 checked, selected goes from 0 to 2 to -1 and stays there, so a
            // double choice never passes for a valid number.
            selected = selected == 0 ? option : -1;
        }
    }
    return selected;
}

int Win32Driver::visibleTask() {
    int visible = 0;
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        if (window_.probe().shown("Image" + std::to_string(task))) visible = visible == 0 ? task : -1;
    }
    return visible;
}

}  // namespace win32_tests
