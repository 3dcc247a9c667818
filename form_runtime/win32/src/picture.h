#pragma once
// The pictures of image controls: decoded once, when the window is built, by the form runtime's
// one GIF decoder into 8-bit indexed pixels, and painted by WM_PAINT one pixel to one screen pixel
// through an 8-bit device-independent bitmap with the picture's 256 colours. A picture with a
// transparent colour lets through what lies behind it there.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>

#include "form_runtime/pictures/indexed_picture.h"

namespace form_runtime::win32 {

class Picture {
public:
    Picture() = default;
    explicit Picture(pictures::IndexedPicture picture);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The first image of a GIF held in memory; an empty picture when the bytes are no GIF.
    static Picture decode(std::span<const std::uint8_t> bytes);

    bool empty() const { return pixels_.empty() && section_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the picture with its top-left corner at (left, top), clipped to the clip rectangle.
    void draw(HDC dc, int left, int top, const RECT& clip) const;

private:
    // A BITMAPINFO with its 256 colours: the header of an 8-bit, top-down, uncompressed DIB.
    struct Header {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    };

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Header> info_;
    // An opaque picture: its pixels, painted with SetDIBitsToDevice.
    pictures::IndexedPicture pixels_;
    // A picture with a transparent colour: its pixels in a DIB section, painted with
    // TransparentBlt, its transparent index given a colour that no other index has.
    HBITMAP section_ = nullptr;
    COLORREF transparentKey_ = 0;

    void release();
};

// Decodes the pictures as the window is built. The decoder needs no session of its own: this is
// the one place where window building asks for a picture.
class PictureDecoder {
public:
    Picture decode(std::span<const std::uint8_t> bytes) const { return Picture::decode(bytes); }
};

}  // namespace form_runtime::win32
