#include "frame_box.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <qdrawutil.h>

namespace form_runtime::qt {

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The top line runs through the middle of the caption's line of text.
    const QRect border = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);

    const QString caption = title();
    if (caption.isEmpty()) return;
    const int inset = metrics.averageCharWidth();
    const int gap = 2;
    const int width = std::min(metrics.horizontalAdvance(caption) + 2 * gap, this->width() - 2 * inset);
    if (width <= 0) return;
    const QRect captionRect(inset, 0, width, metrics.height());
    // The caption's strip hides the line behind it; a caption wider than the frame is cut off.
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setClipRect(captionRect);
    style()->drawItemText(&painter, captionRect.adjusted(gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          palette(), isEnabled(), caption, QPalette::WindowText);
}

}  // namespace form_runtime::qt
