// The rules the form core keeps for every backend, on a backend that only records what the core
// asks of it: which kinds take which operation, what an unknown name gets, the tab stops, and
// that once the program has ended no Click runs its handler.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_runtime/form_core.h"

namespace form_runtime {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in form_runtime itself
// and not in the unnamed namespace below.
void PrintTo(Status status, std::ostream* out) { *out << statusText(status); }

namespace {

// A backend without a window: the show calls append a line to asked, the reads give fixed answers
// without leaving a line, and hidden counts the calls of hideWindow. An index is a position in the
// description's control list. The using declarations make click and tabStops public for the tests.
class RecordingForm final : public FormCore {
public:
    explicit RecordingForm(const WindowDescription& window) : FormCore(window) {}
    std::vector<std::string> asked;  // the primitives the core called, in order
    int hidden = 0;

    using FormCore::click;
    using FormCore::tabStops;

    NumberFormat numberFormat() const override { return {".", "-", "+"}; }

private:
    void showCaption(std::size_t index, std::string_view caption) override {
        asked.push_back("caption " + description().controls[index].name + " " + std::string(caption));
    }
    void showControl(std::size_t index, bool visible) override {
        asked.push_back("show " + description().controls[index].name + (visible ? " on" : " off"));
    }
    // The answer names the control, so a test sees whether the core passed the right index.
    std::string readText(std::size_t index) const override { return "text of " + description().controls[index].name; }
    bool readChecked(std::size_t) const override { return true; }
    void hideWindow() override { ++hidden; }
};

// Positions in the list and tab indexes differ, so a mix-up of the two shows: Text1 is at position
// 3 with tab index 1. Option1 comes after the frame that contains it, and Image1 is given no tab
// index.
WindowDescription oneOfEachKind() {
    WindowDescription window;
    window.name = "Form1";
    window.clientArea = {0, 0, 6000, 6000};
    window.controls = {
        {.name = "Frame1", .kind = ControlKind::Frame, .tabIndex = 3},
        {.name = "Option1", .kind = ControlKind::OptionButton, .container = "Frame1", .tabIndex = 4},
        {.name = "Command1", .kind = ControlKind::CommandButton, .tabIndex = 2},
        {.name = "Text1", .kind = ControlKind::TextBox, .tabIndex = 1},
        {.name = "Label1", .kind = ControlKind::Label, .tabIndex = 0},
        {.name = "Image1", .kind = ControlKind::Image},
    };
    return window;
}

TEST(FormCore, EachKindTakesItsOwnOperationsOnly) {
    struct Case {
        const char* control;
        Status caption, text, value;
    };
    const Case cases[] = {
        {"Frame1", Status::NotSupportedByKind, Status::NotSupportedByKind, Status::NotSupportedByKind},
        {"Option1", Status::Ok, Status::NotSupportedByKind, Status::Ok},
        {"Command1", Status::Ok, Status::NotSupportedByKind, Status::NotSupportedByKind},
        {"Text1", Status::NotSupportedByKind, Status::Ok, Status::NotSupportedByKind},
        {"Label1", Status::Ok, Status::NotSupportedByKind, Status::NotSupportedByKind},
        {"Image1", Status::NotSupportedByKind, Status::NotSupportedByKind, Status::NotSupportedByKind},
        {"Label99", Status::NoSuchControl, Status::NoSuchControl, Status::NoSuchControl},
    };
    const WindowDescription window = oneOfEachKind();
    for (const Case& c : cases) {
        // A new form for each case, so that asked holds only what this case caused.
        RecordingForm form(window);
        const ControlRef control = form.control(c.control);
        // Markers for the two reads: a refused read must leave its output as it was, so
        // "untouched" and 7 must still be there afterwards.
        std::string text = "untouched";
        VbBool value = 7;
        EXPECT_EQ(form.setCaption(control, "x"), c.caption) << c.control;
        EXPECT_EQ(form.getText(control, text), c.text) << c.control;
        EXPECT_EQ(form.getValue(control, value), c.value) << c.control;
        EXPECT_EQ(text, c.text == Status::Ok ? "text of " + std::string(c.control) : "untouched") << c.control;
        // The backend answers true to each checked query, so an accepted read must arrive as
        // kTrue.
        EXPECT_EQ(value, c.value == Status::Ok ? kTrue : 7) << c.control;
        // Only an accepted caption reaches the backend.
        const std::vector<std::string> shown =
            c.caption == Status::Ok ? std::vector<std::string>{"caption " + std::string(c.control) + " x"}
                                    : std::vector<std::string>{};
        // Compared before setVisible is called, which would add a line of its own for a known
        // control.
        EXPECT_EQ(form.asked, shown) << c.control;
        // Every control can be shown and hidden; an unknown name cannot.
        const Status visible = c.caption == Status::NoSuchControl ? Status::NoSuchControl : Status::Ok;
        EXPECT_EQ(form.setVisible(control, kFalse), visible) << c.control;
        // The kind is looked up only when the control exists; for Label99 the conditional takes
        // the fixed text and dereferences nothing.
        EXPECT_STREQ(form.controlKindName(control),
                     visible == Status::Ok ? kindName(window.find(c.control)->kind) : "unknown control");
    }
}

TEST(FormCore, TabStopsRunByTabIndexOverTheControlsThatTakeTheFocus) {
    const WindowDescription window = oneOfEachKind();
    RecordingForm form(window);
    // Text1 (1), Command1 (2), Option1 (4): the label and the frame take no focus.
    EXPECT_EQ(form.tabStops(), (std::vector<std::size_t>{3, 2, 1}));
}

// The first click shows that the handler does run, so the unchanged count after the end is due to
// the end alone. Ending must hide the window once and run the callback once.
TEST(FormCore, AfterTheEndNoClickRunsItsHandler) {
    const WindowDescription window = oneOfEachKind();
    RecordingForm form(window);
    int runs = 0;
    int ends = 0;
    form.setOnEnd([&ends] { ++ends; });
    const Handler handler = [&runs](Form&) { ++runs; };
    form.click(handler);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(form.ended());
    form.end();
    EXPECT_TRUE(form.ended());
    EXPECT_EQ(form.hidden, 1);
    EXPECT_EQ(ends, 1);
    // The call itself is allowed after the end; it just leaves the count at 1.
    form.click(handler);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace form_runtime
