/*
 * Turns scenario steps into mouse and key events on the form's widgets, looked up by name, and
 * reads the outcome back from those same widgets.
 */
#include "qt_driver.h"

#include <cstdlib>

namespace qt_tests {

QtWindow::QtWindow(const test_window::Edition& edition)
    : form1_(edition), form_(form1_.description(), form1_.handlers()) {
    // Qt reports a child widget as visible only once its ancestors are shown, so visibleTask()
    // depends on this.
    form_.show();
}

void QtDriver::type(std::string_view text) {
    auto* edit = qobject_cast<QLineEdit*>(window_.widget("Text1"));
    QTest::mouseClick(edit, Qt::LeftButton);
    // Selecting all before Backspace makes the new text replace the old; an empty text just leaves
    // the box blank.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Sent character by character as key events: QTest::keyClicks cannot send Cyrillic.
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (const QChar ch : typed) {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void QtDriver::select(int option) {
    QTest::mouseClick(window_.widget("Option" + std::to_string(option)), Qt::LeftButton);
}

void QtDriver::press(std::string_view button) { QTest::mouseClick(window_.widget(button), Qt::LeftButton); }

std::string QtDriver::caption(std::string_view label) {
    return qobject_cast<QLabel*>(window_.widget(label))->text().toStdString();
}

int QtDriver::selectedOption() {
    int selected = 0;
    for (int option = 1; option <= 4; ++option) {
        if (qobject_cast<QRadioButton*>(window_.widget("Option" + std::to_string(option)))->isChecked()) {
            // A second checked button turns the result into -1, and it stays there: with 2 and 3
            // checked it goes 0, 2, -1.
            selected = selected == 0 ? option : -1;
        }
    }
    return selected;
}

// Gives 0 when no picture is visible and -1 when several are.
int QtDriver::visibleTask() {
    int visible = 0;
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        if (window_.widget("Image" + std::to_string(task))->isVisible()) visible = visible == 0 ? task : -1;
    }
    return visible;
}

}  // namespace qt_tests
