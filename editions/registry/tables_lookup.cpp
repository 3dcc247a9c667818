/*
 * Searches the registered tables from the front, by program or by year; the earliest match wins.
 */
#include <algorithm>

#include "editions/registered_tables.h"

namespace editions {

const RegisteredTables* tablesOfProgram(std::string_view program) {
    const auto all = registeredTables();
    const auto found = std::ranges::find(all, program, &RegisteredTables::program);
    // Points at the registry's own entry, not into the local span.
    return found == all.end() ? nullptr : &*found;
}

const RegisteredTables* tablesOfYear(int year) {
    const auto all = registeredTables();
    const auto found = std::ranges::find(all, year, &RegisteredTables::year);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace editions
