/*
 * Packs the pixels of small indexed pictures into shared 2 MiB blocks. Under a lock, a picture is
 * cut from the current block and counted as a holder; Qt calls back when the picture's last copy
 * goes, and the last holder to leave unmaps the block. Space given back within a block is not
 * reused. Pictures over half a block, and builds for systems other than Linux, get an ordinary
 * QImage.
 */
#include "form_runtime/qt/picture_memory.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#define FORM_RUNTIME_HAVE_MMAP 1
#endif

namespace form_runtime::qt {

namespace {

QImage ordinaryPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_Indexed8);
    picture.fill(0);
    return picture;
}

}  // namespace

#ifdef FORM_RUNTIME_HAVE_MMAP
namespace {

constexpr std::size_t kBlockBytes = std::size_t{2} << 20;  // one huge page on x86-64 and arm64
constexpr std::size_t kAlignment = 64;

struct Block {
    std::uint8_t* base = nullptr;
    std::size_t used = 0;
    std::atomic<int> holders{1};  // the images in it, and the allocator while it fills the block
};

// A block aligned to its own size, so that the kernel can map it as one huge page.
Block* newBlock() {
    void* mapped = mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // Mapping twice the size guarantees an aligned block inside it: from a start at 3 MiB, 4 to 6
    // MiB is kept and 1 MiB is unmapped on either side.
    const std::uintptr_t aligned = (start + kBlockBytes - 1) & ~(std::uintptr_t{kBlockBytes} - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t end = start + 2 * kBlockBytes;
    if (end > aligned + kBlockBytes) munmap(reinterpret_cast<void*>(aligned + kBlockBytes), end - aligned - kBlockBytes);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), kBlockBytes, MADV_HUGEPAGE);
#endif
    auto* block = new Block;
    block->base = reinterpret_cast<std::uint8_t*>(aligned);
    return block;
}

void release(Block* block) {
    // fetch_sub returns the count before the subtraction, so 1 means that the last holder is
    // leaving.
    if (block != nullptr && block->holders.fetch_sub(1) == 1) {
        munmap(block->base, kBlockBytes);
        delete block;
    }
}

void releaseImage(void* block) { release(static_cast<Block*>(block)); }

std::mutex filling;
Block* current = nullptr;

}  // namespace

QImage allocateIndexedPicture(int width, int height) {
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    const std::size_t bytes = stride * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || bytes > kBlockBytes / 2) return ordinaryPicture(width, height);

    const std::lock_guard lock(filling);
    if (current == nullptr || current->used + bytes > kBlockBytes) {
        release(current);
        current = newBlock();
        if (current == nullptr) return ordinaryPicture(width, height);
    }
    // Fresh anonymous memory reads as zero, so the pixels start at index 0, as in ordinaryPicture.
    std::uint8_t* pixels = current->base + current->used;
    // Rounding up keeps the next picture aligned to 64 bytes: 101 x 10 pixels have rows of 104
    // bytes, 1040 in all, and advance used by 1088.
    current->used += (bytes + kAlignment - 1) & ~(kAlignment - 1);
    current->holders.fetch_add(1);
    return QImage(pixels, width, height, static_cast<qsizetype>(stride), QImage::Format_Indexed8, releaseImage, current);
}

#else

QImage allocateIndexedPicture(int width, int height) { return ordinaryPicture(width, height); }

#endif

}  // namespace form_runtime::qt
