// What opening costs for the pictures: decoding an edition's twenty task pictures as the Qt
// backend holds them (8-bit indexed), against Qt's own GIF reader, which gives 32-bit pixels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "editions/registered_editions.h"
#include "form_runtime/qt/gif_picture.h"

namespace {

// The benchmark's argument is the year of the edition.
const test_window::Edition& editionOf(std::int64_t year) {
    for (const editions::RegisteredEdition& entry : editions::registeredEditions())
        if (entry.year == year) return entry.edition();
    return editions::registeredEditions().front().edition();
}

// One argument for each registered edition.
void eachEdition(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("edition");
    for (const editions::RegisteredEdition& entry : editions::registeredEditions()) benchmark->Arg(entry.year);
}

void DecodeTwentyIndexed(benchmark::State& state) {
    const test_window::Edition& edition = editionOf(state.range(0));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const test_window::TaskPicture& picture : edition.pictures) {
            const QImage image = form_runtime::qt::decodeGif(picture.gif);
            bytes = image.sizeInBytes();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.counters["last_picture_bytes"] = static_cast<double>(bytes);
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
BENCHMARK(DecodeTwentyWithQtsReader)->Apply(eachEdition)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QGuiApplication application(argc, argv);  // Qt's image plugins are found through the application
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
