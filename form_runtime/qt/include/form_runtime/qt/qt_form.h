#pragma once
// The Qt 6 Widgets backend of the form runtime (the Linux build).
//
// What it implements:
//  - a fixed-size dialog window whose client area takes the described place and size, with a
//    title, a close button, no minimise or maximise button and no taskbar entry (X11);
//  - labels, image controls, buttons, a text box and a frame with option buttons, with the
//    described fonts, colours and alignments;
//  - every picture decoded as the window opens, by our own GIF reader, and held 8-bit indexed
//    (PictureBox): Qt's reader gives 32-bit pixels, four times the memory and ten times the time;
//  - what lies in front: labels and image controls behind every other control, the one created
//    earlier in front of one created later;
//  - tab order from the tab indexes, focus on the first control in tab order that can take it;
//  - Click of a button runs its handler; a run-time error is reported and the window stays.
//
// Handlers never see a widget: tests and the start-up code may.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form_runtime/description.h"
#include "form_runtime/form_core.h"
#include "form_runtime/handlers.h"

class QWidget;

namespace form_runtime::qt {

class QtForm final : public FormCore {
public:
    // Builds the window and all its controls, hidden. A QApplication must exist.
    QtForm(const WindowDescription& description, const HandlerTable& handlers);
    ~QtForm() override;
    QtForm(const QtForm&) = delete;
    QtForm& operator=(const QtForm&) = delete;

    // Shows the window and puts the focus on the first control in tab order that can take it.
    void show();

    QWidget* window() const;
    QWidget* widget(std::string_view name) const;

    NumberFormat numberFormat() const override;

private:
    std::unique_ptr<QWidget> window_;
    std::vector<QWidget*> widgets_;  // by the index of the control in the description
    QWidget* firstFocus_ = nullptr;

    void showCaption(std::size_t index, std::string_view caption) override;
    void showControl(std::size_t index, bool visible) override;
    std::string readText(std::size_t index) const override;
    bool readChecked(std::size_t index) const override;
    void hideWindow() override;
};

}  // namespace form_runtime::qt
