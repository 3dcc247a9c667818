#pragma once

#include <cstddef>
#include <cstdint>

namespace form_runtime::pictures {

// The memory of one picture's pixels, its contents unset until the picture writes them. Where
// the system has mmap, pictures lie side by side in blocks of 2 MiB that the kernel may back
// with one huge page each: the twenty pictures of a window then cost a few page faults as it
// opens instead of one for every 4 KiB (each fault is dear on a virtual machine). Memory of a
// block is never reused: the block goes back to the system when the last picture in it is gone
// and no more pictures are being placed in it. Pictures over 1 MiB, and systems without mmap,
// get memory of their own.
class PixelMemory {
public:
    PixelMemory() = default;
    explicit PixelMemory(std::size_t bytes);
    ~PixelMemory();
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;

    std::uint8_t* data() const { return data_; }

private:
    std::uint8_t* data_ = nullptr;
    void* block_ = nullptr;  // the shared block holding data_, or none for memory of its own

    void release();
};

}  // namespace form_runtime::pictures
