#pragma once

#include <functional>
#include <map>
#include <string>

#include "form_runtime/form.h"

namespace form_runtime {

// The code a button's Click runs, found by the name that the description gives it.
using Handler = std::function<void(Form&)>;
using HandlerTable = std::map<std::string, Handler, std::less<>>;

// Runs a handler for one Click. A run-time error, or any other exception whatever its type,
// stops the handler at the operation that failed; it is handed to report and goes no further
// (nothing may unwind into the window system), so the window stays open and what the handler
// changed before stays changed.
void runHandler(const Handler& handler, Form& form, const std::function<void(const char* what)>& report);

}  // namespace form_runtime
