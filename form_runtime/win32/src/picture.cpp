#include "picture.h"

#include <objidl.h>
#include <shlwapi.h>
// GDI+ after the Windows headers it builds on.
#include <gdiplus.h>

#include <cstring>
#include <limits>
#include <utility>

namespace form_runtime::win32 {

namespace gdip = Gdiplus::DllExports;

Picture::~Picture() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), width_(other.width_), height_(other.height_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
        bitmap_ = std::exchange(other.bitmap_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

void Picture::draw(HDC dc, int left, int top, const RECT& clip) const {
    if (bitmap_ == nullptr) return;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, bitmap_);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, left, top, width_, height_, source, 0, 0, width_, height_, blend);
    SelectObject(source, previous);
    DeleteDC(source);
    RestoreDC(dc, saved);
}

PictureDecoder::PictureDecoder() {
    Gdiplus::GdiplusStartupInput input;
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
}

PictureDecoder::~PictureDecoder() {
    if (started_) Gdiplus::GdiplusShutdown(token_);
}

namespace {

// A top-down 32-bit DIB section holding the locked premultiplied pixels.
HBITMAP copyToBitmap(const Gdiplus::BitmapData& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(pixels.Width);
    info.bmiHeader.biHeight = -static_cast<LONG>(pixels.Height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) return bitmap;
    const std::size_t row = static_cast<std::size_t>(pixels.Width) * 4;
    for (UINT y = 0; y < pixels.Height; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(pixels.Scan0) + static_cast<std::ptrdiff_t>(y) * pixels.Stride;
        std::memcpy(static_cast<std::uint8_t*>(bits) + y * row, from, row);
    }
    return bitmap;
}

}  // namespace

Picture PictureDecoder::decode(std::span<const std::uint8_t> bytes) const {
    if (!started_ || bytes.empty() || bytes.size() > std::numeric_limits<UINT>::max()) return {};
    IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (stream == nullptr) return {};
    Gdiplus::GpBitmap* image = nullptr;
    const bool decoded = gdip::GdipCreateBitmapFromStream(stream, &image) == Gdiplus::Ok && image != nullptr;
    stream->Release();
    if (!decoded) return {};

    Picture picture;
    UINT width = 0;
    UINT height = 0;
    gdip::GdipGetImageWidth(image, &width);
    gdip::GdipGetImageHeight(image, &height);
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData pixels{};
    if (width > 0 && height > 0 &&
        gdip::GdipBitmapLockBits(image, &whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &pixels) ==
            Gdiplus::Ok) {
        HBITMAP bitmap = copyToBitmap(pixels);
        gdip::GdipBitmapUnlockBits(image, &pixels);
        if (bitmap != nullptr) picture = Picture(bitmap, static_cast<int>(width), static_cast<int>(height));
    }
    gdip::GdipDisposeImage(image);
    return picture;
}

}  // namespace form_runtime::win32
