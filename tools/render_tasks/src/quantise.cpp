/*
 * Maps a true-colour page onto a fixed-size palette. quantise counts the page's distinct colours,
 * has chooseColours pick the entries from that histogram, and matches colours to entries by
 * squared RGB distance. The histogram is the shared input of both steps, and pixels are translated
 * last through a lookup built from it. Ties are broken by colour value or position throughout, so
 * equal pixels give an equal result.
 */
#include "quantise.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace render_tasks {
namespace {

using form_runtime::Rgb;

struct ColourCount {
    QRgb colour;
    std::uint64_t count;
};

int channel(QRgb colour, int which) {
    switch (which) {
        case 0: return qRed(colour);
        case 1: return qGreen(colour);
        default: return qBlue(colour);
    }
}

std::vector<ColourCount> histogram(const QImage& image) {
    // An ordered map, so the colours come out sorted by value and not in a hash order that could
    // vary.
    std::map<QRgb, std::uint64_t> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The fourth byte of an RGB32 pixel carries no colour; forcing it to 0xFF keeps one colour
        // from being counted as several.
        for (int x = 0; x < image.width(); ++x) ++counts[line[x] | 0xFF000000u];
    }
    std::vector<ColourCount> result;
    result.reserve(counts.size());
    for (const auto& [colour, count] : counts) result.push_back({colour, count});
    return result;
}

bool allGrey(const std::vector<ColourCount>& colours) {
    return std::all_of(colours.begin(), colours.end(), [](const ColourCount& c) {
        return qRed(c.colour) == qGreen(c.colour) && qGreen(c.colour) == qBlue(c.colour);
    });
}

std::vector<QRgb> greyRamp(int levels) {
    std::vector<QRgb> ramp;
    for (int i = 0; i < levels; ++i) {
        // Adding half the divisor rounds to the nearest grey: with 8 levels, step 2 is (510 + 3) /
        // 7 = 73, where plain division would give 72.
        const int grey = (i * 255 + (levels - 1) / 2) / (levels - 1);
        ramp.push_back(qRgb(grey, grey, grey));
    }
    return ramp;
}

// The most frequent colour of a box stands for it, so that white paper, black ink and the flat
// fills of a figure keep their exact values.
QRgb mostFrequent(std::vector<ColourCount>::const_iterator begin,
                  std::vector<ColourCount>::const_iterator end) {
    // On equal counts the lower colour value wins, so the choice does not hang on how the box was
    // sorted.
    return std::max_element(begin, end, [](const ColourCount& a, const ColourCount& b) {
               return a.count != b.count ? a.count < b.count : a.colour > b.colour;
           })->colour;
}

// Starts with one box of all colours and keeps splitting the box with the widest channel range
// until `wanted` boxes exist. Boxes are index ranges into `colours`, so sorting one box leaves the
// others untouched.
std::vector<QRgb> medianCut(std::vector<ColourCount> colours, int wanted) {
    struct Box {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Box> boxes{{0, colours.size()}};
    auto widest = [&](const Box& box, int& widestChannel) {
        // Starting below zero makes the first channel set `widestChannel` even when its range is
        // 0; on equal ranges red goes before green and green before blue.
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int low = 255, high = 0;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                low = std::min(low, channel(colours[i].colour, c));
                high = std::max(high, channel(colours[i].colour, c));
            }
            if (high - low > best) best = high - low, widestChannel = c;
        }
        return best;
    };
    while (static_cast<int>(boxes.size()) < wanted) {
        std::size_t chosen = boxes.size();
        int chosenRange = 0, chosenChannel = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            // A single colour cannot be divided. `chosen` stays at boxes.size() when no box
            // qualifies, which ends the loop below.
            if (boxes[b].end - boxes[b].begin < 2) continue;
            int c = 0;
            const int range = widest(boxes[b], c);
            if (range > chosenRange) chosen = b, chosenRange = range, chosenChannel = c;
        }
        if (chosen == boxes.size()) break;
        Box& box = boxes[chosen];
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [&](const ColourCount& a, const ColourCount& b) {
            const int ca = channel(a.colour, chosenChannel), cb = channel(b.colour, chosenChannel);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        std::uint64_t total = 0;
        for (auto it = first; it != last; ++it) total += it->count;
        std::uint64_t running = 0;
        std::size_t split = box.begin + 1;
        // Cuts where the running pixel count reaches half. Counts 5, 3, 2 split after the first
        // colour, since 2 * 5 >= 10. Stopping before the last colour keeps the upper part
        // non-empty: counts 1, 1, 8 split as 1, 1 and 8.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (2 * running >= total) break;
        }
        // `box` refers into `boxes`, and push_back may move the elements, so its end is set before
        // the new box is added.
        const Box upper{split, box.end};
        box.end = split;
        boxes.push_back(upper);
    }
    std::vector<QRgb> result;
    for (const Box& box : boxes)
        result.push_back(mostFrequent(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                                      colours.begin() + static_cast<std::ptrdiff_t>(box.end)));
    return result;
}

