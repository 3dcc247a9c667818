/*
 * Answers Qt's accessibility queries for picture boxes: a factory registered once builds an
 * interface on request, and that interface reads the description, the picture's size and the
 * screen position from the live widget.
 */
#include "picture_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "form_runtime/qt/picture_box.h"

namespace form_runtime::qt {

namespace {

class AccessiblePicture final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePicture(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the image base must come before the conversion to void*, as that base lies
        // at another address than the QAccessibleWidget part.
        if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return box()->picture().size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

private:
    const PictureBox* box() const { return static_cast<const PictureBox*>(widget()); }
};

QAccessibleInterface* accessiblePicture(const QString& className, QObject* object) {
    // Qt also asks with the names of base classes; null leaves the object to another factory or a
    // later query.
    if (className != QLatin1String(PictureBox::staticMetaObject.className())) return nullptr;
    auto* box = qobject_cast<PictureBox*>(object);
    return box != nullptr ? new AccessiblePicture(box) : nullptr;
}

}  // namespace

void installPictureBoxAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePicture);
        return true;
    }();
    (void)installed;
}

}  // namespace form_runtime::qt
