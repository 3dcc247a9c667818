// Fuzzes the GIF decoder that both backends use with any bytes. The decoder must stay within its
// pixel limit (scripts/fuzz.sh caps each allocation), and what it answers must agree with the
// file: an empty picture, or one of the logical screen's size from the header, its rows four-byte
// aligned, every colour opaque but the transparent one. Where giflib reads the same file as one
// whole image covering the screen, our pixels must be giflib's.
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "form_runtime/pictures/gif_decoder.h"

namespace {

using form_runtime::pictures::IndexedPicture;

void fail(const char* what) {
    std::fprintf(stderr, "gif decoder: %s\n", what);
    std::abort();
}

struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

int readMemory(GifFileType* gif, GifByteType* to, int length) {
    auto* file = static_cast<MemoryFile*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(length), file->bytes.size() - file->position);
    std::memcpy(to, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<int>(count);
}

// giflib's pixels where it reads the file as a whole image exactly covering the screen, not
// interlaced, no larger than the decoder's limit.
void compareWithGiflib(std::span<const std::uint8_t> bytes, const IndexedPicture& ours) {
    if (bytes.size() < 10) return;
    const int screenWidth = bytes[6] | bytes[7] << 8;
    const int screenHeight = bytes[8] | bytes[9] << 8;
    if (screenWidth == 0 || screenHeight == 0 ||
        std::int64_t{screenWidth} * screenHeight > form_runtime::pictures::kMaxGifPixels) {
        return;
    }
    MemoryFile file{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&file, readMemory, &error);
    if (gif == nullptr) return;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1) {
        const SavedImage& image = gif->SavedImages[0];
        const GifImageDesc& desc = image.ImageDesc;
        if (desc.Left == 0 && desc.Top == 0 && desc.Width == gif->SWidth && desc.Height == gif->SHeight &&
            !desc.Interlace && image.RasterBits != nullptr) {
            if (ours.empty()) fail("giflib reads a picture that the decoder rejects");
            for (int y = 0; y < ours.height; ++y) {
                const auto* theirs = image.RasterBits + static_cast<std::size_t>(y) * static_cast<std::size_t>(desc.Width);
                if (std::memcmp(ours.row(y), theirs, static_cast<std::size_t>(ours.width)) != 0) {
                    fail("the pixels differ from giflib's");
                }
            }
        }
    }
    DGifCloseFile(gif, &error);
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
    }
    compareWithGiflib(bytes, picture);
    return 0;
}
