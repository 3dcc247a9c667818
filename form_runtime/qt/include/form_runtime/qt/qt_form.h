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

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form_runtime/description.h"
#include "form_runtime/form.h"
#include "form_runtime/handlers.h"

class QWidget;

namespace form_runtime::qt {

class QtForm final : public Form {
public:
    // Builds the window and all its controls, hidden. A QApplication must exist.
    QtForm(const WindowDescription& description, const HandlerTable& handlers);
    ~QtForm() override;
    QtForm(const QtForm&) = delete;
    QtForm& operator=(const QtForm&) = delete;

    // Shows the window and puts the focus on the first control in tab order that can take it.
    void show();

    // What end() does besides hiding the window; the program quits the event loop here.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    bool ended() const { return ended_; }

    QWidget* window() const;
    QWidget* widget(std::string_view name) const;

    ControlRef control(std::string_view name) override;
    Status setCaption(ControlRef control, std::string_view caption) override;
    Status setVisible(ControlRef control, VbBool visible) override;
    Status getText(ControlRef control, std::string& text) override;
    Status getValue(ControlRef control, VbBool& value) override;
    void end() override;
    NumberFormat numberFormat() const override;
    const char* controlKindName(ControlRef control) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::function<void()> onEnd_;
    bool ended_ = false;

    void click(const Handler& handler);
};

}  // namespace form_runtime::qt
