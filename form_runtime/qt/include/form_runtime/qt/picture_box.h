#pragma once

#include <QImage>
#include <QWidget>

namespace form_runtime::qt {

// An image control: its picture at the picture's own size, one picture pixel to one screen
// pixel, from the control's top-left corner, never scaled, no border. The picture is held as
// decoded (8-bit indexed for a GIF: a quarter of a 32-bit pixmap) and painted from there.
// Assistive technologies see it as a graphic.
class PictureBox final : public QWidget {
    Q_OBJECT

public:
    PictureBox(QImage picture, QWidget* parent);

    const QImage& picture() const { return picture_; }
    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;

    void updateOpaqueness();
};

}  // namespace form_runtime::qt
