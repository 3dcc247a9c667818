// Start-up of a real program: Form1 with one edition opened through the programs' own code,
// ending on the window's first painted frame (first_frame_exit.cpp). The argument names the
// program: any program of the editions' registry, the first one by default.
#include <cstdio>
#include <string_view>

#include "editions/registered_editions.h"
#include "open_test_window.h"

int main(int argc, char** argv) {
    const auto registered = editions::registeredEditions();
    const std::string_view program = argc > 1 ? argv[1] : registered.front().program;
    if (const test_window::Edition* edition = editions::editionOfProgram(program))
        return programs::openTestWindow(*edition);
    std::fprintf(stderr, "usage: startup_form1 [program]; the programs:");
    for (const editions::RegisteredEdition& entry : registered)
        std::fprintf(stderr, " %.*s", static_cast<int>(entry.program.size()), entry.program.data());
    std::fprintf(stderr, "\n");
    return 2;
}
