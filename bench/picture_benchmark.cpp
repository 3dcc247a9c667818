// What opening costs for the pictures: decoding an edition's twenty task pictures as both
// backends hold them (8-bit indexed, by the form runtime's GIF decoder), against Debian's giflib
// decoding into the same layout, and against Qt's own GIF reader, which gives 32-bit pixels.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "editions/registered_editions.h"
#include "form_runtime/pictures/gif_decoder.h"
#include "form_runtime/qt/gif_picture.h"

namespace {

// The benchmark's argument is the year of the edition.
const test_window::Edition& editionOf(std::int64_t year) {
    // The first entry of that year wins if the registry holds two.
    for (const editions::RegisteredEdition& entry : editions::registeredEditions())
        if (entry.year == year) return entry.edition();
    // An unregistered year falls back to the first edition instead of failing, so the registry
    // must hold at least one entry.
    return editions::registeredEditions().front().edition();
}

// One argument for each registered edition.
void eachEdition(benchmark::internal::Benchmark* benchmark) {
    // Apply runs this while static objects are being initialised, before main, so
    // registeredEditions has to work that early. The name shows up in the reports, as in
    // DecodeTwentyIndexed/edition:2006.
    benchmark->ArgName("edition");
    for (const editions::RegisteredEdition& entry : editions::registeredEditions()) benchmark->Arg(entry.year);
}

void DecodeTwentyIndexed(benchmark::State& state) {
    const test_window::Edition& edition = editionOf(state.range(0));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const test_window::TaskPicture& picture : edition.pictures) {
            const form_runtime::pictures::IndexedPicture image = form_runtime::pictures::decodeGif(picture.gif);
            bytes += static_cast<std::int64_t>(image.sizeInBytes());
            // Makes the compiler treat the pixels as used; without it the decoding could be
            // dropped as dead work.
            benchmark::DoNotOptimize(image.pixels.data());
        }
    }
    // The sum covers every iteration, so dividing gives the size of one pass: 100 passes over 2 MB
    // add up to 200 MB and report 2 MB. The max keeps the divisor from being zero.
    state.counters["pixel_bytes_of_twenty"] =
        static_cast<double>(bytes) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

// Set beside DecodeTwentyIndexed, the difference in time is what it costs to get the picture as a
// QImage.
void DecodeTwentyIndexedToQImage(benchmark::State& state) {
    const test_window::Edition& edition = editionOf(state.range(0));
    for (auto _ : state) {
        for (const test_window::TaskPicture& picture : edition.pictures) {
            const QImage image = form_runtime::qt::decodeGif(picture.gif);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

// The input giflib reads from, reached through UserData. It does not own the bytes, and it must
// outlive the GifFileType opened on it. position never passes bytes.size(), so the subtraction in
// readMemory cannot wrap.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// Copies what is left when giflib asks for more: with 10 bytes remaining, a request for 256
// returns 10 and the next returns 0. giflib takes a short count as a failed read.
int readMemory(GifFileType* gif, GifByteType* to, int length) {
    auto* file = static_cast<MemoryFile*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(length), file->bytes.size() - file->position);
    std::memcpy(to, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<int>(count);
}

// giflib's decoder writing the rows of the first image straight into an indexed picture of the
// same layout as the form runtime's (the task pictures are neither interlaced nor offset).
form_runtime::pictures::IndexedPicture decodeWithGiflib(std::span<const std::uint8_t> bytes) {
    MemoryFile file{bytes};
    int error = 0;
    // Opening already reads the header and the global colour map through readMemory; a failure
    // there gives back an empty picture.
    GifFileType* gif = DGifOpen(&file, readMemory, &error);
    form_runtime::pictures::IndexedPicture picture;
    if (gif == nullptr) return picture;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE) {
        // giflib reads strictly forwards, so an extension's sub-blocks are consumed up to the null
        // that ends them; otherwise their bytes would be taken for the next record.
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* extension = nullptr;
            DGifGetExtension(gif, &code, &extension);
            while (extension != nullptr) DGifGetExtensionNext(gif, &extension);
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK) break;
        picture.width = gif->SWidth;
        picture.height = gif->SHeight;
        // Rounds the row up to a multiple of four bytes: a width of 677 gives 680, and 680 stays
        // 680. Width, height and stride are set before sizeInBytes is asked for the allocation.
        picture.stride = (static_cast<std::size_t>(picture.width) + 3) & ~std::size_t{3};
        picture.pixels = form_runtime::pictures::PixelMemory(picture.sizeInBytes());
        for (int y = 0; y < picture.height; ++y) DGifGetLine(gif, picture.row(y), picture.width);
        const ColorMapObject* map = gif->SColorMap;
        for (int i = 0; map != nullptr && i < map->ColorCount; ++i) {
            const GifColorType c = map->Colors[i];
            // Packs an opaque 32-bit colour: red 0x12, green 0x34 and blue 0x56 become 0xFF123456.
            // Transparency plays no part, as the extensions were skipped.
            picture.colours[static_cast<std::size_t>(i)] = 0xFF000000u | c.Red << 16 | c.Green << 8 | c.Blue;
        }
        break;
    }
    // Frees the colour map too, so the palette had to be copied out before this.
    DGifCloseFile(gif, &error);
    return picture;
}

void DecodeTwentyWithGiflib(benchmark::State& state) {
    const test_window::Edition& edition = editionOf(state.range(0));
    for (auto _ : state) {
        for (const test_window::TaskPicture& picture : edition.pictures) {
            const form_runtime::pictures::IndexedPicture image = decodeWithGiflib(picture.gif);
            benchmark::DoNotOptimize(image.pixels.data());
        }
    }
}

void DecodeTwentyWithQtsReader(benchmark::State& state) {
    const test_window::Edition& edition = editionOf(state.range(0));
    for (auto _ : state) {
        for (const test_window::TaskPicture& picture : edition.pictures) {
            const QImage image = QImage::fromData(
                QByteArrayView(picture.gif.data(), static_cast<qsizetype>(picture.gif.size())), "GIF");
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

BENCHMARK(DecodeTwentyIndexed)->Apply(eachEdition)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTwentyIndexedToQImage)->Apply(eachEdition)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTwentyWithGiflib)->Apply(eachEdition)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTwentyWithQtsReader)->Apply(eachEdition)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already chosen in the environment. This has to come before the
    // application is made, which is when Qt reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QGuiApplication application(argc, argv);  // Qt's image plugins are found through the application
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
