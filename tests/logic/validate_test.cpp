// The check a description passes before any window opens: each kind of fault is named.
#include <gtest/gtest.h>

#include <functional>

#include "form_runtime/validate.h"

namespace form_runtime {
namespace {

const std::uint8_t kPicture[] = {'G', 'I', 'F'};

WindowDescription soundWindow() {
    WindowDescription window;
    window.name = "Form1";
    window.clientArea = {0, 0, 3000, 3000};
    const Font font{"MS Sans Serif", 204, 12, false};
    window.controls = {
        {.name = "Frame1", .kind = ControlKind::Frame, .placement = {100, 100, 1500, 900}, .font = font, .tabIndex = 1},
        {.name = "Option1", .kind = ControlKind::OptionButton, .container = "Frame1", .placement = {100, 200, 500, 300},
         .font = font, .tabIndex = 2, .selected = true},
        {.name = "Command1", .kind = ControlKind::CommandButton, .placement = {100, 1200, 1500, 400}, .font = font,
         .tabIndex = 0, .clickHandler = "ShowTask"},
        {.name = "Image1", .kind = ControlKind::Image, .placement = {2000, 100, 900, 900}, .visible = false,
         .picture = kPicture},
    };
    return window;
}

struct Fault {
    const char* what;
    std::function<void(WindowDescription&)> spoil;
};

TEST(DescriptionCheck, ASoundDescriptionHasNoFaults) {
    EXPECT_TRUE(validate(soundWindow(), {"ShowTask"}).empty());
}

TEST(DescriptionCheck, EachFaultIsFound) {
    const std::vector<Fault> faults{
        {"name used twice", [](WindowDescription& w) { w.controls[2].name = "Frame1"; }},
        {"outside the client area", [](WindowDescription& w) { w.controls[3].placement.left = 2500; }},
        {"outside its frame", [](WindowDescription& w) { w.controls[1].placement.top = 700; }},
        {"negative place", [](WindowDescription& w) { w.controls[2].placement.left = -15; }},
        {"unknown container", [](WindowDescription& w) { w.controls[1].container = "Frame9"; }},
        {"container that is no frame", [](WindowDescription& w) { w.controls[1].container = "Command1"; }},
        {"unknown handler", [](WindowDescription& w) { w.controls[2].clickHandler = "Nothing"; }},
        {"handler on a frame", [](WindowDescription& w) { w.controls[0].clickHandler = "ShowTask"; }},
        {"tab index used twice", [](WindowDescription& w) { w.controls[1].tabIndex = 1; }},
        {"gap in tab indexes", [](WindowDescription& w) { w.controls[1].tabIndex = 5; }},
        {"tab index on an image", [](WindowDescription& w) { w.controls[3].tabIndex = 3; }},
        {"image without picture", [](WindowDescription& w) { w.controls[3].picture = {}; }},
        {"picture on a button", [](WindowDescription& w) { w.controls[2].picture = kPicture; }},
        {"control without font", [](WindowDescription& w) { w.controls[2].font.reset(); }},
        {"selected button", [](WindowDescription& w) { w.controls[2].selected = true; }},
        {"window without size", [](WindowDescription& w) { w.clientArea.width = 0; }},
    };
    for (const Fault& fault : faults) {
        WindowDescription window = soundWindow();
        fault.spoil(window);
        EXPECT_FALSE(validate(window, {"ShowTask"}).empty()) << fault.what;
    }
}

}  // namespace
}  // namespace form_runtime
