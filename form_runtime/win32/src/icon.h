#pragma once
// The window's icon, made from the bytes of an .ico file held in memory.

#include <windows.h>

#include <cstdint>
#include <span>

namespace form_runtime::win32 {

// The icon image of the file whose size is closest to size pixels, scaled to size; with size 0,
// the largest image at its own size. nullptr when the bytes are no icon file.
HICON iconFromFile(std::span<const std::uint8_t> file, int size);

}  // namespace form_runtime::win32
