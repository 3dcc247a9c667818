/*
 * Hands the press straight to the form's end(), touching no test state.
 */
#include "test_window/handlers.h"

namespace test_window {

void EndTest(form_runtime::Form& form) { form.end(); }

}  // namespace test_window
