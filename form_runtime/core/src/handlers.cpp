#include "form_runtime/handlers.h"

#include <exception>

namespace form_runtime {

void runHandler(const Handler& handler, Form& form, void (*report)(const char* what)) {
    try {
        handler(form);
    } catch (const std::exception& error) {
        report(error.what());
    }
}

}  // namespace form_runtime
