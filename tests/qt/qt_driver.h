#pragma once
// Drives the real Qt widgets of Form1 as a student would: keys into Text1, clicks on the
// option buttons and the buttons.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "form_runtime/qt/qt_form.h"
#include "scenarios/scenario.h"
#include "test_window/form1.h"

namespace qt_tests {

// Form1 of an edition, built by the Qt backend and shown (offscreen unless a display is set).
class QtWindow {
public:
    explicit QtWindow(const test_window::Edition& edition);
    form_runtime::qt::QtForm& form() { return form_; }
    const test_window::Form1& form1() const { return form1_; }
    QWidget* widget(std::string_view name) const { return form_.widget(name); }

private:
    test_window::Form1 form1_;
    form_runtime::qt::QtForm form_;
};

class QtDriver final : public scenarios::ScenarioDriver {
public:
    explicit QtDriver(const test_window::Edition& edition) : window_(edition) {}

    void type(std::string_view text) override;
    void select(int option) override;
    void press(std::string_view button) override;
    std::string caption(std::string_view label) override;
    int selectedOption() override;
    int visibleTask() override;
    const test_window::TestState& state() override { return window_.form1().state(); }
    bool ended() override { return window_.form().ended(); }
    std::string decimalSeparator() override { return window_.form().numberFormat().decimalSeparator; }

    QtWindow& window() { return window_; }

private:
    QtWindow window_;
};

}  // namespace qt_tests
