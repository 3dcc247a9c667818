/*
 * Runs a handler behind two catch clauses, so that even the std::bad_function_call of an empty
 * handler ends as a report.
 */
#include "form_runtime/handlers.h"

#include <exception>

namespace form_runtime {

void runHandler(const Handler& handler, Form& form, const std::function<void(const char* what)>& report) {
    try {
        handler(form);
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("Run-time error: the handler failed with an exception of unknown type");
    }
}

}  // namespace form_runtime
