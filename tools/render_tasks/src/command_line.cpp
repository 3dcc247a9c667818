/*
 * Turns the arguments of render_tasks into Options, or throws a RenderError that names the first
 * fault it meets. Arguments are read in pairs of option and value, so unknown, repeated and
 * incomplete options are caught on the way, while a missing one shows only after the loop.
 */
#include "command_line.h"

#include <string>

#include "render_error.h"
#include "test_window/edition.h"

namespace render_tasks {
namespace {

int wholeNumber(const QString& option, const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt gives 0 on failure, which is also a number one can write, so only ok tells the two
    // apart.
    if (!ok) throw RenderError((option + " wants a whole number, not \"" + text + "\"").toStdString());
    return value;
}

}  // namespace

QString usage() {
    return QStringLiteral("usage: render_tasks --edition YEAR --tasks DIR --out DIR [--task N]");
}

Options parseCommandLine(std::span<const char* const> arguments) {
    Options options;
    // A flag of its own, because "--edition 0" would leave the year at its default and look as if
    // it were not given.
    bool haveYear = false;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const QString option = QString::fromLocal8Bit(arguments[i]);
        if (i + 1 >= arguments.size()) throw RenderError((option + " wants a value").toStdString());
        const QString value = QString::fromLocal8Bit(arguments[i + 1]);
        auto once = [&](bool alreadySet) {
            if (alreadySet) throw RenderError((option + " is given twice").toStdString());
        };
        if (option == "--edition") {
            once(haveYear);
            options.year = wholeNumber(option, value);
            haveYear = true;
        } else if (option == "--tasks") {
            // An empty value counts as not given: it is refused after the loop unless a later
            // --tasks fills it.
            once(!options.tasksFolder.isEmpty());
            options.tasksFolder = value;
        } else if (option == "--out") {
            once(!options.outFolder.isEmpty());
            options.outFolder = value;
        } else if (option == "--task") {
            once(options.task.has_value());
            const int task = wholeNumber(option, value);
            if (task < 1 || task > test_window::kTaskCount)
                throw RenderError("--task wants a number from 1 to " +
                                  std::to_string(test_window::kTaskCount));
            options.task = task;
        } else {
            throw RenderError(("unknown option \"" + option + "\"").toStdString());
        }
    }
    if (!haveYear || options.tasksFolder.isEmpty() || options.outFolder.isEmpty())
        throw RenderError("--edition, --tasks and --out are all needed");
    return options;
}

}  // namespace render_tasks
