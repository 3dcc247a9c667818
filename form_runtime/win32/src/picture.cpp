/*
 * Turns an indexed picture into a form that GDI can paint at its own size, by one of two routes.
 * An opaque picture keeps its pixels in memory and is painted straight from there; one with
 * transparency is copied into a DIB section whose transparent indexes share a key colour that the
 * blit leaves out. The constructor chooses the route, and draw tells it by whether section_ is
 * set. The colour table in info_ serves both. A Picture owns its bitmap, so it can be moved but
 * not copied.
 */
#include "picture.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "form_runtime/pictures/gif_decoder.h"

namespace form_runtime::win32 {

namespace {

// Red, green and blue lie from bit 16 down, below the byte that isTransparent tests: 0xFF102030
// gives red 0x10, green 0x20 and blue 0x30.
RGBQUAD toQuad(pictures::Colour colour) {
    return RGBQUAD{static_cast<BYTE>(colour & 0xFF), static_cast<BYTE>((colour >> 8) & 0xFF),
                   static_cast<BYTE>((colour >> 16) & 0xFF), 0};
}

COLORREF toColorRef(const RGBQUAD& quad) { return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue); }

bool isTransparent(pictures::Colour colour) { return (colour >> 24) == 0; }

// A colour that no opaque index of the picture has: TransparentBlt leaves out every pixel of
// the key's colour, so only the transparent indexes may have it.
RGBQUAD freeColour(const std::array<pictures::Colour, 256>& colours) {
    std::set<pictures::Colour> used;
    for (const pictures::Colour colour : colours) {
        if (!isTransparent(colour)) used.insert(colour & 0xFFFFFF);
    }
    // At most 256 colours are in use, so the search is short. If 0xFF00FF and 0xFF0100 are taken,
    // the key is 0xFF0101; the mask wraps from 0xFFFFFF to 0.
    pictures::Colour key = 0xFF00FF;  // magenta, rare in pictures of text
    while (used.contains(key)) key = (key + 1) & 0xFFFFFF;
    return toQuad(key);
}

}  // namespace

Picture::Picture(pictures::IndexedPicture picture) : width_(picture.width), height_(picture.height) {
    if (picture.empty()) return;
    info_ = std::make_unique<Header>();
    BITMAPINFOHEADER& header = info_->header;
    header.biSize = sizeof(header);
    header.biWidth = width_;
    header.biHeight = -height_;  // top-down: the first row in memory is the top row
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    header.biClrUsed = 256;
    for (std::size_t i = 0; i < 256; ++i) info_->colours[i] = toQuad(picture.colours[i]);
    if (!picture.hasTransparency) {
        pixels_ = std::move(picture);
        return;
    }

    const RGBQUAD key = freeColour(picture.colours);
    for (std::size_t i = 0; i < 256; ++i) {
        if (isTransparent(picture.colours[i])) info_->colours[i] = key;
    }
    transparentKey_ = toColorRef(key);
    void* bits = nullptr;
    section_ = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info_.get()), DIB_RGB_COLORS, &bits,
                                nullptr, 0);
    // After a failure the picture counts as empty and draw does nothing, though width and height
    // keep their values.
    if (section_ == nullptr || bits == nullptr) {
        release();
        return;
    }
    std::memcpy(bits, picture.pixels.data(), picture.sizeInBytes());  // the same row layout
}

Picture::~Picture() { release(); }

// Clears the handle after deleting, so that a later call can't delete the same bitmap again.
void Picture::release() {
    if (section_ != nullptr) DeleteObject(section_);
    section_ = nullptr;
    pixels_ = {};
}

Picture::Picture(Picture&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      info_(std::move(other.info_)),
      pixels_(std::move(other.pixels_)),
      section_(std::exchange(other.section_, nullptr)),
      transparentKey_(other.transparentKey_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        // The old bitmap has to go before its handle is overwritten. The exchange below leaves the
        // source without one, so just one of the two objects deletes it.
        release();
        width_ = other.width_;
        height_ = other.height_;
        info_ = std::move(other.info_);
        pixels_ = std::move(other.pixels_);
        section_ = std::exchange(other.section_, nullptr);
        transparentKey_ = other.transparentKey_;
    }
    return *this;
}

Picture Picture::decode(std::span<const std::uint8_t> bytes) { return Picture(pictures::decodeGif(bytes)); }

void Picture::draw(HDC dc, int left, int top, const RECT& clip) const {
    if (empty()) return;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    if (section_ == nullptr) {
        SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                          static_cast<UINT>(height_), pixels_.pixels.data(),
                          reinterpret_cast<const BITMAPINFO*>(info_.get()), DIB_RGB_COLORS);
    } else {
        HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ previous = SelectObject(source, section_);
        TransparentBlt(dc, left, top, width_, height_, source, 0, 0, width_, height_, transparentKey_);
        // The previous bitmap goes back in first, so that section_ is no longer selected anywhere
        // when release deletes it.
        SelectObject(source, previous);
        DeleteDC(source);
    }
    RestoreDC(dc, saved);
}

}  // namespace form_runtime::win32
