#pragma once

#include <QPushButton>

namespace form_runtime::qt {

// A graphical command button: the face in the palette's Button colour, the caption centred, the
// style's own pressed look. A flat face has no focus mark of the style's own, so while the button
// has the focus a focus rectangle is drawn inside the face: a keyboard user sees which button the
// space bar presses.
class CommandButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace form_runtime::qt
