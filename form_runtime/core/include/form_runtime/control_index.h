#pragma once

#include <map>
#include <string>
#include <string_view>

#include "form_runtime/description.h"
#include "form_runtime/form.h"

namespace form_runtime {

// Finds a control of a description by its name: the reference that every backend hands out.
class ControlIndex {
public:
    explicit ControlIndex(const WindowDescription& description);

    // The control of that name; an invalid reference when the description has none.
    ControlRef find(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> indexByName_;
};

}  // namespace form_runtime
