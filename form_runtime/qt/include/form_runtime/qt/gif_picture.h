#pragma once

#include <QImage>
#include <cstdint>
#include <span>

#include "form_runtime/pictures/indexed_picture.h"

namespace form_runtime::qt {

// An 8-bit indexed QImage over the picture's own pixels, which it takes over (no copy), with
// the picture's 256 colours; a null image for an empty picture.
QImage toImage(pictures::IndexedPicture picture);

// A GIF decoded by the form runtime's one GIF decoder (form_runtime/pictures) as a QImage.
QImage decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace form_runtime::qt
