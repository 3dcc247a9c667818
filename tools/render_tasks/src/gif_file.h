#pragma once
// Writes an indexed page as a GIF89a file in the one form every task picture has.

#include <cstdint>
#include <optional>
#include <vector>

#include "quantise.h"

namespace render_tasks {

// GIF89a: logical screen = the image's size, a global colour table of exactly the palette's
// entries (a power of two from 2 to 256), one image at 0,0 covering the whole screen, no local
// colour table, no interlacing. A graphic control extension comes only with `transparentIndex`,
// and then marks that entry transparent. Throws RenderError when giflib refuses.
std::vector<std::uint8_t> encodeGif(const IndexedImage& image, std::optional<int> transparentIndex);

}  // namespace render_tasks
