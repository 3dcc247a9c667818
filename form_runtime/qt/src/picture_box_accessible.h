#pragma once

namespace form_runtime::qt {

// Makes assistive technologies see every PictureBox as a graphic with an image of its
// picture's size, as they see a QLabel that shows a pixmap. Safe to call more than once.
void installPictureBoxAccessibility();

}  // namespace form_runtime::qt
