// Prints a program's window as the real-window test needs it: the client area and every
// control's rectangle in pixels (client coordinates), and the first task whose key is not
// option 1. One line each: "<name> <left> <top> <width> <height>".
#include <cstdio>

#include "editions/registered_editions.h"
#include "test_window/form1.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const test_window::Edition* edition = editions::editionOfProgram(argv[1]);
    if (edition == nullptr) return 2;
    const auto window = test_window::describeForm1(*edition);
    const auto px = [](int twips) { return twips / 15; };
    const auto& client = window.clientArea;
    std::printf("Form1 %d %d %d %d\n", px(client.left), px(client.top), px(client.width), px(client.height));
    for (const auto& control : window.controls) {
        auto p = control.placement;
        if (!control.container.empty()) {
            p.left += window.find(control.container)->placement.left;
            p.top += window.find(control.container)->placement.top;
        }
        std::printf("%s %d %d %d %d\n", control.name.c_str(), px(p.left), px(p.top), px(p.width), px(p.height));
    }
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        if (edition->tables.answerKey[static_cast<std::size_t>(task - 1)] != 1) {
            std::printf("wrongWithOption1 %d\n", task);
            break;
        }
    }
    return 0;
}
