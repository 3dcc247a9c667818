#pragma once
// One task of one edition, from its source to its GIF file.

#include <cstdint>
#include <vector>

#include <QDir>
#include <QString>

#include "test_window/edition.h"

namespace render_tasks {

// Throws RenderError when a font the page style names is not installed.
void requireFonts();

// The GIF89a bytes of task `number` (1 to 20) rendered from aNN.html in `tasks`, at the size,
// colour count and transparent index of the edition's picture table. When aNN.solution.md is
// there, its answer must be the key's. Throws RenderError for any fault.
std::vector<std::uint8_t> renderTaskPicture(int number, const test_window::EditionTables& tables,
                                            const QDir& tasks);

// Renders task `number` into aNN.gif in `out` and returns the path written.
QString renderTask(int number, const test_window::EditionTables& tables, const QDir& tasks,
                   const QDir& out);

}  // namespace render_tasks
