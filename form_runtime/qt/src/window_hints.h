#pragma once

class QWidget;

namespace form_runtime::qt {

// Keeps the window out of the taskbar and the pager. Qt has no API for it: on X11 the
// _NET_WM_STATE property is set through xcb before the window is first mapped, and Qt merges
// its own states into it at map time. Other platforms (offscreen) have no taskbar to skip.
void keepOutOfTaskbar(QWidget* window);

}  // namespace form_runtime::qt
