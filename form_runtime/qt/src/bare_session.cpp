#include "bare_session.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <cstdlib>

namespace form_runtime::qt {

namespace {

// Whether libdbus finds a session bus without autolaunching one: an address in the environment,
// or the bus socket in the runtime folder, which it tries when no address is set.
bool sessionBusIsKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    struct stat socketStat {};
    return stat((runtime + "/bus").constData(), &socketStat) == 0 && S_ISSOCK(socketStat.st_mode);
}

QtMessageHandler forwardTo = nullptr;

// Drops the toolkit's notes on the missing runtime folder (that none is set, and that the
// stand-in could not be made); every other message goes on as before.
void dropRuntimeFolderNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: "))) return;
    forwardTo(type, context, message);
}

}  // namespace

BareSessionStart::BareSessionStart() {
    // The accessibility bridge asks for the session bus as the application starts. With no bus
    // known, libdbus would autolaunch one: dbus-launch and a dbus-daemon that outlive the program
    // and write under ~/.dbus. An address of a transport that libdbus does not know makes that
    // connection fail at once, with no process, file or message; the bridge then stays idle, as
    // it does in any session without assistive technology. A session that has a bus keeps it,
    // and AT-SPI reads the window as before.
    if (!sessionBusIsKnown()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // As it starts, the toolkit looks into the runtime folder for a sandbox marker. With no
    // XDG_RUNTIME_DIR it would create <temp>/runtime-$USER for that look and warn. For the start
    // alone, the temporary folder is /proc, where no folder can be made: the look finds no marker
    // (there is no sandbox here) and nothing is created; its two notes about it are dropped.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        struct stat procStat {};
        if (stat("/proc", &procStat) != 0 || !S_ISDIR(procStat.st_mode)) return;
        const char* temp = std::getenv("TMPDIR");
        hadTemp_ = temp != nullptr;
        if (hadTemp_) temp_ = temp;
        qputenv("TMPDIR", "/proc");
        redirectedTemp_ = true;
        forwardTo = qInstallMessageHandler(dropRuntimeFolderNotes);
        previousHandler_ = forwardTo;
    }
}

BareSessionStart::~BareSessionStart() {
    if (!redirectedTemp_) return;
    qInstallMessageHandler(previousHandler_);
    if (hadTemp_) {
        qputenv("TMPDIR", QByteArray::fromStdString(temp_));
    } else {
        qunsetenv("TMPDIR");
    }
}

}  // namespace form_runtime::qt
