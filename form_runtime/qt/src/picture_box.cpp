#include "form_runtime/qt/picture_box.h"

#include <QPainter>
#include <QPaintEvent>

#include "picture_box_accessible.h"

namespace form_runtime::qt {

PictureBox::PictureBox(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    installPictureBoxAccessibility();
    updateOpaqueness();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), picture_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateOpaqueness();
}

// A picture without transparent pixels that covers the whole control hides what lies behind it,
// so Qt need not paint the window beneath it first.
void PictureBox::updateOpaqueness() {
    const bool covers = picture_.width() >= width() && picture_.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && covers && !picture_.hasAlphaChannel());
}

}  // namespace form_runtime::qt
