#pragma once

#include <cstdint>

#include "test_window/state_value.h"

namespace test_window {

// All that the test window remembers between two presses. Written and read only by ShowTask
// and CheckAnswer; it starts empty, with ChecksSinceShow at 0.
struct TestState {
    StateValue TaskNumber;    // the number taken from Text1 by the last press of "Показать" that gave one
    StateValue ErrorCount;    // wrong answers plus penalties for unchecked showings
    StateValue ShownCount;    // valid showings; a task shown again counts again
    StateValue AnsweredFlag;  // 0 after a valid showing, 1 after an effective check
    std::uint8_t ChecksSinceShow = 0;  // effective checks since the last valid showing: 0 or 1

    friend bool operator==(const TestState&, const TestState&) = default;
};

}  // namespace test_window
