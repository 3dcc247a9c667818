/*
 * Binds the handler names used in the description to functions working on this object's state.
 */
#include "test_window/form1.h"

#include "test_window/handlers.h"

namespace test_window {

Form1::Form1(const Edition& edition) : edition_(edition), description_(describeForm1(edition)) {
    // The handler captures this, so the Form1 must outlive every call made through the table.
    handlers_.emplace("ShowTask", [this](form_runtime::Form& form) { ShowTask(form, state_); });
    handlers_.emplace("CheckAnswer", [this](form_runtime::Form& form) {
        CheckAnswer(form, state_, edition_.tables.answerKey);
    });
    handlers_.emplace("EndTest", [](form_runtime::Form& form) { EndTest(form); });
}

}  // namespace test_window
