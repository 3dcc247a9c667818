#pragma once
// The one way the renderer fails: a message that says what is wrong, for main() to print.

#include <stdexcept>

namespace render_tasks {

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace render_tasks
