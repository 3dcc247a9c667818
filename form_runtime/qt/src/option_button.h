#pragma once

#include <QRadioButton>

namespace form_runtime::qt {

// An option button of a group: the arrow keys step through the group's options in their tab
// order, Down and Right to the next, Up and Left to the previous, wrapping round at the ends,
// and the option stepped to is selected, as the Windows dialog manager does. Qt's own stepping
// goes by geometry, which in a grid of options skips some.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace form_runtime::qt
