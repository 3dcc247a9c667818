// Pictures placed side by side in shared blocks keep their own pixels, start as zero, and
// outlive the pictures allocated around them.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "form_runtime/qt/picture_memory.h"

namespace {

using form_runtime::qt::allocateIndexedPicture;

void paint(QImage& picture, int seed) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, static_cast<uint>((x + y * 3 + seed) & 0xFF));
    }
}

bool hasPaint(const QImage& picture, int seed) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelIndex(x, y) != ((x + y * 3 + seed) & 0xFF)) return false;
        }
    }
    return true;
}

bool isZero(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelIndex(x, y) != 0) return false;
        }
    }
    return true;
}

QImage withColours(QImage picture) {
    picture.setColorTable(QList<QRgb>(256, qRgb(1, 2, 3)));
    return picture;
}

TEST(PictureMemory, PicturesKeepTheirOwnPixelsAcrossBlocksAndOutliveTheirNeighbours) {
    std::vector<QImage> pictures;
    // Thirty pictures of the largest task size fill several blocks; widths not a multiple of 4.
    for (int i = 0; i < 30; ++i) pictures.push_back(withColours(allocateIndexedPicture(726 - i, 530)));
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(pictures[static_cast<std::size_t>(i)].format(), QImage::Format_Indexed8);
        ASSERT_EQ(pictures[static_cast<std::size_t>(i)].size(), QSize(726 - i, 530));
        EXPECT_TRUE(isZero(pictures[static_cast<std::size_t>(i)])) << i;
        paint(pictures[static_cast<std::size_t>(i)], i);
    }
    for (std::size_t i = 0; i < pictures.size(); i += 2) pictures[i] = QImage();
    std::vector<QImage> later;
    for (int i = 0; i < 10; ++i) later.push_back(withColours(allocateIndexedPicture(300, 200)));
    for (const QImage& picture : later) EXPECT_TRUE(isZero(picture));
    for (std::size_t i = 1; i < pictures.size(); i += 2) EXPECT_TRUE(hasPaint(pictures[i], static_cast<int>(i))) << i;
    // A copy that is changed leaves the original as it was.
    QImage copy = pictures[1];
    copy.setPixel(0, 0, 77);
    EXPECT_TRUE(hasPaint(pictures[1], 1));
}

TEST(PictureMemory, LargeAndEmptyPicturesAreOrdinaryImages) {
    const QImage large = allocateIndexedPicture(2000, 1000);
    EXPECT_EQ(large.size(), QSize(2000, 1000));
    EXPECT_TRUE(isZero(large));
    EXPECT_TRUE(allocateIndexedPicture(0, 10).isNull());
}

}  // namespace
