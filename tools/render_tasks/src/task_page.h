#pragma once
// One task page laid out with Qt's rich text at a picture's exact size.

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>

namespace render_tasks {

// Lays `html` out with the shared stylesheet at exactly `size.width()` pixels and paints it,
// anti-aliased and at 96 pixels per inch, in black on a white image of exactly `size`. Figures
// are read from `figureFolder` (those of `task`, "a01" to "a20"). Throws RenderError when the
// content is wider or taller than `size`.
QImage renderTaskPage(const QString& html, const QDir& figureFolder, const QString& task, QSize size);

}  // namespace render_tasks
