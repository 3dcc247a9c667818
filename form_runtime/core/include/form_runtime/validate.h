#pragma once

#include <string>
#include <vector>

#include "form_runtime/description.h"

namespace form_runtime {

// Checks a description before any window is made from it: unique names, known containers,
// every control inside its container, tab indexes unique, pictures and handlers where they
// belong and only there. Returns one line per fault; empty when the description is sound.
std::vector<std::string> validate(const WindowDescription& description,
                                  const std::vector<std::string>& handlerNames);

}  // namespace form_runtime
