/*
 * Turns an indexed page into GIF bytes held in memory. encodeGif builds the colour table, then has
 * giflib write the screen, the optional transparency block, the image descriptor and the pixel
 * rows, in the order the format lays them out. giflib hands its output to appendBytes, which grows
 * the vector that encodeGif returns.
 */
#include "gif_file.h"

#include <bit>
#include <memory>
#include <string>

#include <gif_lib.h>

#include "render_error.h"

namespace render_tasks {
namespace {

// giflib's write callback: UserData is the vector given to EGifOpen, and returning the full length
// reports success.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

struct ColourMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Closes the file on the way out when writing stopped half-way.
struct GifClose {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

// giflib reports failure by status and keeps the reason in the handle, so the handle must still be
// open here.
void check(int status, GifFileType* gif, const char* step) {
    if (status != GIF_OK) throw RenderError(std::string("giflib, ") + step + ": " + GifErrorString(gif->Error));
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const IndexedImage& image, std::optional<int> transparentIndex) {
    const auto entries = static_cast<unsigned>(image.palette.size());
    if (entries < 2 || entries > 256 || !std::has_single_bit(entries))
        throw RenderError("a GIF colour table holds a power of two from 2 to 256 entries, not " +
                          std::to_string(entries));

    std::vector<GifColorType> colours;
    for (const form_runtime::Rgb& c : image.palette) colours.push_back({c.red, c.green, c.blue});
    const std::unique_ptr<ColorMapObject, ColourMapFree> map(
        GifMakeMapObject(static_cast<int>(entries), colours.data()));
    // The size check above matters here: GifMakeMapObject also returns null for a count that is
    // not a power of two.
    if (!map) throw RenderError("giflib: out of memory");
    const int bits = std::countr_zero(entries);

    // Declared before the handle so that it outlives it: closing on an exception still writes
    // through appendBytes.
    std::vector<std::uint8_t> bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifClose> gif(EGifOpen(&bytes, appendBytes, &error));
    if (!gif) throw RenderError(std::string("giflib: ") + GifErrorString(error));
    EGifSetGifVersion(gif.get(), true);
    check(EGifPutScreenDesc(gif.get(), image.width, image.height, bits, 0, map.get()), gif.get(),
          "screen");
    if (transparentIndex) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = *transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
              gif.get(), "graphic control extension");
    }
    check(EGifPutImageDesc(gif.get(), 0, 0, image.width, image.height, false, nullptr), gif.get(),
          "image");
    // EGifPutLine takes a mutable row and may mask its values, so rows are copied out of the const
    // image.
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        std::copy(row, row + image.width, line.begin());
        check(EGifPutLine(gif.get(), line.data(), image.width), gif.get(), "pixels");
    }
    // Closing writes the trailer and frees the handle, hence release() first and the error code
    // taken through a separate variable.
    const int closed = EGifCloseFile(gif.release(), &error);
    if (closed != GIF_OK) throw RenderError(std::string("giflib, closing: ") + GifErrorString(error));
    return bytes;
}

}  // namespace render_tasks
