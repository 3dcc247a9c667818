#include "command_button.h"

#include <QApplication>
#include <QCommonStyle>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace form_runtime::qt {

namespace {

// Qt's common style draws the focus rectangle as a plain line in black or white, whichever stands
// out from the face. Fusion's own is a translucent tint over the whole rectangle: on the green
// face it is hard to see and it changes the face's colour. One instance, owned by the application.
QStyle& focusMarkStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new QCommonStyle;
        style->setParent(QCoreApplication::instance());
    }
    return *style;
}

}  // namespace

void CommandButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionButton button;
    initStyleOption(&button);
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(button);
    // Where the button's own style puts a focus mark: inside the face.
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    focus.backgroundColor = palette().color(QPalette::Button);
    // The mark shows whenever the button has the focus, the button the window opens with too.
    focus.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    QPainter painter(this);
    focusMarkStyle().drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace form_runtime::qt
