#pragma once

#include <QImage>

namespace form_runtime::qt {

// A new 8-bit indexed image, its pixels zero, without a colour table. Its pixels lie in memory
// shared with the pictures allocated before it, in blocks of 2 MiB that the kernel may back
// with one huge page each: the twenty pictures of a window then cost a few page faults as it
// opens instead of one for every 4 KiB (each fault is dear on a virtual machine). Memory of a
// block is never reused: the block goes back to the system when the last image in it is gone
// and no more images are being placed in it. Images over 1 MiB, and systems without mmap, get
// an ordinary QImage.
QImage allocateIndexedPicture(int width, int height);

}  // namespace form_runtime::qt
