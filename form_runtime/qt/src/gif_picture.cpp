/*
 * Wraps a decoded GIF's pixels in a QImage without copying them, their owner moved to the heap to
 * outlive the call.
 */
#include "form_runtime/qt/gif_picture.h"

#include "form_runtime/pictures/gif_decoder.h"

#include <utility>

namespace form_runtime::qt {

namespace {

// Qt calls this when the last QImage sharing the pixels is gone.
void releasePixels(void* memory) { delete static_cast<pictures::PixelMemory*>(memory); }

}  // namespace

QImage toImage(pictures::IndexedPicture picture) {
    if (picture.empty()) return {};
    auto* memory = new pictures::PixelMemory(std::move(picture.pixels));
    // Rows are padded to four bytes, so the stride is passed: width 5 has stride 8.
    QImage image(memory->data(), picture.width, picture.height, static_cast<qsizetype>(picture.stride),
                 QImage::Format_Indexed8, releasePixels, memory);
    image.setColorTable(QList<QRgb>(picture.colours.begin(), picture.colours.end()));
    return image;
}

QImage decodeGif(std::span<const std::uint8_t> bytes) { return toImage(pictures::decodeGif(bytes)); }

}  // namespace form_runtime::qt
