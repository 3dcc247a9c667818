// The Win32 backend's painting of the task pictures: every picture of every edition, drawn into a
// 32-bit bitmap by the window's own drawing, gives at each pixel the colour of its index in the
// decoded picture, one picture pixel to one screen pixel, unscaled; where a picture is transparent
// what lay beneath is kept; nothing is drawn outside the clip rectangle.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "form_runtime/pictures/gif_decoder.h"
#include "picture.h"
#include "scenarios/editions_under_test.h"

namespace win32_tests {
namespace {

using form_runtime::pictures::Colour;
using form_runtime::pictures::decodeGif;
using form_runtime::pictures::IndexedPicture;
using form_runtime::win32::Picture;

constexpr Colour kBeneath = 0x123456;  // what lies beneath a picture on the canvas
constexpr int kMargin = 3;

// A top-down 32-bit bitmap selected into a memory DC, every pixel kBeneath to begin with.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        dc_ = CreateCompatibleDC(nullptr);
        previous_ = SelectObject(dc_, bitmap_);
        for (int i = 0; i < width * height; ++i) pixels_[i] = kBeneath;
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ready() const { return bitmap_ != nullptr && pixels_ != nullptr; }
    HDC dc() const { return dc_; }
    Colour at(int x, int y) const {
        GdiFlush();
        return pixels_[y * width_ + x] & 0xFFFFFF;
    }

private:
    int width_;
    int height_;
    HBITMAP bitmap_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// The colour the window shows for a pixel of the picture: its index's colour, or what lay beneath
// where the index is transparent.
Colour expected(const IndexedPicture& picture, int x, int y) {
    const Colour colour = picture.colours[picture.row(y)[x]];
    return (colour >> 24) == 0 ? kBeneath : colour & 0xFFFFFF;
}

class Win32Pictures : public testing::TestWithParam<scenarios::NamedEdition> {};

TEST_P(Win32Pictures, PaintEachPixelInItsColourUnscaledOverWhatLiesBeneath) {
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        const auto gif = GetParam().edition->pictures[static_cast<std::size_t>(task - 1)].gif;
        const IndexedPicture decoded = decodeGif(gif);
        ASSERT_FALSE(decoded.empty()) << task;
        const auto& format = GetParam().edition->tables.pictureTable[static_cast<std::size_t>(task - 1)];
        EXPECT_EQ(decoded.hasTransparency, format.transparentIndex.has_value()) << task;
        const Picture picture = Picture::decode(gif);
        ASSERT_EQ(picture.width(), decoded.width);
        ASSERT_EQ(picture.height(), decoded.height);

        Canvas canvas(decoded.width + 2 * kMargin, decoded.height + 2 * kMargin);
        ASSERT_TRUE(canvas.ready());
        const RECT clip{kMargin, kMargin, kMargin + decoded.width, kMargin + decoded.height};
        picture.draw(canvas.dc(), kMargin, kMargin, clip);
        for (int y = 0; y < decoded.height; ++y) {
            for (int x = 0; x < decoded.width; ++x) {
                ASSERT_EQ(canvas.at(kMargin + x, kMargin + y), expected(decoded, x, y))
                    << "task " << task << " at " << x << "," << y;
            }
        }
        for (int x = 0; x < decoded.width + 2 * kMargin; ++x) {
            ASSERT_EQ(canvas.at(x, 0), kBeneath) << task;
            ASSERT_EQ(canvas.at(x, decoded.height + 2 * kMargin - 1), kBeneath) << task;
        }
    }
}

TEST_P(Win32Pictures, DrawNothingOutsideTheClipRectangle) {
    const auto gif = GetParam().edition->pictures[0].gif;
    const Picture picture = Picture::decode(gif);
    Canvas canvas(picture.width(), picture.height());
    ASSERT_TRUE(canvas.ready());
    const RECT clip{10, 5, 40, 25};
    picture.draw(canvas.dc(), 0, 0, clip);
    const IndexedPicture decoded = decodeGif(gif);
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            ASSERT_EQ(canvas.at(x, y), inside ? expected(decoded, x, y) : kBeneath) << x << "," << y;
        }
    }
}

// A screen of 4 by 4 pixels, transparent index 2 but for an image of 2 by 2 at (1, 1), indexes 0
// to 3, with a local colour table in which the transparent index has the colour of index 1.
const std::uint8_t kTransparentAroundAnImage[] = {
    'G',  'I',  'F',  '8',  '9',  'a',  0x04, 0x00, 0x04, 0x00, 0x81, 0x01, 0x00, 0x00, 0x3c, 0x78, 0xb4,
    0xf0, 0x2c, 0x68, 0xa4, 0xe0, 0x1c, 0x58, 0x94, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x02, 0x00, 0x2c,
    0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00, 0x81, 0x09, 0x0a, 0x0b, 0x03, 0x04, 0x05, 0x03, 0x04,
    0x05, 0x09, 0x0a, 0x0b, 0x02, 0x04, 0x04, 0x43, 0x71, 0x05, 0x00, 0x3b};

TEST(Win32Picture, TransparentPixelsLetThroughWhatLiesBeneathAndNoOtherPixelDoes) {
    const Picture picture = Picture::decode(kTransparentAroundAnImage);
    ASSERT_EQ(picture.width(), 4);
    Canvas canvas(4, 4);
    ASSERT_TRUE(canvas.ready());
    picture.draw(canvas.dc(), 0, 0, RECT{0, 0, 4, 4});
    const Colour shown[4][4] = {{kBeneath, kBeneath, kBeneath, kBeneath},
                                {kBeneath, 0x090a0b, 0x030405, kBeneath},
                                {kBeneath, kBeneath, 0x090a0b, kBeneath},
                                {kBeneath, kBeneath, kBeneath, kBeneath}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.at(x, y), shown[y][x]) << x << "," << y;
    }
}

TEST(Win32Picture, BytesThatAreNoGifGiveAnEmptyPictureThatDrawsNothing) {
    const std::uint8_t bytes[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    const Picture picture = Picture::decode(bytes);
    EXPECT_TRUE(picture.empty());
    Canvas canvas(4, 4);
    picture.draw(canvas.dc(), 0, 0, RECT{0, 0, 4, 4});
    EXPECT_EQ(canvas.at(1, 1), kBeneath);
}

INSTANTIATE_TEST_SUITE_P(Programs, Win32Pictures, testing::ValuesIn(scenarios::editionsUnderTest()),
                         [](const testing::TestParamInfo<scenarios::NamedEdition>& param) { return param.param.program; });

}  // namespace
}  // namespace win32_tests
