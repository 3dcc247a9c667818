/*
 * Finds a program by its exact name and only then calls that entry's function, leaving other
 * editions untouched.
 */
#include <algorithm>

#include "editions/registered_editions.h"

namespace editions {

const test_window::Edition* editionOfProgram(std::string_view program) {
    const auto all = registeredEditions();
    const auto found = std::ranges::find(all, program, &RegisteredEdition::program);
    return found == all.end() ? nullptr : &found->edition();
}

}  // namespace editions
