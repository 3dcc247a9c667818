#pragma once

#include <cstdint>
#include <span>

#include "form_runtime/pictures/indexed_picture.h"

namespace form_runtime::pictures {

// The most pixels a picture may have, on its logical screen and in its image: 16 Mi pixels, far
// above any task picture, far below what would exhaust a 32-bit process.
inline constexpr std::int64_t kMaxGifPixels = 16 * 1024 * 1024;

// Decodes the first image of a GIF (87a or 89a) into an indexed picture of the logical screen's
// size with the file's colour table (the index that a graphic control extension marks as
// transparent keeps its colour with alpha 0). Interlaced images and local colour tables are read
// too. Outside the image, the screen is transparent where the file names a transparent index,
// else in its background colour. Bytes that are no GIF, or a screen or an image of more than
// kMaxGifPixels, give an empty picture before any memory is taken for pixels; a truncated or
// corrupt image keeps what was decoded of it before the fault.
IndexedPicture decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace form_runtime::pictures
