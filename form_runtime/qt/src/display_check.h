#pragma once

namespace form_runtime::qt {

// Whether the window cannot open because there is no display to open it on: the platform that
// the toolkit will use draws through a display server (X11 or Wayland, the default when
// QT_QPA_PLATFORM is unset), and neither DISPLAY nor WAYLAND_DISPLAY names one, as over a plain
// ssh. The toolkit would abort there with a misleading note; the caller says plainly what is
// missing instead. A platform without a display server (offscreen) needs none.
bool displayIsMissing();

}  // namespace form_runtime::qt
