#pragma once
// The three handlers of the test window's buttons. They reach the controls only through the
// form runtime's operations and know nothing of any toolkit.

#include "form_runtime/form.h"
#include "test_window/edition.h"
#include "test_window/test_state.h"

namespace test_window {

// Click of Command1 ("Показать"): shows the task typed into Text1.
void ShowTask(form_runtime::Form& form, TestState& state);

// Click of Command2 ("Проверить"): judges the selected option once per showing.
void CheckAnswer(form_runtime::Form& form, TestState& state, const AnswerKey& answerKey);

// Click of Command3 ("Выход"): ends the program at once.
void EndTest(form_runtime::Form& form);

}  // namespace test_window
