/*
 * Builds a Form1 on the stack, which outlives the run that uses references into it.
 */
#include "open_test_window.h"

#include "form_runtime/run.h"
#include "test_window/form1.h"

namespace programs {

int openTestWindow(const test_window::Edition& edition) {
    const test_window::Form1 form1(edition);
    return form_runtime::run(form1.description(), form1.handlers());
}

}  // namespace programs
