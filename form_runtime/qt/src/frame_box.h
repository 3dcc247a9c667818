#pragma once

#include <QGroupBox>

namespace form_runtime::qt {

// A frame drawn in the classic way: an etched border line around the whole rectangle, the
// caption breaking the top line near the left, the face in the palette's Window colour. The
// children keep their places from the frame's outer top-left corner, where border and caption
// begin.
class FrameBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace form_runtime::qt
