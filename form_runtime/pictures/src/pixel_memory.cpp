#include "form_runtime/pictures/pixel_memory.h"

#include <utility>

#if defined(__linux__)
#include <sys/mman.h>

#include <mutex>
#define FORM_RUNTIME_HAVE_MMAP 1
#endif

namespace form_runtime::pictures {

namespace {

#ifdef FORM_RUNTIME_HAVE_MMAP
constexpr std::size_t kBlockBytes = std::size_t{2} << 20;  // one huge page on x86-64 and arm64
constexpr std::size_t kAlignment = 64;

struct Block {
    std::uint8_t* base = nullptr;
    std::size_t used = 0;
    int holders = 1;  // the pictures in it, and the allocator while it fills the block
};

std::mutex blocks;  // guards current, and every block's used and holders
Block* current = nullptr;

// A block aligned to its own size, so that the kernel can map it as one huge page.
Block* newBlock() {
    void* mapped = mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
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

// Drops one holder of the block, the lock held; the last one gives the block back.
void dropHolder(Block* block) {
    if (block != nullptr && --block->holders == 0) {
        munmap(block->base, kBlockBytes);
        delete block;
    }
}

// The block that now holds bytes more of pixels at data; none for a large picture, or when no
// block can be mapped.
void* placeInBlock(std::size_t bytes, std::uint8_t*& data) {
    if (bytes > kBlockBytes / 2) return nullptr;
    const std::lock_guard lock(blocks);
    if (current == nullptr || current->used + bytes > kBlockBytes) {
        dropHolder(current);
        current = newBlock();
        if (current == nullptr) return nullptr;
    }
    data = current->base + current->used;
    current->used += (bytes + kAlignment - 1) & ~(kAlignment - 1);
    ++current->holders;
    return current;
}

void releaseFromBlock(void* block) {
    const std::lock_guard lock(blocks);
    dropHolder(static_cast<Block*>(block));
}
#else
void* placeInBlock(std::size_t, std::uint8_t*&) { return nullptr; }
void releaseFromBlock(void*) {}
#endif

}  // namespace

PixelMemory::PixelMemory(std::size_t bytes) {
    if (bytes == 0) return;
    block_ = placeInBlock(bytes, data_);
    if (block_ == nullptr) data_ = new std::uint8_t[bytes];
}

PixelMemory::~PixelMemory() { release(); }

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), block_(std::exchange(other.block_, nullptr)) {}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

void PixelMemory::release() {
    if (block_ != nullptr) {
        releaseFromBlock(block_);
    } else {
        delete[] data_;
    }
    data_ = nullptr;
    block_ = nullptr;
}

}  // namespace form_runtime::pictures
