#pragma once

#include <functional>
#include <map>
#include <string>

#include "form_runtime/form.h"

namespace form_runtime {

// The code a button's Click runs, found by the name that the description gives it.
using Handler = std::function<void(Form&)>;
using HandlerTable = std::map<std::string, Handler, std::less<>>;

}  // namespace form_runtime
