// render_tasks: renders the task pictures of one edition from their sources.
//   render_tasks --edition 2008 --tasks editions/2008/tasks --out editions/2008/pictures [--task N]
// Each task N is read from aNN.html in the tasks folder (figures beside it) and written as aNN.gif
// at the size and colour count of the edition's picture table. Any fault names its task and
// ends the run with a non-zero status.

#include <cstdlib>
#include <iostream>
#include <span>

#include <QDir>
#include <QGuiApplication>

#include "command_line.h"
#include "known_editions.h"
#include "render_error.h"
#include "render_task.h"

namespace render_tasks {
namespace {

int run(std::span<const char* const> arguments) {
    Options options;
    try {
        options = parseCommandLine(arguments);
    } catch (const RenderError& error) {
        std::cerr << "render_tasks: " << error.what() << "\n" << usage().toStdString() << "\n";
        return 2;
    }
    try {
        requireFonts();
        const test_window::EditionTables& tables = tablesOfEdition(options.year);
        const QDir tasks(options.tasksFolder);
        if (!tasks.exists()) throw RenderError(("no tasks folder " + options.tasksFolder).toStdString());
        if (!QDir().mkpath(options.outFolder))
            throw RenderError(("cannot make " + options.outFolder).toStdString());
        const QDir out(options.outFolder);
        // Every task is tried, so that one run reports all that are wrong.
        const int first = options.task.value_or(1);
        const int last = options.task.value_or(test_window::kTaskCount);
        int failed = 0;
        for (int number = first; number <= last; ++number) {
            try {
                std::cout << renderTask(number, tables, tasks, out).toStdString() << "\n";
            } catch (const RenderError& error) {
                std::cerr << "render_tasks: task " << number << ": " << error.what() << "\n";
                ++failed;
            }
        }
        if (failed > 0) return 1;
    } catch (const RenderError& error) {
        std::cerr << "render_tasks: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace render_tasks

int main(int argc, char** argv) {
    // No display is needed: pages are painted into images.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    return render_tasks::run(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}