// The grey test comes first: a page of three greys still gets the full ramp, not its own three
// values. Where the page's own colours fit, they are ordered from most to least frequent, and the
// list may be shorter than `available`.
std::vector<QRgb> chooseColours(const std::vector<ColourCount>& colours, int available) {
    if (allGrey(colours)) return greyRamp(available);
    if (static_cast<int>(colours.size()) <= available) {
        std::vector<ColourCount> sorted = colours;
        std::sort(sorted.begin(), sorted.end(), [](const ColourCount& a, const ColourCount& b) {
            return a.count != b.count ? a.count > b.count : a.colour < b.colour;
        });
        std::vector<QRgb> result;
        for (const ColourCount& c : sorted) result.push_back(c.colour);
        return result;
    }
    return medianCut(colours, available);
}

// The largest possible distance is 3 * 255 * 255 = 195075, well below the starting value. The
// strict comparison keeps the earlier entry on a tie, and a colour that is itself in `chosen`
// finds its own entry at distance 0.
std::size_t nearest(const std::vector<QRgb>& chosen, QRgb colour) {
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = channel(chosen[i], c) - channel(colour, c);
            distance += d * d;
        }
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

Rgb toRgb(QRgb colour) {
    return Rgb{static_cast<std::uint8_t>(qRed(colour)), static_cast<std::uint8_t>(qGreen(colour)),
               static_cast<std::uint8_t>(qBlue(colour))};
}

}  // namespace

IndexedImage quantise(const QImage& source, int colours, std::optional<int> reservedIndex) {
    // The scan lines are read as 32-bit QRgb values here and in histogram, which needs this format
    // whatever the source had.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::vector<ColourCount> counts = histogram(image);
    const int available = colours - (reservedIndex ? 1 : 0);
    const std::vector<QRgb> chosen = chooseColours(counts, available);

    // Table index of chosen colour i: the reserved entry is skipped.
    auto tableIndex = [&](std::size_t i) {
        // With entry 2 reserved in a table of 4, chosen colours 0, 1, 2 land in entries 0, 1, 3.
        const int index = static_cast<int>(i);
        return reservedIndex && index >= *reservedIndex ? index + 1 : index;
    };

    IndexedImage result;
    result.width = image.width();
    result.height = image.height();
    // The table has its full size from the start; entries beyond the chosen colours keep this
    // value, and no pixel refers to them.
    result.palette.assign(static_cast<std::size_t>(colours), Rgb{});
    for (std::size_t i = 0; i < chosen.size(); ++i)
        result.palette[static_cast<std::size_t>(tableIndex(i))] = toRgb(chosen[i]);
    if (reservedIndex) result.palette[static_cast<std::size_t>(*reservedIndex)] = Rgb{255, 255, 255};

    // The distance search runs once for each distinct colour instead of once for each pixel. An
    // index fits a byte because `colours` is at most 256.
    std::unordered_map<QRgb, std::uint8_t> indexOf;
    for (const ColourCount& c : counts)
        indexOf[c.colour] = static_cast<std::uint8_t>(tableIndex(nearest(chosen, c.colour)));
    result.pixels.reserve(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // at() finds every pixel because the lookup was filled from the same image with the same
        // mask.
        for (int x = 0; x < image.width(); ++x) result.pixels.push_back(indexOf.at(line[x] | 0xFF000000u));
    }
    return result;
}

}  // namespace render_tasks
