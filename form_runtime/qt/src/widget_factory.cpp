#include "widget_factory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "command_button.h"
#include "form_runtime/qt/gif_picture.h"
#include "form_runtime/qt/picture_box.h"
#include "frame_box.h"
#include "option_button.h"

namespace form_runtime::qt {

namespace {

QColor toQColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QString toQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// An opaque label: its whole rectangle in its background colour, the text from the top edge,
// broken at spaces, cut off where it leaves the rectangle.
QWidget* createLabel(const ControlDescription& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(control.alignment) | Qt::AlignTop);
    label->setText(toQString(control.caption));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    if (control.backColour) palette.setColor(QPalette::Window, toQColor(*control.backColour));
    if (control.foreColour) palette.setColor(QPalette::WindowText, toQColor(*control.foreColour));
    label->setPalette(palette);
    return label;
}

// A picture at its own size from the control's top-left corner, never scaled; no border. It is
// decoded here, as the window opens, and held as decoded for as long as the window lives.
QWidget* createImage(const ControlDescription& control, QWidget* parent) {
    return new PictureBox(decodeGif(control.picture), parent);
}

// A graphical button: the whole face in the described colour, the caption centred, the style's
// own pressed drawing kept and a focus rectangle inside the face. Never the default button.
QWidget* createButton(const ControlDescription& control, QWidget* parent) {
    auto* button = new CommandButton(toQString(control.caption), parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    if (control.backColour) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, toQColor(*control.backColour));
        button->setPalette(palette);
        button->setFlat(true);
        button->setAutoFillBackground(true);
    }
    return button;
}

QWidget* createTextBox(const ControlDescription& control, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // The box itself sets no limit on the length of what is typed.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setAlignment(horizontal(control.alignment) | Qt::AlignVCenter);
    edit->setText(toQString(control.caption));
    if (control.foreColour) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, toQColor(*control.foreColour));
        edit->setPalette(palette);
    }
    return edit;
}

// The application's own palette, every role marked as set, so that the window's colours are not
// inherited in its place.
QPalette standardPalette() {
    const QPalette standard = QApplication::palette();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, standard.color(g, r));
        }
    }
    return palette;
}

// The frame and its option buttons keep the platform's standard colours, not the window's; the
// caption lies on the frame's top line.
QWidget* createFrame(const ControlDescription& control, QWidget* parent) {
    auto* frame = new FrameBox(toQString(control.caption), parent);
    frame->setPalette(standardPalette());
    frame->setAutoFillBackground(true);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QWidget* createOption(const ControlDescription& control, QWidget* parent) {
    auto* option = new OptionButton(toQString(control.caption), parent);
    option->setAutoExclusive(true);
    option->setChecked(control.selected);
    return option;
}

}  // namespace

QFont fontFor(const Font& font) {
    QFont qfont;
    qfont.setFamilies({toQString(font.face), QStringLiteral("Microsoft Sans Serif"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    qfont.setPointSizeF(font.points);
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(false);
    qfont.setUnderline(false);
    qfont.setStrikeOut(false);
    return qfont;
}

QRect pixelRect(const Placement& placement) {
    return QRect(twipsToPixels(placement.left), twipsToPixels(placement.top), twipsToPixels(placement.width),
                 twipsToPixels(placement.height));
}

QWidget* createControlWidget(const ControlDescription& control, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Label: widget = createLabel(control, parent); break;
    case ControlKind::Image: widget = createImage(control, parent); break;
    case ControlKind::CommandButton: widget = createButton(control, parent); break;
    case ControlKind::TextBox: widget = createTextBox(control, parent); break;
    case ControlKind::Frame: widget = createFrame(control, parent); break;
    case ControlKind::OptionButton: widget = createOption(control, parent); break;
    }
    widget->setObjectName(toQString(control.name));
    if (control.font) widget->setFont(fontFor(*control.font));
    widget->setGeometry(pixelRect(control.placement));
    if (!canTakeFocus(control.kind)) widget->setFocusPolicy(Qt::NoFocus);
    widget->setVisible(control.visible);
    return widget;
}

}  // namespace form_runtime::qt
