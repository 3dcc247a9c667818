/*
 * Joins an edition's tables to its pictures and finds placements by a linear search on control
 * names.
 */
#include "test_window/edition.h"

#include <string>

namespace test_window {

Edition makeEdition(const EditionTables& tables,
                    const std::array<std::span<const std::uint8_t>, kTaskCount>& gifs) {
    // Edition holds the tables by reference and the GIF files as spans, so both must outlive it.
    Edition edition{tables, {}};
    for (std::size_t task = 0; task < gifs.size(); ++task) edition.pictures[task].gif = gifs[task];
    return edition;
}

const Placement* EditionTables::placementOf(std::string_view control) const {
    for (const LayoutRow& row : layout) {
        if (row.control == control) return &row.placement;
    }
    // Callers must test for nullptr: a name without a layout row is an ordinary result.
    return nullptr;
}

PictureSize EditionTables::pictureSize(int task) const {
    const Placement* image = placementOf("Image" + std::to_string(task));
    if (image == nullptr) return {};
    return {form_runtime::twipsToPixels(image->width), form_runtime::twipsToPixels(image->height)};
}

}  // namespace test_window
