/*
 * Builds the window description by walking a creation-order list of names and turning each into a
 * control. Properties shared by all editions come from a fixed table, while the edition supplies
 * placements, pictures, the credit line, the caption and the tab order. Names tie these sources
 * together, so renaming a control means changing it in every table that mentions it. Tab indexes
 * are assigned last, once all controls are in the list.
 */
#include <array>
#include <string>

#include "control_names.h"
#include "form1_icon.h"
#include "test_window/form1.h"

namespace test_window {

namespace fr = form_runtime;
using fr::Alignment;
using fr::ControlKind;

namespace {

// The constants are written in blue-green-red order with red in the lowest byte, so 0x000000FF
// below is pure red.
constexpr fr::Rgb kLightGreen = fr::fromBgr(0x00C0FFC0);
constexpr fr::Rgb kGreen = fr::fromBgr(0x0000C000);
constexpr fr::Rgb kRed = fr::fromBgr(0x000000FF);
constexpr fr::Rgb kDarkGreen = fr::fromBgr(0x00004000);

constexpr const char* kFace = "MS Sans Serif";
constexpr int kCyrillicCharset = 204;

enum class Weight { Regular, Bold };
enum class Colours { Standard, LightGreen, LightGreenRedText, GreenFace, DarkGreenText };

// The fixed properties of every control but the image controls. The caption of Label2 and its
// font size come from the edition's credit line.
struct FixedControl {
    const char* name;
    ControlKind kind;
    // Empty for a control that lies directly on the window. The option buttons name Frame1, which
    // comes before them in the creation order.
    const char* container;
    const char* caption;
    double points;
    Weight weight;
    Colours colours;
    Alignment alignment;
    // A key of the handler table that Form1 fills; the two spellings must agree. Empty for a
    // control without a click handler.
    const char* clickHandler;
};

using K = ControlKind;
using W = Weight;
using C = Colours;
using A = Alignment;

// Rows are found by name, so their order here has no effect on creation or stacking. The empty
// caption and zero size of Label2 are placeholders that describeForm1 overwrites.
constexpr std::array<FixedControl, 18> kFixedControls{{
    // name       kind              container  caption            pt     weight     colours                alignment  Click
    {"Frame1",   K::Frame,         "",       "Выберите ответ",  9.75,  W::Bold,    C::Standard,          A::Left,   ""},
    {"Option1",  K::OptionButton,  "Frame1", "1",               8.25,  W::Bold,    C::Standard,          A::Left,   ""},
    {"Option2",  K::OptionButton,  "Frame1", "2",               8.25,  W::Bold,    C::Standard,          A::Left,   ""},
    {"Option3",  K::OptionButton,  "Frame1", "3",               8.25,  W::Bold,    C::Standard,          A::Left,   ""},
    {"Option4",  K::OptionButton,  "Frame1", "4",               8.25,  W::Bold,    C::Standard,          A::Left,   ""},
    {"Command1", K::CommandButton, "",       "Показать",        12,    W::Bold,    C::GreenFace,         A::Centre, "ShowTask"},
    {"Command2", K::CommandButton, "",       "Проверить",       12,    W::Bold,    C::GreenFace,         A::Centre, "CheckAnswer"},
    {"Command3", K::CommandButton, "",       "Выход",           12,    W::Bold,    C::GreenFace,         A::Centre, "EndTest"},
    {"Text1",    K::TextBox,       "",       "",                12,    W::Bold,    C::DarkGreenText,     A::Centre, ""},
    {"Label1",   K::Label,         "",       "из 20",           12,    W::Regular, C::LightGreen,        A::Left,   ""},
    {"Label2",   K::Label,         "",       "",                0,     W::Regular, C::LightGreen,        A::Centre, ""},
    {"Label3",   K::Label,         "",       "Ощибок:",         12,    W::Regular, C::LightGreen,        A::Right,  ""},
    {"Label4",   K::Label,         "",       "",                12,    W::Regular, C::LightGreen,        A::Left,   ""},
    {"Label5",   K::Label,         "",       "Вопрос:",         12,    W::Regular, C::LightGreen,        A::Right,  ""},
    {"Label6",   K::Label,         "",       "",                12,    W::Bold,    C::LightGreenRedText, A::Centre, ""},
    {"Label7",   K::Label,         "",       "из",              12,    W::Regular, C::LightGreen,        A::Left,   ""},
    {"Label8",   K::Label,         "",       "",                12,    W::Regular, C::LightGreen,        A::Left,   ""},
    {"Label9",   K::Label,         "",       "заданий",         12,    W::Regular, C::LightGreen,        A::Left,   ""},
}};

// The order in which the window creates its controls; it decides what lies in front.
constexpr std::array<const char*, 38> kCreationOrder{
    "Frame1",  "Option4", "Option3", "Option2", "Option1",  "Command1", "Text1",   "Command3",
    "Command2", "Image20", "Image19", "Image18", "Image17", "Image16",  "Image15", "Image14",
    "Image13", "Image12", "Image11", "Image10", "Image9",  "Image8",   "Image7",  "Image6",
    "Image5",  "Image4",  "Image3",  "Image2",  "Image1",  "Label9",   "Label8",  "Label7",
    "Label6",  "Label1",  "Label5",  "Label4",  "Label3",  "Label2",
};

// Sets only the colours that a scheme names; the others keep the defaults of ControlDescription.
// Standard therefore changes nothing, and GreenFace leaves the text colour alone.
void applyColours(fr::ControlDescription& control, Colours colours) {
    switch (colours) {
    case Colours::Standard: break;
    case Colours::LightGreen: control.backColour = kLightGreen; break;
    case Colours::LightGreenRedText:
        control.backColour = kLightGreen;
        control.foreColour = kRed;
        break;
    case Colours::GreenFace: control.backColour = kGreen; break;
    case Colours::DarkGreenText: control.foreColour = kDarkGreen; break;
    }
}

fr::ControlDescription fixedControl(const FixedControl& fixed) {
    fr::ControlDescription control;
    control.name = fixed.name;
    control.kind = fixed.kind;
    control.container = fixed.container;
    control.caption = fixed.caption;
    // Every control from the fixed table gets a font, which describeForm1 relies on when it
    // changes the size for Label2.
    control.font = fr::Font{kFace, kCyrillicCharset, fixed.points, fixed.weight == Weight::Bold};
    applyColours(control, fixed.colours);
    control.alignment = fixed.alignment;
    // One option is selected from the start, so a check made before the user picks anything judges
    // answer 1.
    control.selected = control.name == "Option1";
    control.clickHandler = fixed.clickHandler;
    return control;
}

// Image controls get no font, caption or handler here. Tasks count from 1 and pictures from 0, so
// task 20 takes pictures[19].
fr::ControlDescription imageControl(const Edition& edition, int task) {
    fr::ControlDescription control;
    control.name = imageName(task);
    control.kind = ControlKind::Image;
    // Task pictures start hidden, so the window opens without showing any of them.
    control.visible = false;
    control.picture = edition.pictures[static_cast<std::size_t>(task - 1)].gif;
    return control;
}

// Tries the fixed table first, then the names Image1 to Image20. The two sets do not overlap, so
// the order of the searches does not affect the result.
fr::ControlDescription describeControl(const Edition& edition, std::string_view name) {
    for (const FixedControl& fixed : kFixedControls) {
        if (name == fixed.name) return fixedControl(fixed);
    }
    for (int task = 1; task <= kTaskCount; ++task) {
        if (name == imageName(task)) return imageControl(edition, task);
    }
    // A name found in neither place still yields a control, with only its name set and everything
    // else at its default.
    fr::ControlDescription unknown;
    unknown.name = name;
    return unknown;
}

}  // namespace

fr::WindowDescription describeForm1(const Edition& edition) {
    const EditionTables& tables = edition.tables;
    fr::WindowDescription window;
    window.name = "Form1";
    window.caption = tables.caption;
    // Without a "Form1" row in the layout the client area keeps its default value.
    if (const Placement* client = tables.placementOf("Form1")) window.clientArea = *client;
    window.background = kLightGreen;
    window.icon = form1Icon();

    // The list order becomes the order of window.controls, and with it which control lies in
    // front, so it must not be sorted or regrouped.
    for (const char* name : kCreationOrder) {
        fr::ControlDescription control = describeControl(edition, name);
        if (const Placement* placement = tables.placementOf(name)) control.placement = *placement;
        // This has to follow describeControl, which fills in the placeholder values. Dereferencing
        // the font is valid because Label2 comes from the fixed table; an image control would have
        // none.
        if (control.name == "Label2") {
            control.caption = tables.creditLine.text;
            control.font->points = tables.creditLine.points;
        }
        window.controls.push_back(std::move(control));
    }

    // The position in tabOrder is the index itself: the name in entry 0 gets tabIndex 0, the one
    // in entry 17 gets 17. A name that matches no control is passed over, and a name listed twice
    // would keep the later index. Controls not listed, such as the images if the edition omits
    // them, keep their default.
    for (std::size_t index = 0; index < tables.tabOrder.size(); ++index) {
        for (auto& control : window.controls) {
            if (control.name == tables.tabOrder[index]) control.tabIndex = static_cast<int>(index);
        }
    }
    return window;
}

}  // namespace test_window
