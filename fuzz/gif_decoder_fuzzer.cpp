// Fuzzes the GIF decoder that both backends use. Any bytes as a file: the decoder must stay within
// its pixel limit (scripts/fuzz.sh caps each allocation), and what it answers must agree with the
// file: an empty picture, or one of the logical screen's size from the header, its rows four-byte
// aligned, every colour opaque but the transparent one. The same bytes as a picture that giflib
// writes as a GIF, plain or interlaced: the decoder must give back its pixels exactly.
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "form_runtime/pictures/gif_decoder.h"

namespace {

using form_runtime::pictures::IndexedPicture;

void fail(const char* what) {
    std::fprintf(stderr, "gif decoder: %s\n", what);
    std::abort();
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// The input read as a picture: its first bytes give the size, the colour count and whether it is
// interlaced, the rest its pixels (repeated as needed). giflib writes it as a GIF; our decoder
// must give back exactly those pixels.
void roundTripThroughGiflib(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 5) return;
    const int width = 1 + bytes[0] % 97;
    const int height = 1 + bytes[1] % 67;
    const int colourBits = 1 + bytes[2] % 8;
    const bool interlaced = (bytes[3] & 1) != 0;
    const std::span<const std::uint8_t> source = bytes.subspan(4);
    const auto pixel = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y * width + x) % source.size();
        return static_cast<GifPixelType>(source[i] & ((1 << colourBits) - 1));
    };

    std::vector<std::uint8_t> file;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, appendBytes, &error);
    if (gif == nullptr) fail("giflib opens no writer");
    std::vector<GifColorType> entries(static_cast<std::size_t>(1 << colourBits));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i), static_cast<GifByteType>(i * 7)};
    }
    ColorMapObject* map = GifMakeMapObject(1 << colourBits, entries.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, colourBits, 0, map);
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
    std::vector<int> rows;
    if (interlaced) {
        for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
            for (int y = first; y < height; y += step) rows.push_back(y);
        }
    } else {
        for (int y = 0; y < height; ++y) rows.push_back(y);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (const int y : rows) {
        for (int x = 0; x < width; ++x) line[static_cast<std::size_t>(x)] = pixel(x, y);
        EGifPutLine(gif, line.data(), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);

    const IndexedPicture decoded = form_runtime::pictures::decodeGif(file);
    if (decoded.empty() || decoded.width != width || decoded.height != height) fail("giflib's file does not decode");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (decoded.row(y)[x] != pixel(x, y)) fail("the pixels of giflib's file differ from what it was given");
        }
    }
    const GifColorType last = entries.back();
    const form_runtime::pictures::Colour expected =
        0xFF000000u | form_runtime::pictures::Colour{last.Red} << 16 | form_runtime::pictures::Colour{last.Green} << 8 | last.Blue;
    if (decoded.colours[entries.size() - 1] != expected) fail("the colour table differs from giflib's file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const IndexedPicture picture = form_runtime::pictures::decodeGif(bytes);
    if (!picture.empty()) {
        if (size < 13) fail("a picture from less than a GIF header");
        if (picture.width != (data[6] | data[7] << 8) || picture.height != (data[8] | data[9] << 8)) {
            fail("the picture is not the logical screen's size");
        }
        if (std::int64_t{picture.width} * picture.height > form_runtime::pictures::kMaxGifPixels) {
            fail("a picture over the pixel limit");
        }
        if (picture.stride % 4 != 0 || picture.stride < static_cast<std::size_t>(picture.width) ||
            picture.stride >= static_cast<std::size_t>(picture.width) + 4) {
            fail("the rows are not the width rounded up to four bytes");
        }
        int transparent = 0;
        for (const auto colour : picture.colours) transparent += (colour >> 24) == 0 ? 1 : (colour >> 24) == 0xFF ? 0 : 100;
        if (transparent > 1 || (transparent == 1) != picture.hasTransparency) fail("the colours' alpha is wrong");
        // Every pixel is read: the sanitizer sees any row that lies outside the picture's memory.
        unsigned sum = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) sum += picture.row(y)[x];
        }
        static volatile unsigned sink;
        sink = sum;
        (void)sink;
    }
    roundTripThroughGiflib(bytes);
    return 0;
}
