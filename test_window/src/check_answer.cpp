#include "control_names.h"
#include "test_window/handlers.h"

namespace test_window {

namespace fr = form_runtime;

void CheckAnswer(fr::Form& form, TestState& state, const AnswerKey& answerKey) {
    if (state.ChecksSinceShow > 0) return;

    // Only the key's option button decides: with any other selected the answer is wrong. The
    // task judged is the one held in TaskNumber; none matches when it is empty or outside 1..20.
    for (int task = 1; task <= kTaskCount; ++task) {
        const std::string keyOption = optionName(answerKey[static_cast<std::size_t>(task - 1)]);
        if (fr::getValue(form, keyOption) == fr::kFalse && state.TaskNumber.equals(task)) {
            state.ErrorCount = state.ErrorCount.plusOne();
            fr::setCaption(form, "Label6", "Ошибка");
        }
        if (fr::getValue(form, keyOption) == fr::kTrue && state.TaskNumber.equals(task)) {
            fr::setCaption(form, "Label6", "Правильно");
        }
    }

    fr::setCaption(form, "Label4", state.ErrorCount.lessThan(1) ? std::string("0") : state.ErrorCount.text());
    fr::setCaption(form, "Label8", state.ShownCount.text());

    state.ChecksSinceShow = static_cast<std::uint8_t>(state.ChecksSinceShow + 1);
    state.AnsweredFlag = StateValue::whole(1);
}

}  // namespace test_window
