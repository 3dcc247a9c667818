// The form runtime's GIF decoder as the Qt backend holds its pictures: pictures written by
// giflib in every form a GIF can take decode to the same pixels as Qt's own reader gives, held at
// one byte a pixel; bad bytes give a quiet outcome.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "form_runtime/qt/gif_picture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using form_runtime::qt::decodeGif;

enum class Pattern { Noise, Runs, Stripes };

struct GifCase {
    const char* name;
    int width;
    int height;
    int colours;  // a power of two, 2 to 256
    Pattern pattern;
    bool interlaced = false;
    bool localTable = false;
    std::optional<int> transparentIndex;
    bool qtAgrees = true;  // false where Qt's reader is known to place pixels elsewhere
};

void PrintTo(const GifCase& c, std::ostream* os) { *os << c.name; }

int pixel(const GifCase& c, int x, int y) {
    switch (c.pattern) {
    case Pattern::Noise: {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        return static_cast<int>((h ^ (h >> 15)) % static_cast<std::uint32_t>(c.colours));
    }
    case Pattern::Runs: return ((x / (1 + y % 37)) + y / 5) % c.colours;
    case Pattern::Stripes: return (y / 3) % 2 == 0 ? 0 : (x / 40) % c.colours;
    }
    return 0;
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

ColorMapObject* colourMap(int colours, int shift) {
    std::vector<GifColorType> entries(static_cast<std::size_t>(colours));
    for (int i = 0; i < colours; ++i) {
        entries[static_cast<std::size_t>(i)] = {static_cast<GifByteType>((i * 37 + shift) & 0xFF),
                                                static_cast<GifByteType>((i * 91) & 0xFF),
                                                static_cast<GifByteType>((255 - i * 13) & 0xFF)};
    }
    return GifMakeMapObject(colours, entries.data());
}

// Writes one image covering the screen at (left, top) of a screen of the given size.
Bytes writeGif(const GifCase& c, int screenWidth, int screenHeight, int left = 0, int top = 0) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = colourMap(c.colours, 0);
    ColorMapObject* local = c.localTable ? colourMap(c.colours, 101) : nullptr;
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 1, global);
    if (c.transparentIndex) {
        const GifByteType control[4] = {0x01, 0, 0, static_cast<GifByteType>(*c.transparentIndex)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
    }
    EGifPutImageDesc(gif, left, top, c.width, c.height, c.interlaced, local);
    std::vector<int> rows;
    if (c.interlaced) {
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
            for (int y = start; y < c.height; y += step) rows.push_back(y);
        }
    } else {
        for (int y = 0; y < c.height; ++y) rows.push_back(y);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(c.width));
    for (const int y : rows) {
        for (int x = 0; x < c.width; ++x) line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(pixel(c, x, y));
        EGifPutLine(gif, line.data(), c.width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(global);
    if (local != nullptr) GifFreeMapObject(local);
    return out;
}

Bytes writeGif(const GifCase& c) { return writeGif(c, c.width, c.height); }

QImage decodedByQt(const Bytes& bytes) {
    return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), "GIF");
}

class GifForms : public testing::TestWithParam<GifCase> {};

TEST_P(GifForms, DecodeToTheWrittenPixelsAtOneByteAPixelAsQtsReaderDoes) {
    const GifCase& c = GetParam();
    const Bytes bytes = writeGif(c);
    const QImage ours = decodeGif(bytes);
    ASSERT_EQ(ours.format(), QImage::Format_Indexed8);
    ASSERT_EQ(ours.size(), QSize(c.width, c.height));
    EXPECT_EQ(ours.hasAlphaChannel(), c.transparentIndex.has_value());
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) ASSERT_EQ(ours.pixelIndex(x, y), pixel(c, x, y)) << x << "," << y;
    }
    if (c.qtAgrees) {
        const QImage qts = decodedByQt(bytes);
        ASSERT_FALSE(qts.isNull());
        EXPECT_EQ(ours.convertToFormat(qts.format()), qts);
    }
}

const GifCase kForms[] = {
    {"OnePixel", 1, 1, 2, Pattern::Noise},
    {"TwoColoursNoise", 97, 31, 2, Pattern::Noise},
    {"SixteenColoursRuns", 685, 110, 16, Pattern::Runs},
    {"SixteenColoursStripes", 726, 378, 16, Pattern::Stripes},
    {"FullCodeTableNoise", 300, 200, 256, Pattern::Noise},
    {"SixtyFourColoursRuns", 680, 530, 64, Pattern::Runs},
    {"Interlaced", 211, 97, 32, Pattern::Runs, true},
    // Qt 6.4 writes the third stored row of an interlaced image under five rows high onto row 2
    // again instead of row 1.
    {"InterlacedFewRows", 13, 3, 4, Pattern::Noise, true, false, std::nullopt, false},
    {"InterlacedFiveRows", 13, 5, 4, Pattern::Noise, true},
    {"LocalColourTable", 120, 40, 16, Pattern::Runs, false, true},
    {"Transparent", 150, 60, 16, Pattern::Stripes, false, false, 0},
    {"TransparentLastIndex", 150, 60, 256, Pattern::Noise, false, false, 255},
};

