// Every committed task picture of every edition, held against its edition's picture table and
// the size of its image control: the GIF89a form the window's image controls rely on, read back
// with giflib and with Qt.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editions/registered_editions.h"
#include "form_runtime/description.h"

namespace {

using EditionCase = editions::RegisteredEdition;

struct PictureCase {
    EditionCase edition;
    int task;  // 1 to 20
};

void PrintTo(const PictureCase& picture, std::ostream* out) {
    *out << picture.edition.program << " task " << picture.task;
}

// Pairs each edition with each task, edition by edition: three editions of 20 tasks would give 60
// cases.
std::vector<PictureCase> allPictures() {
    std::vector<PictureCase> cases;
    for (const EditionCase& edition : editions::registeredEditions())
        for (int task = 1; task <= test_window::kTaskCount; ++task) cases.push_back({edition, task});
    return cases;
}

// giflib reading from the embedded bytes.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    // Index of the next byte to hand out. It never passes bytes.size(), so the subtraction in
    // readFromMemory cannot wrap.
    std::size_t offset = 0;
};

// giflib's input callback, which returns the number of bytes copied. With 10 bytes left and 16
// wanted it copies 10, and giflib treats such a short count as a failed read. UserData is the
// pointer given to DGifOpen, so the reader must outlive the handle.
int readFromMemory(GifFileType* gif, GifByteType* into, int wanted) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t count =
        std::min(static_cast<std::size_t>(wanted), reader->bytes.size() - reader->offset);
    std::memcpy(into, reader->bytes.data() + reader->offset, count);
    reader->offset += count;
    return static_cast<int>(count);
}

// Closing through giflib also frees the saved images. unique_ptr calls this for a non-null pointer
// only, and the null argument drops the error code of the close.
struct GifClose {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifClose>;

// A count of 0 with a null list gives 0, because the range is then empty.
int graphicControlBlocks(int count, const ExtensionBlock* blocks) {
    return static_cast<int>(std::count_if(blocks, blocks + count, [](const ExtensionBlock& block) {
        return block.Function == GRAPHICS_EXT_FUNC_CODE;
    }));
}

// Looks up what the tables and the embedded data hold for one picture. Tasks count from 1 and the
// arrays from 0, so task 20 reads index 19, while pictureSize takes the task number as it stands.
class PictureFile : public testing::TestWithParam<PictureCase> {
protected:
    const test_window::Edition& edition() const { return GetParam().edition.edition(); }
    int task() const { return GetParam().task; }
    const test_window::PictureFormat& format() const {
        return edition().tables.pictureTable[static_cast<std::size_t>(task() - 1)];
    }
    test_window::PictureSize size() const { return edition().tables.pictureSize(task()); }
    std::span<const std::uint8_t> bytes() const {
        return edition().pictures[static_cast<std::size_t>(task() - 1)].gif;
    }
};

TEST_P(PictureFile, HasTheGif89aFormOfItsTable) {
    const std::span<const std::uint8_t> gifBytes = bytes();
    ASSERT_GE(gifBytes.size(), 6u);
    // giflib opens GIF87a files too, so a successful open would not prove the version.
    EXPECT_EQ(std::string(gifBytes.begin(), gifBytes.begin() + 6), "GIF89a");

    MemoryReader reader{gifBytes};
    int error = 0;
    // Opening reads the header through the callback, and DGifSlurp then reads the rest into
    // SavedImages. The reader is declared before the handle and so is destroyed after it.
    const GifHandle gif(DGifOpen(&reader, readFromMemory, &error));
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);

    const test_window::PictureFormat& table = format();
    EXPECT_EQ(gif->SWidth, size().width);
    EXPECT_EQ(gif->SHeight, size().height);
    ASSERT_NE(gif->SColorMap, nullptr) << "no global colour table";
    EXPECT_EQ(gif->SColorMap->ColorCount, table.colours);

