// The registered editions' tables: every control and picture inside the client area, pictures that
// fit their controls and cover no control, keys and tab orders as the papers give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "editions/registered_tables.h"
#include "form_runtime/validate.h"
#include "test_window/form1.h"

namespace editions {
// A registered edition in a test's name and messages: its program.
void PrintTo(const RegisteredTables& entry, std::ostream* out) { *out << entry.program; }
}  // namespace editions

namespace {

using test_window::EditionTables;
using test_window::Placement;

// Figures the papers give for their editions, held against the tables.
struct PaperFigures {
    const char* program;
    int clientWidthPx;
    int clientHeightPx;
    std::array<int, 4> keyEntriesPerOption;  // how many tasks each option is right for
};

// The first row reads: a client area of 946 by 588 pixels, option 1 right for 4 tasks, option 2
// for 5, option 3 for 4 and option 4 for 7. The four counts of a row add up to 20, one for each
// task.
constexpr PaperFigures kPaperFigures[] = {
    {"velmar", 946, 588, {4, 5, 4, 7}},
    {"dostin", 802, 576, {2, 8, 7, 3}},
    {"rekant", 821, 576, {4, 6, 4, 6}},
};

// A set's insert reports a repeat through its second member, so a program or year registered twice
// fails at its second entry. Both lookups must return the address of the registry's own entry; an
// equal copy would not do.
TEST(EditionRegistry, NamesEachProgramAndEachYearOnce) {
    std::set<std::string_view> programs;
    std::set<int> years;
    for (const auto& entry : editions::registeredTables()) {
        EXPECT_TRUE(programs.insert(entry.program).second) << entry.program;
        EXPECT_TRUE(years.insert(entry.year).second) << entry.year;
        EXPECT_EQ(editions::tablesOfProgram(entry.program), &entry);
        EXPECT_EQ(editions::tablesOfYear(entry.year), &entry);
    }
    // An empty registry would go through the loop without a single check, so it is ruled out here.
    EXPECT_FALSE(programs.empty());
    EXPECT_EQ(editions::tablesOfProgram("nonesuch"), nullptr);
    EXPECT_EQ(editions::tablesOfYear(1999), nullptr);
}

TEST(EditionTables, HoldThePapersFigures) {
    for (const PaperFigures& figures : kPaperFigures) {
        const editions::RegisteredTables* entry = editions::tablesOfProgram(figures.program);
        // Fatal, because the lines below dereference the entry.
        ASSERT_NE(entry, nullptr) << figures.program;
        const EditionTables& tables = entry->tables();
        const Placement* client = tables.placementOf("Form1");
        ASSERT_NE(client, nullptr) << figures.program;
        // Placements count in twips, 15 to a pixel: 946 pixels give a width of 14190.
        EXPECT_EQ(client->width, figures.clientWidthPx * 15) << figures.program;
        EXPECT_EQ(client->height, figures.clientHeightPx * 15) << figures.program;
        std::array<int, 4> perOption{};
        // Counts how often each option is the right answer, with option 1 in slot 0. Entries
        // outside 1 to 4 are passed over so that they cannot index outside the array;
        // KeyNamesOneOfFourOptionsForEveryTask reports them.
        for (int answer : tables.answerKey)
            if (answer >= 1 && answer <= 4) ++perOption[static_cast<std::size_t>(answer - 1)];
        EXPECT_EQ(perOption, figures.keyEntriesPerOption) << figures.program;
    }
}

class EditionTablesTest : public testing::TestWithParam<editions::RegisteredTables> {
protected:
    const EditionTables& tables() const { return GetParam().tables(); }
};

// A description without picture bytes, for the layout checks.
form_runtime::WindowDescription layoutOnly(const EditionTables& tables) {
    test_window::Edition edition{tables, {}};
    // Static, because the description returned may still refer to these bytes after the function
    // has ended. One byte is enough for the check before opening to accept the picture as present.
    static const std::uint8_t stand_in[] = {0};
    for (auto& picture : edition.pictures) picture.gif = stand_in;
    return test_window::describeForm1(edition);
}

// A control's rectangle in client-area coordinates.
Placement absolute(const form_runtime::WindowDescription& window, const form_runtime::ControlDescription& c) {
    // A contained control is placed relative to its container's corner: at 100, 200 inside a frame
    // at 100, 100 it comes out at 200, 300, with its size unchanged. One level is added, which
    // suits containers that sit directly on the form.
    Placement p = c.placement;
    if (!c.container.empty()) {
        const auto* container = window.find(c.container);
        p.left += container->placement.left;
        p.top += container->placement.top;
    }
    return p;
}

// Edges that only touch do not count as overlap: if one rectangle ends at 100 and the other begins
// there, 100 < 100 is false. Ending at 101 would make them overlap.
bool overlap(const Placement& a, const Placement& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

TEST_P(EditionTablesTest, CaptionIsTheProgramsName) { EXPECT_EQ(tables().caption, GetParam().program); }

TEST_P(EditionTablesTest, LayoutNamesTheClientAreaAndEveryControlOnce) {
    std::set<std::string> names;
    for (const auto& row : tables().layout) EXPECT_TRUE(names.insert(std::string(row.control)).second) << row.control;
    const auto window = layoutOnly(tables());
    EXPECT_TRUE(names.contains("Form1"));
    EXPECT_EQ(window.controls.size(), 38u);
    for (const auto& control : window.controls) EXPECT_TRUE(names.contains(control.name)) << control.name;
}

TEST_P(EditionTablesTest, DescriptionPassesTheCheckBeforeOpening) {
    // Among other things: every control lies wholly inside its container.
    const auto faults = form_runtime::validate(layoutOnly(tables()), {"ShowTask", "CheckAnswer", "EndTest"});
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_P(EditionTablesTest, ImageControlsHoldWholePixels) {
    // The pictures' sizes are their image controls' in pixels: the twips must divide evenly.
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        const Placement* image = tables().placementOf("Image" + std::to_string(task));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width % 15, 0) << "task " << task;
        EXPECT_EQ(image->height % 15, 0) << "task " << task;
        // 900 twips make 60 pixels. The remainders are tested above because integer division drops
        // them: 905 would also give 60.
        EXPECT_EQ(tables().pictureSize(task), (test_window::PictureSize{image->width / 15, image->height / 15}));
    }
    // Task numbers just outside 1 to 20 give a value-initialised size.
    EXPECT_EQ(tables().pictureSize(0), test_window::PictureSize{});
    EXPECT_EQ(tables().pictureSize(21), test_window::PictureSize{});
}

TEST_P(EditionTablesTest, NoPictureOverlapsAnotherControl) {
    const auto window = layoutOnly(tables());
    for (const auto& image : window.controls) {
        if (image.kind != form_runtime::ControlKind::Image) continue;
        for (const auto& other : window.controls) {
            // Two images may share the same area, since ShowTask hides them all before it shows
            // one; an image is therefore compared with the other kinds only.
            if (other.kind == form_runtime::ControlKind::Image) continue;
            EXPECT_FALSE(overlap(absolute(window, image), absolute(window, other))) << image.name << " / " << other.name;
        }
    }
}

TEST_P(EditionTablesTest, KeyNamesOneOfFourOptionsForEveryTask) {
    for (int entry : tables().answerKey) {
        EXPECT_GE(entry, 1);
        EXPECT_LE(entry, 4);
    }
}

TEST_P(EditionTablesTest, TabOrderGivesEighteenControlsAndTheSameFocusCycle) {
    const auto window = layoutOnly(tables());
    // The set drops repeats, so a name listed twice in place of another lowers the count.
    std::set<std::string_view> distinct(tables().tabOrder.begin(), tables().tabOrder.end());
    EXPECT_EQ(distinct.size(), 18u);
    std::vector<std::string> cycle;
    for (std::string_view name : tables().tabOrder) {
        const auto* control = window.find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_NE(control->kind, form_runtime::ControlKind::Image) << name;
        if (form_runtime::canTakeFocus(control->kind)) cycle.emplace_back(name);
    }
    const std::vector<std::string> expected{"Command2", "Command3", "Text1", "Command1",
                                            "Option1",  "Option2",  "Option3", "Option4"};
    EXPECT_EQ(cycle, expected);
    // The order begins with a control that takes no focus, so the focus cycle starts further
    // along, at Command2.
    EXPECT_FALSE(form_runtime::canTakeFocus(window.find(tables().tabOrder[0])->kind));
}

// The program's name becomes the end of the test's name. GoogleTest takes only letters, digits and
// underscores there and needs the names to differ, so a new edition's program name must keep to
// that.
INSTANTIATE_TEST_SUITE_P(Editions, EditionTablesTest, testing::ValuesIn(editions::registeredTables()),
                         [](const testing::TestParamInfo<editions::RegisteredTables>& param) {
                             return std::string(param.param.program);
                         });

}  // namespace
