#pragma once

#include <cstdint>
#include <span>

namespace test_window {

// The icon of every program: 48 by 48 pixels, 256 colours, as an .ico file.
std::span<const std::uint8_t> form1Icon();

}  // namespace test_window
