#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "form_runtime/pictures/pixel_memory.h"

namespace form_runtime::pictures {

// A colour as 0xAARRGGBB: the layout of Qt's QRgb, and of a Windows RGBQUAD read as a word.
using Colour = std::uint32_t;

// A decoded picture at one byte a pixel: each byte is an index into the 256-entry colour table.
// Rows lie top first, stride bytes apart; the stride is the width rounded up to a multiple of
// four, as both Qt's indexed images and Windows' device-independent bitmaps lay out their rows,
// so either can paint these pixels where they lie.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    PixelMemory pixels;
    std::array<Colour, 256> colours{};
    bool hasTransparency = false;  // some index has alpha 0 and lets through what lies behind

    bool empty() const { return pixels.data() == nullptr; }
    std::size_t sizeInBytes() const { return stride * static_cast<std::size_t>(height); }
    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * stride; }
    const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * stride; }
};

}  // namespace form_runtime::pictures
