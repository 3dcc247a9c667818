/*
 * Checks a window description, shows its form and pumps messages until WM_QUIT, whose exit code it
 * returns; a failed check gives 2, a missing window or a failing GetMessageW gives 1.
 */
#include "form_runtime/run.h"
#include "form_runtime/validate.h"
#include "form_runtime/win32/win32_form.h"

namespace form_runtime {

int run(const WindowDescription& description, const HandlerTable& handlers) {
    if (!checkBeforeOpening(description, handlers)) return 2;

    win32::Win32Form form(description, handlers);
    if (form.window() == nullptr) return 1;
    // End and closing the window leave the message loop with status 0.
    form.setOnEnd([] { PostQuitMessage(0); });
    form.show();
    MSG message;
    for (;;) {
        // BOOL has three outcomes here: 0 for WM_QUIT, -1 for an error, and another value for a
        // message to handle.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) return 1;
        if (!form.preTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

}  // namespace form_runtime
