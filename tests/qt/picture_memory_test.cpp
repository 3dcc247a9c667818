// Pictures placed side by side in shared blocks keep their own pixels and outlive the pictures
// allocated around them, also when the Qt backend holds them as images.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <vector>

#include "form_runtime/pictures/indexed_picture.h"
#include "form_runtime/pictures/pixel_memory.h"
#include "form_runtime/qt/gif_picture.h"

namespace {

using form_runtime::pictures::IndexedPicture;
using form_runtime::pictures::PixelMemory;

IndexedPicture painted(int width, int height, int seed) {
    IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    picture.pixels = PixelMemory(picture.sizeInBytes());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.row(y)[x] = static_cast<std::uint8_t>((x + y * 3 + seed) & 0xFF);
    }
    return picture;
}

bool hasPaint(const QImage& image, int seed) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelIndex(x, y) != ((x + y * 3 + seed) & 0xFF)) return false;
        }
    }
    return true;
}

TEST(PictureMemory, PicturesKeepTheirOwnPixelsAcrossBlocksAndOutliveTheirNeighbours) {
    std::vector<QImage> images;
    // Thirty pictures of the largest task size fill several blocks; widths not a multiple of 4.
    for (int i = 0; i < 30; ++i) images.push_back(form_runtime::qt::toImage(painted(726 - i, 530, i)));
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(images[static_cast<std::size_t>(i)].format(), QImage::Format_Indexed8);
        ASSERT_EQ(images[static_cast<std::size_t>(i)].size(), QSize(726 - i, 530));
    }
    for (std::size_t i = 0; i < images.size(); i += 2) images[i] = QImage();
    std::vector<QImage> later;
    for (int i = 0; i < 10; ++i) later.push_back(form_runtime::qt::toImage(painted(300, 200, 100 + i)));
    for (std::size_t i = 1; i < images.size(); i += 2) EXPECT_TRUE(hasPaint(images[i], static_cast<int>(i))) << i;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(hasPaint(later[static_cast<std::size_t>(i)], 100 + i)) << i;
    // A copy that is changed leaves the original as it was.
    QImage copy = images[1];
    copy.setPixel(0, 0, 77);
    EXPECT_TRUE(hasPaint(images[1], 1));
}

TEST(PictureMemory, LargeAndEmptyPicturesGetMemoryOfTheirOwnOrNone) {
    const IndexedPicture large = painted(2000, 1000, 5);
    EXPECT_EQ(large.row(999)[1999], static_cast<std::uint8_t>((1999 + 999 * 3 + 5) & 0xFF));
    EXPECT_EQ(PixelMemory(0).data(), nullptr);
    PixelMemory moved(64);
    std::uint8_t* const where = moved.data();
    const PixelMemory taken(std::move(moved));
    EXPECT_EQ(taken.data(), where);
    EXPECT_EQ(moved.data(), nullptr);  // NOLINT(bugprone-use-after-move): a moved-from memory is empty
}

}  // namespace
