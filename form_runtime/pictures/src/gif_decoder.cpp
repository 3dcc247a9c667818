#include "form_runtime/pictures/gif_decoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace form_runtime::pictures {

namespace {

// Reads the bytes of a file front to back; a read past the end yields zeros and marks it short.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ >= bytes_.size(); }
    bool isShort() const { return short_; }
    std::uint8_t byte() {
        if (position_ >= bytes_.size()) {
            short_ = true;
            return 0;
        }
        return bytes_[position_++];
    }
    int littleEndian16() {
        const int low = byte();
        return low | (byte() << 8);
    }
    std::span<const std::uint8_t> take(std::size_t count) {
        const std::size_t available = std::min(count, bytes_.size() - std::min(position_, bytes_.size()));
        if (available < count) short_ = true;
        const auto taken = bytes_.subspan(std::min(position_, bytes_.size()), available);
        position_ += available;
        return taken;
    }
    // The data sub-blocks that follow an extension or an image: appended to out when given.
    void subBlocks(std::vector<std::uint8_t>* out) {
        for (std::uint8_t size = byte(); size != 0 && !short_; size = byte()) {
            const auto block = take(size);
            if (out != nullptr) out->insert(out->end(), block.begin(), block.end());
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool short_ = false;
};

using ColourTable = std::array<Colour, 256>;

constexpr Colour kOpaque = 0xFF000000u;

// A colour table of 2 to 256 entries; the entries that the file leaves out are opaque black.
ColourTable readColourTable(ByteReader& reader, int packed) {
    ColourTable table;
    table.fill(kOpaque);
    if ((packed & 0x80) == 0) return table;
    const int entries = 2 << (packed & 0x07);
    for (int i = 0; i < entries; ++i) {
        const Colour red = reader.byte();
        const Colour green = reader.byte();
        const Colour blue = reader.byte();
        table[static_cast<std::size_t>(i)] = kOpaque | red << 16 | green << 8 | blue;
    }
    return table;
}

bool withinLimit(int width, int height) { return std::int64_t{width} * height <= kMaxGifPixels; }

// A picture of the given size whose pixels are not yet written.
IndexedPicture newPicture(int width, int height) {
    IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    picture.pixels = PixelMemory(picture.sizeInBytes());
    return picture;
}

// Variable-length LZW codes, least significant bit first.
class CodeReader {
public:
    explicit CodeReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::optional<int> next(int width) {
        while (bits_ < width) {
            if (position_ >= data_.size()) return std::nullopt;
            buffer_ |= static_cast<std::uint32_t>(data_[position_++]) << bits_;
            bits_ += 8;
        }
        const int code = static_cast<int>(buffer_ & ((1u << width) - 1));
        buffer_ >>= width;
        bits_ -= width;
        return code;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    std::uint32_t buffer_ = 0;
    int bits_ = 0;
};

// Appends the length pixels from start to out at written, which lies beyond them. Most runs are
// short: they are copied in two words when out has room for the words, which a call to memcpy
// would cost more than; bytes past the run that this writes are overwritten by what follows.
inline void copyRun(std::span<std::uint8_t> out, std::size_t start, std::size_t& written, std::size_t length) {
    std::uint8_t* to = out.data() + written;
    const std::uint8_t* from = out.data() + start;
    if (length <= 16 && out.size() - written >= 16) {
        std::uint64_t word;
        std::memcpy(&word, from, 8);
        std::memcpy(to, &word, 8);
        if (length > 8) {
            std::memcpy(&word, from + 8, 8);
            std::memcpy(to + 8, &word, 8);
        }
    } else {
        std::memcpy(to, from, length);
    }
    written += length;
}

// Decodes LZW data into out (its size is the image's pixel count), stops when out is full, and
// returns the count of pixels decoded. Every string in the code table is a run of pixels already
// decoded: a code is kept as the place and length of its first occurrence in out, and decoding
// it copies that run.
std::size_t decodeLzw(std::span<const std::uint8_t> data, int minimumCodeSize, std::span<std::uint8_t> out) {
    constexpr int kMaxCodes = 4096;
    struct Run {
        std::uint32_t start;
        std::uint32_t length;
    };
    const std::unique_ptr<Run[]> table(new Run[kMaxCodes]);  // entries are written before they are read
    const int clear = 1 << minimumCodeSize;
    const int endOfInformation = clear + 1;
    int nextCode = clear + 2;
    int codeSize = minimumCodeSize + 1;
    Run previous{0, 0};  // the string of the previous code; length 0 right after a clear code

    CodeReader codes(data);
    const std::size_t end = out.size();
    std::size_t written = 0;
    while (written < end) {
        const std::optional<int> read = codes.next(codeSize);
        if (!read || *read == endOfInformation) return written;
        const int code = *read;
        if (code == clear) {
            nextCode = clear + 2;
            codeSize = minimumCodeSize + 1;
            previous = Run{0, 0};
            continue;
        }
        const auto start = static_cast<std::uint32_t>(written);
        if (code < clear) {
            out[written++] = static_cast<std::uint8_t>(code);
        } else if (previous.length != 0 && code < nextCode) {
            const Run run = table[static_cast<std::size_t>(code)];
            copyRun(out, run.start, written, std::min<std::size_t>(run.length, end - written));
        } else if (previous.length != 0 && code == nextCode) {
            // The code being defined: the previous string and its own first pixel.
            copyRun(out, previous.start, written, std::min<std::size_t>(previous.length, end - written));
            if (written < end) out[written++] = out[previous.start];
        } else {
            return written;  // a code that no encoder writes here: keep what was decoded
        }
        if (previous.length != 0 && nextCode < kMaxCodes) {
            table[static_cast<std::size_t>(nextCode++)] = Run{previous.start, previous.length + 1};
            if (nextCode == (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        previous = Run{start, static_cast<std::uint32_t>(written) - start};
    }
    return written;
}

// The rows of an interlaced image in the order they are stored: every eighth from 0, every
// eighth from 4, every fourth from 2, every second from 1.
std::vector<int> storedRowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int row = 0; row < height; ++row) rows.push_back(row);
        return rows;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int row = kStart[pass]; row < height; row += kStep[pass]) rows.push_back(row);
    }
    return rows;
}

}  // namespace

IndexedPicture decodeGif(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    const auto signature = reader.take(6);
    if (reader.isShort() || (std::memcmp(signature.data(), "GIF87a", 6) != 0 &&
                             std::memcmp(signature.data(), "GIF89a", 6) != 0)) {
        return {};
    }
    const int screenWidth = reader.littleEndian16();
    const int screenHeight = reader.littleEndian16();
    const int screenPacked = reader.byte();
    const int backgroundIndex = reader.byte();
    reader.byte();  // pixel aspect ratio
    if (reader.isShort() || screenWidth == 0 || screenHeight == 0 || !withinLimit(screenWidth, screenHeight)) {
        return {};
    }
    const ColourTable globalColours = readColourTable(reader, screenPacked);
    std::optional<int> transparentIndex;

    while (!reader.atEnd() && !reader.isShort()) {
        const std::uint8_t introducer = reader.byte();
        if (introducer == 0x3B) break;  // trailer: no image
        if (introducer == 0x21) {
            const std::uint8_t label = reader.byte();
            if (label == 0xF9) {  // graphic control extension
                const auto block = reader.take(reader.byte());
                if (block.size() >= 4 && (block[0] & 0x01) != 0) transparentIndex = block[3];
            }
            reader.subBlocks(nullptr);
            continue;
        }
        if (introducer != 0x2C) return {};

        const int left = reader.littleEndian16();
        const int top = reader.littleEndian16();
        const int width = reader.littleEndian16();
        const int height = reader.littleEndian16();
        const int packed = reader.byte();
        // The image may be no larger than the limit either: its pixels are decoded before they
        // are placed on the screen.
        if (!withinLimit(width, height)) return {};
        const ColourTable colours = (packed & 0x80) != 0 ? readColourTable(reader, packed) : globalColours;
        const int minimumCodeSize = reader.byte();
        std::vector<std::uint8_t> data;
        reader.subBlocks(&data);
        if (minimumCodeSize < 1 || minimumCodeSize > 11) return {};

        IndexedPicture picture = newPicture(screenWidth, screenHeight);
        picture.colours = colours;
        if (transparentIndex) {
            picture.colours[static_cast<std::size_t>(*transparentIndex)] &= ~kOpaque;
            picture.hasTransparency = true;
        }
        std::uint8_t* bits = picture.pixels.data();
        const bool interlaced = (packed & 0x40) != 0;
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (!interlaced && left == 0 && top == 0 && width == screenWidth && height == screenHeight) {
            // The usual picture: decoded straight into the picture's memory as one run of rows,
            // then each row moved out to its own place, the last first, so that no row is
            // overwritten before it has moved.
            const std::size_t decoded = decodeLzw(data, minimumCodeSize, {bits, count});
            std::memset(bits + decoded, 0, picture.sizeInBytes() - decoded);
            const std::size_t stride = picture.stride;
            const auto rowBytes = static_cast<std::size_t>(width);
            for (std::size_t row = static_cast<std::size_t>(height) - 1; row > 0 && stride != rowBytes; --row) {
                std::memmove(bits + row * stride, bits + row * rowBytes, rowBytes);
            }
            return picture;
        }

        // Where the image leaves the screen uncovered, the screen is transparent or background.
        std::memset(bits, transparentIndex.value_or(backgroundIndex), picture.sizeInBytes());
        std::vector<std::uint8_t> pixels(count);
        decodeLzw(data, minimumCodeSize, pixels);
        const int copyWidth = std::clamp(screenWidth - left, 0, width);
        const std::vector<int> rows = storedRowOrder(height, interlaced);
        for (std::size_t stored = 0; stored < rows.size(); ++stored) {
            const int row = top + rows[stored];
            if (row >= screenHeight || copyWidth == 0) continue;
            std::memcpy(picture.row(row) + left, pixels.data() + stored * static_cast<std::size_t>(width),
                        static_cast<std::size_t>(copyWidth));
        }
        return picture;
    }
    return {};
}

}  // namespace form_runtime::pictures
