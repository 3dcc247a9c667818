#include <optional>

#include "control_names.h"
#include "test_window/handlers.h"
#include "test_window/task_number.h"

namespace test_window {

namespace fr = form_runtime;

namespace {

// A press while the last showing is unchecked costs one error, once two valid showings have
// been counted: the first showing may be left unchecked for free.
void UncheckedPenalty(TestState& state) {
    if (state.AnsweredFlag.equals(0) && state.ShownCount.greaterThan(1)) {
        state.ErrorCount = state.ErrorCount.plusOne();
    }
}

}  // namespace

void ShowTask(fr::Form& form, TestState& state) {
    fr::setCaption(form, "Label6", "");
    for (int task = 1; task <= kTaskCount; ++task) fr::setVisible(form, imageName(task), false);

    UncheckedPenalty(state);

    if (fr::getText(form, "Text1").empty()) return;

    // A text that reads as no number shows no task and leaves the task number as it was, so
    // that nothing the student has counted so far is lost.
    const std::optional<double> number = taskNumberFromText(fr::getText(form, "Text1"), form.numberFormat());
    if (!number) return;
    state.TaskNumber = StateValue::real(*number);

    if (state.TaskNumber.lessThan(1) || state.TaskNumber.greaterThan(kTaskCount)) return;

    state.ShownCount = state.ShownCount.plusOne();
    for (int task = 1; task <= kTaskCount; ++task) {
        if (state.TaskNumber.equals(task)) fr::setVisible(form, imageName(task), true);
    }
    state.AnsweredFlag = StateValue::whole(0);
    state.ChecksSinceShow = 0;

    fr::setCaption(form, "Label4", state.ErrorCount.text());
    fr::setCaption(form, "Label8", state.ShownCount.text());
}

}  // namespace test_window