INSTANTIATE_TEST_SUITE_P(Forms, GifForms, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<GifCase>& param) { return std::string(param.param.name); });

TEST(GifPicture, AnImageSmallerThanItsScreenLiesOnTheBackgroundOrOnTransparency) {
    GifCase c{"Inner", 20, 10, 16, Pattern::Runs};
    const QImage opaque = decodeGif(writeGif(c, 50, 30, 7, 5));
    ASSERT_EQ(opaque.size(), QSize(50, 30));
    EXPECT_EQ(opaque.pixelIndex(0, 0), 1);  // the background index written by writeGif
    EXPECT_EQ(opaque.pixelIndex(7 + 3, 5 + 2), pixel(c, 3, 2));
    EXPECT_EQ(opaque.pixelIndex(49, 29), 1);

    c.transparentIndex = 4;
    const QImage clear = decodeGif(writeGif(c, 50, 30, 40, 25));  // runs off the screen's corner
    ASSERT_EQ(clear.size(), QSize(50, 30));
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
    EXPECT_EQ(clear.pixelIndex(40 + 9, 25 + 4), pixel(c, 9, 4));
}

TEST(GifPicture, ATruncatedFileKeepsWhatWasDecodedOfIt) {
    const GifCase c{"Cut", 400, 300, 16, Pattern::Runs};
    const Bytes whole = writeGif(c);
    const QImage full = decodeGif(whole);
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    const QImage half = decodeGif(cut);
    ASSERT_EQ(half.size(), full.size());
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(0, std::memcmp(half.constScanLine(y), full.constScanLine(y), 400)) << y;
    }
}

// Bytes that are not a GIF picture give a null image, never a crash or an endless loop.
TEST(GifPicture, BadBytesGiveANullImage) {
    const Bytes picture = writeGif({"Small", 8, 8, 4, Pattern::Runs});
    Bytes hugeScreen = picture;
    hugeScreen[6] = hugeScreen[7] = hugeScreen[8] = hugeScreen[9] = 0xFF;  // 65535 by 65535
    Bytes zeroWidth = picture;
    zeroWidth[6] = zeroWidth[7] = 0;
    Bytes wrongSignature = picture;
    wrongSignature[4] = '8';  // GIF88a
    const Bytes headerOnly(picture.begin(), picture.begin() + 13);
    Bytes noImage(picture.begin(), picture.begin() + 13 + 3 * 4);
    noImage.push_back(0x3B);
    Bytes unknownBlock(picture.begin(), picture.begin() + 13 + 3 * 4);
    unknownBlock.push_back(0x99);
    // 28 bytes: a screen of one pixel, no colour table, an image that claims 65535 by 65535
    // pixels (4 GiB at a byte a pixel), a little image data and the trailer.
    const Bytes hugeImage = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0,
                             0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 1, 0x44, 0, 0x3B};
    const Bytes cases[] = {{},        {'G', 'I', 'F'}, wrongSignature, zeroWidth, hugeScreen,
                           hugeImage, headerOnly,      noImage,        unknownBlock};
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(decodeGif(cases[i]).isNull()) << i;
}

// Codes that no encoder writes stop the decoding where they stand; what came before is kept.
TEST(GifPicture, CorruptCodesKeepThePixelsBeforeThem) {
    const GifCase c{"Corrupt", 64, 64, 16, Pattern::Runs};
    Bytes bytes = writeGif(c);
    const QImage full = decodeGif(bytes);
    // The image data begins after the screen, the colour table, the image descriptor, the code
    // size byte and the first sub-block's length; overwrite its far end with ones.
    const std::size_t data = 13 + 3 * 16 + 10 + 2;
    for (std::size_t i = data + 60; i < bytes.size() - 2; ++i) bytes[i] = 0xFF;
    const QImage corrupt = decodeGif(bytes);
    ASSERT_EQ(corrupt.size(), full.size());
    EXPECT_EQ(0, std::memcmp(corrupt.constScanLine(0), full.constScanLine(0), 64));
}

}  // namespace
