#pragma once
// Every program the build makes with its whole edition, pictures included: what the tests,
// the benchmarks and the layout printer iterate. Generated from the one registry in
// editions/CMakeLists.txt.

#include <span>
#include <string_view>

#include "test_window/edition.h"

namespace editions {

struct RegisteredEdition {
    std::string_view program;
    int year = 0;
    const test_window::Edition& (*edition)() = nullptr;
};

// In the order of the registry.
std::span<const RegisteredEdition> registeredEditions();

// The edition of the program named `program`; null for a name the build does not know.
const test_window::Edition* editionOfProgram(std::string_view program);

}  // namespace editions
