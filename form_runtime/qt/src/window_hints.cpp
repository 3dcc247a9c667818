/*
 * Marks a window on X11 as one for the taskbar and the pager to skip, by writing two state atoms
 * into a property of the window. It needs a running QGuiApplication, and does nothing on another
 * platform or in a build without xcb.
 */
#include "window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstring>

#ifdef FORM_RUNTIME_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace form_runtime::qt {

#ifdef FORM_RUNTIME_HAVE_XCB
namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 0 lets the server create an atom that does not exist yet. The reply is the caller's to
    // free.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

}  // namespace
#endif

void keepOutOfTaskbar(QWidget* window) {
#ifdef FORM_RUNTIME_HAVE_XCB
    // The offscreen platform offers the same native interface without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    // winId() creates the native window if there is none yet, so the property can be set before
    // the window is shown.
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    const std::array<xcb_atom_t, 2> states{atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId, atom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()), states.data());
    // xcb only queues the request; the flush sends it.
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace form_runtime::qt