    ASSERT_EQ(gif->ImageCount, 1);
    const SavedImage& image = gif->SavedImages[0];
    EXPECT_EQ(image.ImageDesc.Left, 0);
    EXPECT_EQ(image.ImageDesc.Top, 0);
    EXPECT_EQ(image.ImageDesc.Width, size().width);
    EXPECT_EQ(image.ImageDesc.Height, size().height);
    EXPECT_EQ(image.ImageDesc.ColorMap, nullptr) << "local colour table";
    EXPECT_FALSE(image.ImageDesc.Interlace);

    // giflib keeps the extension blocks read before an image with that image, and those after the
    // last image with the file. Adding both counts finds a control block in either place.
    const int controlBlocks = graphicControlBlocks(image.ExtensionBlockCount, image.ExtensionBlocks) +
                              graphicControlBlocks(gif->ExtensionBlockCount, gif->ExtensionBlocks);
    if (!table.transparentIndex) {
        EXPECT_EQ(controlBlocks, 0) << "graphic control extension";
    } else {
        ASSERT_EQ(controlBlocks, 1);
        ASSERT_EQ(graphicControlBlocks(image.ExtensionBlockCount, image.ExtensionBlocks), 1)
            << "the graphic control extension must come before the image";
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), 0, &control), GIF_OK);
        EXPECT_EQ(control.TransparentColor, *table.transparentIndex);
        // The count asserted above ensures that a block is found, so the pointer may be
        // dereferenced.
        const ExtensionBlock* block = std::find_if(
            image.ExtensionBlocks, image.ExtensionBlocks + image.ExtensionBlockCount,
            [](const ExtensionBlock& b) { return b.Function == GRAPHICS_EXT_FUNC_CODE; });
        // The block's four data bytes are the flags, a two-byte delay and the transparent index,
        // hence bytes 0 and 3. Bit 0 of the flags says that the index is in use.
        ASSERT_GE(block->ByteCount, 4);
        EXPECT_EQ(block->Bytes[0] & 0x01, 0x01) << "transparency flag";
        EXPECT_EQ(block->Bytes[3], *table.transparentIndex);
    }

    // The raster holds one colour index per byte. A negative height counts as 0, since the cast
    // would otherwise turn it into a huge size.
    const std::size_t pixels = static_cast<std::size_t>(image.ImageDesc.Width) *
                               static_cast<std::size_t>(std::max(image.ImageDesc.Height, 0));
    const std::span<const GifByteType> raster(image.RasterBits, pixels);
    // With 16 colours the index 15 passes and 16 counts as beyond the table.
    const auto beyondTable = std::count_if(raster.begin(), raster.end(), [&](GifByteType index) {
        return index >= gif->SColorMap->ColorCount;
    });
    EXPECT_EQ(beyondTable, 0) << "pixels beyond the colour table";
    // A picture may declare a transparent index, but no pixel may use it, so the picture covers
    // its whole area.
    if (table.transparentIndex) {
        const auto transparent = std::count(raster.begin(), raster.end(), *table.transparentIndex);
        EXPECT_EQ(transparent, 0) << "pixels with the transparent index";
    }
}

TEST_P(PictureFile, QtDecodesItAtItsSize) {
    const std::span<const std::uint8_t> gifBytes = bytes();
    QImage image;
    // fromRawData makes no copy, so the bytes must stay in place while Qt decodes them. Qt's GIF
    // image plugin has to be available when the test runs.
    ASSERT_TRUE(image.loadFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(gifBytes.data()),
                                                           static_cast<qsizetype>(gifBytes.size())),
                                   "GIF"));
    EXPECT_EQ(image.width(), size().width);
    EXPECT_EQ(image.height(), size().height);
}

// The task is padded to two digits so that the names sort in task order: velmar's task 3 becomes
// velmar_a03 and its task 12 velmar_a12.
std::string caseName(const testing::TestParamInfo<PictureCase>& info) {
    const std::string task = std::to_string(info.param.task);
    return std::string(info.param.edition.program) + "_a" + (task.size() < 2 ? "0" : "") + task;
}

INSTANTIATE_TEST_SUITE_P(Editions, PictureFile, testing::ValuesIn(allPictures()), caseName);

}  // namespace
