#pragma once

#include "form_runtime/description.h"
#include "form_runtime/handlers.h"

namespace form_runtime {

// Checks the description, opens the window it describes, runs its event loop until the program
// ends, and returns the process exit status. A description that fails its check is reported
// and no window opens. Each backend provides this.
int run(const WindowDescription& description, const HandlerTable& handlers);

}  // namespace form_runtime
