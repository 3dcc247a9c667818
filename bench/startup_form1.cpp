// Start-up of a real program: Form1 with one edition opened through the programs' own code,
// ending on the window's first painted frame (first_frame_exit.cpp). The argument names the
// program: velmar (the default), dostin or rekant.
#include <cstdio>
#include <string_view>

#include "editions/edition_2006.h"
#include "editions/edition_2007.h"
#include "editions/edition_2008.h"
#include "open_test_window.h"

int main(int argc, char** argv) {
    const std::string_view program = argc > 1 ? argv[1] : "velmar";
    if (program == "velmar") return programs::openTestWindow(editions::edition2008());
    if (program == "dostin") return programs::openTestWindow(editions::edition2007());
    if (program == "rekant") return programs::openTestWindow(editions::edition2006());
    std::fprintf(stderr, "usage: startup_form1 [velmar|dostin|rekant]\n");
    return 2;
}
