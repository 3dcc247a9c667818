#pragma once

#include <string>

namespace test_window {

// The image control that holds the picture of task i, and the option button of answer k.
inline std::string imageName(int task) { return "Image" + std::to_string(task); }
inline std::string optionName(int answer) { return "Option" + std::to_string(answer); }

}  // namespace test_window
