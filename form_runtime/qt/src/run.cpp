#include <QApplication>
#include <cstdio>
#include <optional>

#include "bare_session.h"
#include "display_check.h"
#include "form_runtime/qt/qt_form.h"
#include "form_runtime/run.h"
#include "form_runtime/validate.h"

namespace form_runtime {

int run(const WindowDescription& description, const HandlerTable& handlers) {
    if (!checkBeforeOpening(description, handlers)) return 2;

    // The program reads no command line: Qt is given only the program's caption as its name, so
    // that no option typed after the program's name changes what it does.
    static int argc = 1;
    static std::string programName = description.caption;
    static char* argv[] = {programName.data(), nullptr};
    if (qt::displayIsMissing()) {
        std::fprintf(stderr, "%s needs a graphical display, and none is set: DISPLAY and WAYLAND_DISPLAY are empty.\n",
                     programName.c_str());
        return 1;
    }
    std::optional<qt::BareSessionStart> bareSessionStart(std::in_place);
    QApplication application(argc, argv);
    bareSessionStart.reset();

    qt::QtForm form(description, handlers);
    form.setOnEnd([] { QCoreApplication::exit(0); });
    form.show();
    return QApplication::exec();
}

}  // namespace form_runtime
