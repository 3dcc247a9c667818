#include "icon.h"

#include <cstdlib>
#include <limits>

namespace form_runtime::win32 {

namespace {

std::uint32_t readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | bytes[at + i];
    return value;
}

}  // namespace

HICON iconFromFile(std::span<const std::uint8_t> file, int size) {
    // ICONDIR: reserved 0, type 1, count; then 16-byte entries: width, height (0 means 256),
    // colours, reserved, planes, bits per pixel, bytes of the image, offset of the image.
    constexpr std::size_t kHeader = 6;
    constexpr std::size_t kEntry = 16;
    if (file.size() < kHeader || readLittleEndian(file, 0, 2) != 0 || readLittleEndian(file, 2, 2) != 1) return nullptr;
    const std::size_t count = readLittleEndian(file, 4, 2);
    if (file.size() < kHeader + count * kEntry) return nullptr;

    std::size_t best = count;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kHeader + i * kEntry;
        const int width = file[entry] == 0 ? 256 : file[entry];
        const std::size_t length = readLittleEndian(file, entry + 8, 4);
        const std::size_t offset = readLittleEndian(file, entry + 12, 4);
        if (offset > file.size() || length > file.size() - offset || length == 0) continue;
        const int distance = size == 0 ? 256 - width : std::abs(width - size);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best == count) return nullptr;
    const std::size_t entry = kHeader + best * kEntry;
    const std::size_t length = readLittleEndian(file, entry + 8, 4);
    const std::size_t offset = readLittleEndian(file, entry + 12, 4);
    // The resource form of an icon image is the file's image bytes unchanged.
    auto* image = const_cast<PBYTE>(file.data() + offset);
    return CreateIconFromResourceEx(image, static_cast<DWORD>(length), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}

}  // namespace form_runtime::win32
