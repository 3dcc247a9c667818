#include "form_runtime/qt/gif_picture.h"

#include "form_runtime/pictures/gif_decoder.h"

namespace form_runtime::qt {

namespace {

void releasePixels(void* pixels) { delete[] static_cast<std::uint8_t*>(pixels); }

}  // namespace

QImage toImage(pictures::IndexedPicture picture) {
    if (picture.empty()) return {};
    std::uint8_t* pixels = picture.pixels.release();
    QImage image(pixels, picture.width, picture.height, static_cast<qsizetype>(picture.stride),
                 QImage::Format_Indexed8, releasePixels, pixels);
    image.setColorTable(QList<QRgb>(picture.colours.begin(), picture.colours.end()));
    return image;
}

QImage decodeGif(std::span<const std::uint8_t> bytes) { return toImage(pictures::decodeGif(bytes)); }

}  // namespace form_runtime::qt
