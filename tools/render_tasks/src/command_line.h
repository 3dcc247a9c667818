#pragma once
// render_tasks --edition YEAR --tasks DIR --out DIR [--task N]

#include <optional>
#include <span>

#include <QString>

namespace render_tasks {

struct Options {
    int year = 0;
    QString tasksFolder;
    QString outFolder;
    std::optional<int> task;  // one task from 1 to 20; all twenty when absent
};

QString usage();

// Throws RenderError, naming the fault, when an option is unknown, missing, repeated or has a bad
// value.
Options parseCommandLine(std::span<const char* const> arguments);

}  // namespace render_tasks
