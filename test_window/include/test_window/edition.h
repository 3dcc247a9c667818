#pragma once
// The data that makes one program: everything in which the programs differ.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "form_runtime/description.h"

namespace test_window {

using form_runtime::Placement;

inline constexpr int kTaskCount = 20;

// Entry i - 1 is the number (1 to 4) of the right option for task i.
using AnswerKey = std::array<int, kTaskCount>;

// The controls that carry a tab index, in the order of their indexes 0 to 17.
inline constexpr int kTabStops = 18;
using TabOrder = std::array<std::string_view, kTabStops>;

struct CreditLine {
    std::string_view text;
    double points = 0;
};

struct LayoutRow {
    std::string_view control;  // "Form1" for the client area
    Placement placement;
};
// The window's client area first, then one row per control.
inline constexpr int kLayoutRows = 39;
using Layout = std::array<LayoutRow, kLayoutRows>;

// What a task picture's GIF89a file must be besides its size (which its image control gives):
// the entries of its global colour table, and the colour index that a graphic control extension
// marks as transparent, for the pictures that carry one.
struct PictureFormat {
    int colours = 0;
    std::optional<int> transparentIndex;
};
using PictureTable = std::array<PictureFormat, kTaskCount>;

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The tables of an edition, without the picture bytes (the renderer of the pictures needs only these).
struct EditionTables {
    std::string_view caption;
    AnswerKey answerKey;
    Layout layout;
    TabOrder tabOrder;
    CreditLine creditLine;
    PictureTable pictureTable;

    const Placement* placementOf(std::string_view control) const;
    // The size in pixels of the picture of `task` (1 to 20): that of its image control, shown at
    // one picture pixel to one screen pixel. Zero by zero for a task without an image control.
    PictureSize pictureSize(int task) const;
};

// Picture i - 1 is the GIF89a file of task i.
struct TaskPicture {
    std::span<const std::uint8_t> gif;
};

struct Edition {
    const EditionTables& tables;
    std::array<TaskPicture, kTaskCount> pictures;
};

// An edition from its tables and its twenty GIF files, picture i - 1 for task i.
Edition makeEdition(const EditionTables& tables,
                    const std::array<std::span<const std::uint8_t>, kTaskCount>& gifs);

}  // namespace test_window
