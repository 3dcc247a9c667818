#pragma once
// The pictures of image controls: decoded once, when the window is built, into 32-bit
// premultiplied bitmaps that WM_PAINT blends at their natural size (transparent pixels let
// through what lies behind).

#include <windows.h>

#include <cstdint>
#include <span>

namespace form_runtime::win32 {

class Picture {
public:
    Picture() = default;
    Picture(HBITMAP bitmap, int width, int height) : bitmap_(bitmap), width_(width), height_(height) {}
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool empty() const { return bitmap_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the picture with its top-left corner at (left, top), clipped to the clip rectangle.
    void draw(HDC dc, int left, int top, const RECT& clip) const;

private:
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// A GDI+ session for as long as pictures are decoded.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // The first frame of a GIF (or any format GDI+ reads) held in memory; an empty picture when
    // the bytes are no picture.
    Picture decode(std::span<const std::uint8_t> bytes) const;

private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

}  // namespace form_runtime::win32
