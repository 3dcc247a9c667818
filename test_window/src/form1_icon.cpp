/*
 * Supplies the window's icon bytes from the first entry that form1_icon_file gives.
 */
#include "form1_icon.h"

#include "form1_icon_file.h"

namespace test_window {

std::span<const std::uint8_t> form1Icon() { return form1_icon_file()[0]; }

}  // namespace test_window
