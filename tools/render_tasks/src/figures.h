#pragma once
// Figures of a task (charts, mazes, graphs) are SVG files beside its source, placed by
// <img src="aNN-name.svg" width="W" height="H">: each is drawn at exactly W by H pixels.

#include <QDir>
#include <QTextDocument>

namespace render_tasks {

// Draws every figure the document refers to from its SVG file in `folder` and adds the drawing
// to the document's resources under the name it is referred to by. Throws RenderError for an
// image that is not named "<task>-<name>.svg" (task: "a01" to "a20"), lacks its width or height,
// or cannot be read.
void loadFigures(QTextDocument& document, const QDir& folder, const QString& task);

}  // namespace render_tasks
