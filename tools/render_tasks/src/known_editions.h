#pragma once
// The editions whose pictures the renderer makes, found by the year of their paper.

#include <string>

#include "test_window/edition.h"

namespace render_tasks {

// The tables of the edition of `year`; throws RenderError, listing the known years, for another.
const test_window::EditionTables& tablesOfEdition(int year);

}  // namespace render_tasks
