#pragma once
// Reduces a rendered page to the number of colours its picture's colour table holds.

#include <cstdint>
#include <optional>
#include <vector>

#include <QImage>

#include "form_runtime/description.h"

namespace render_tasks {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<form_runtime::Rgb> palette;  // exactly the colour table's entries
    std::vector<std::uint8_t> pixels;        // row by row, one palette index a pixel
};

// A page of greys only gets an even ramp from black to white; a page with colour gets its own
// colours when they are few enough, and otherwise a median cut of them. Each pixel takes the
// nearest entry. `reservedIndex`, when given, is an entry no pixel may use (it is white). The
// result depends on the pixels alone. `colours` must lie from 2 to 256.
IndexedImage quantise(const QImage& image, int colours, std::optional<int> reservedIndex);

}  // namespace render_tasks
