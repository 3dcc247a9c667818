#pragma once

#include <QImage>
#include <cstdint>
#include <span>

namespace form_runtime::qt {

// Decodes the first image of a GIF (87a or 89a) into an 8-bit indexed picture of the logical
// screen's size, one byte a pixel, with the file's colour table (256 entries; the index that a
// graphic control extension marks as transparent keeps its colour with alpha 0, as Qt's own
// reader gives it). Interlaced images and local colour tables are read too. Outside the image,
// the screen is transparent where the file names a transparent index, else in its background
// colour. Bytes that are no GIF, or a screen larger than kMaxGifPixels, give a null image; a
// truncated or corrupt image keeps what was decoded of it before the fault.
QImage decodeGif(std::span<const std::uint8_t> bytes);

inline constexpr std::int64_t kMaxGifPixels = 16 * 1024 * 1024;

}  // namespace form_runtime::qt
