#pragma once

#include <string>
#include <vector>

#include "form_runtime/description.h"
#include "form_runtime/handlers.h"

namespace form_runtime {

// Checks a description before any window is made from it: unique names, known containers,
// every control inside its container, tab indexes unique, pictures and handlers where they
// belong and only there. Returns one line per fault; empty when the description is sound.
std::vector<std::string> validate(const WindowDescription& description,
                                  const std::vector<std::string>& handlerNames);

// What every backend's run() does first: checks the description against the handlers it is
// given and reports each fault on stderr. True when the window may open.
bool checkBeforeOpening(const WindowDescription& description, const HandlerTable& handlers);

}  // namespace form_runtime
