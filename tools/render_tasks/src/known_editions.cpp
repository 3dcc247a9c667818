/*
 * Looks a year up among the registered editions and returns that entry's tables; an unknown year
 * ends in a RenderError that joins the registered years as in "2007, 2008".
 */
#include "known_editions.h"

#include "editions/registered_tables.h"
#include "render_error.h"

namespace render_tasks {

const test_window::EditionTables& tablesOfEdition(int year) {
    if (const editions::RegisteredTables* entry = editions::tablesOfYear(year)) return entry->tables();
    std::string known;
    for (const editions::RegisteredTables& entry : editions::registeredTables())
        known += (known.empty() ? "" : ", ") + std::to_string(entry.year);
    throw RenderError("no edition of " + std::to_string(year) + " (known: " + known + ")");
}

}  // namespace render_tasks
