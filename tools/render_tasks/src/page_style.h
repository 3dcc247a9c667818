#pragma once
// The look shared by every task page of every edition: fonts, margins, the heading "A<N>" in a
// column of its own to the left of the task, and the classes a task's source may use.

#include <QString>
#include <QStringList>

namespace render_tasks {

// The font families the stylesheet names: the text face first, then the program text's. The
// renderer refuses to run without them, and every character of a page must be in the one of
// them it is set in.
QStringList pageFontFamilies();

// The size of the text face, in pixels; the stylesheet's sizes are set around it.
inline constexpr int kTextPixelSize = 14;

// The blank border around the page's content, in pixels.
inline constexpr int kPageMargin = 6;

// The width of the column that holds the heading "A1" to "A20", the same on every page so that
// the text of every task begins at the same place.
inline constexpr int kHeadingWidth = 44;

QString pageStyleSheet();

// The whole page of task `number`: the heading "A<number>" beside the task's own fragment.
QString taskPageHtml(int number, const QString& fragment);

}  // namespace render_tasks
