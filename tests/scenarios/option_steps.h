#pragma once
// The arrow keys among the four option buttons, for every backend: each step says which option
// has the focus and is selected, which arrow is pressed, and which option then has the focus and
// is the one selected. The options step in their order and wrap round at the ends.

#include <array>
#include <string_view>

namespace scenarios {

enum class Arrow { Up, Down, Left, Right };

struct OptionStep {
    std::string_view from;
    Arrow arrow;
    std::string_view to;
};

inline constexpr std::array<OptionStep, 12> kOptionSteps{{
    {"Option1", Arrow::Down, "Option2"},
    {"Option2", Arrow::Down, "Option3"},
    {"Option3", Arrow::Down, "Option4"},
    {"Option4", Arrow::Down, "Option1"},
    {"Option2", Arrow::Right, "Option3"},
    {"Option4", Arrow::Right, "Option1"},
    {"Option3", Arrow::Up, "Option2"},
    {"Option2", Arrow::Up, "Option1"},
    {"Option1", Arrow::Up, "Option4"},
    {"Option3", Arrow::Left, "Option2"},
    {"Option4", Arrow::Left, "Option3"},
    {"Option1", Arrow::Left, "Option4"},
}};

inline constexpr std::array<std::string_view, 4> kOptions{"Option1", "Option2", "Option3", "Option4"};

}  // namespace scenarios
