#pragma once
// Form1: the one window of every program, described once; an edition supplies its tables.

#include <memory>

#include "form_runtime/description.h"
#include "form_runtime/handlers.h"
#include "test_window/edition.h"
#include "test_window/test_state.h"

namespace test_window {

// The stored description of Form1 with an edition's caption, layout, tab order, credit line and
// pictures, controls in creation order.
form_runtime::WindowDescription describeForm1(const Edition& edition);

// The window's state and its button handlers. It lives as long as the window.
class Form1 {
public:
    explicit Form1(const Edition& edition);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    const form_runtime::WindowDescription& description() const { return description_; }
    const form_runtime::HandlerTable& handlers() const { return handlers_; }
    const TestState& state() const { return state_; }

private:
    const Edition& edition_;
    TestState state_;
    form_runtime::WindowDescription description_;
    form_runtime::HandlerTable handlers_;
};

}  // namespace test_window
