#include "display_check.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace form_runtime::qt {

namespace {

// QT_QPA_PLATFORM is a list of platforms to try in turn, separated by ';', each name possibly
// followed by ':' and its options.
bool everyPlatformNeedsADisplayServer(const QByteArray& platforms) {
    for (const QByteArray& entry : platforms.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        if (name.isEmpty()) continue;
        if (!name.startsWith("xcb") && !name.startsWith("wayland")) return false;
    }
    return true;
}

}  // namespace

bool displayIsMissing() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
    return everyPlatformNeedsADisplayServer(qgetenv("QT_QPA_PLATFORM"));
}

}  // namespace form_runtime::qt
