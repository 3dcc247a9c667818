#pragma once
// Every program the build makes, with the year of its paper and its edition's tables (without the
// pictures): what the picture renderer and the table tests iterate. The list is generated from
// the one registry in editions/CMakeLists.txt.

#include <span>
#include <string_view>

#include "test_window/edition.h"

namespace editions {

struct RegisteredTables {
    std::string_view program;
    int year = 0;
    const test_window::EditionTables& (*tables)() = nullptr;
};

// In the order of the registry.
std::span<const RegisteredTables> registeredTables();

// The entry of the program named `program`, or of the edition of `year`; null for none.
const RegisteredTables* tablesOfProgram(std::string_view program);
const RegisteredTables* tablesOfYear(int year);

}  // namespace editions
