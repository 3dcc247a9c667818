#include "option_button.h"

#include <QKeyEvent>

namespace form_runtime::qt {

namespace {

// The next (or previous) option of the same container in the focus chain, which follows the
// tab order and is closed, so it wraps round; nullptr when there is no other option to go to.
QRadioButton* neighbour(QRadioButton* option, bool forward) {
    for (QWidget* w = forward ? option->nextInFocusChain() : option->previousInFocusChain(); w != option;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        auto* other = qobject_cast<QRadioButton*>(w);
        if (other != nullptr && other->parentWidget() == option->parentWidget() && other->isVisible() &&
            other->isEnabled()) {
            return other;
        }
    }
    return nullptr;
}

}  // namespace

void OptionButton::keyPressEvent(QKeyEvent* event) {
    bool forward = false;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: forward = true; break;
    case Qt::Key_Up:
    case Qt::Key_Left: break;
    default: QRadioButton::keyPressEvent(event); return;
    }
    if (QRadioButton* next = neighbour(this, forward)) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        next->setChecked(true);
    }
    event->accept();
}

}  // namespace form_runtime::qt
