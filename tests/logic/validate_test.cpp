// The check a description passes before any window opens: each kind of fault is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_runtime/validate.h"

namespace form_runtime {
namespace {

// The sound window passes with these three bytes, so they need not form a whole GIF.
const std::uint8_t kPicture[] = {'G', 'I', 'F'};

// The starting point that each fault row spoils, so a change here can alter the expected reports.
// The tab indexes are 0, 1 and 2 without a gap, and Option1 follows its frame in the list. Its
// placement is relative to that frame: top 200 plus height 300 stays within 900.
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
    // Changes the sound window in place, before the check runs.
    std::function<void(WindowDescription&)> spoil;
    std::vector<std::string> reported;  // all that the check reports, in order
};

// The list holds the handler names that exist; ShowTask is the one Command1 refers to.
TEST(DescriptionCheck, ASoundDescriptionHasNoFaults) {
    EXPECT_TRUE(validate(soundWindow(), {"ShowTask"}).empty());
}

// The whole list of reports is compared, so an extra report fails as well as a missing one. Left
// 2500 plus width 900 is 3400, beyond the client width of 3000; top 700 plus height 300 is 1000,
// beyond the frame's 900. Tab indexes 0, 1 and 5 bring a report for 2 alone, the first gap. A
// client area without width puts the three outer controls outside, but not Option1, which is
// measured against its frame. Command1 placed in Option1 is reported for the container's kind
// only, although it is also too large.
TEST(DescriptionCheck, EachFaultIsFoundAndNamed) {
    const std::vector<Fault> faults{
        {"name used twice", [](WindowDescription& w) { w.controls[2].name = "Frame1"; },
         {"Frame1: the name is used twice"}},
        {"outside the client area", [](WindowDescription& w) { w.controls[3].placement.left = 2500; },
         {"Image1: it does not lie wholly inside its container"}},
        {"outside its frame", [](WindowDescription& w) { w.controls[1].placement.top = 700; },
         {"Option1: it does not lie wholly inside its container"}},
        {"negative place", [](WindowDescription& w) { w.controls[2].placement.left = -15; },
         {"Command1: it does not lie wholly inside its container"}},
        {"unknown container", [](WindowDescription& w) { w.controls[1].container = "Frame9"; },
         {"Option1: its container Frame9 is not created before it"}},
        {"container created later", [](WindowDescription& w) { w.controls[1].container = "Command1"; },
         {"Option1: its container Command1 is not created before it"}},
        {"container that is no frame", [](WindowDescription& w) { w.controls[2].container = "Option1"; },
         {"Command1: its container Option1 is not a frame"}},
        {"unknown handler", [](WindowDescription& w) { w.controls[2].clickHandler = "Nothing"; },
         {"Command1: its Click handler Nothing does not exist"}},
        {"handler on a frame", [](WindowDescription& w) { w.controls[0].clickHandler = "ShowTask"; },
         {"Frame1: only a button has a Click handler"}},
        {"tab index used twice", [](WindowDescription& w) { w.controls[1].tabIndex = 1; },
         {"Option1: tab index 1 is used twice"}},
        {"gap in tab indexes", [](WindowDescription& w) { w.controls[1].tabIndex = 5; },
         {"Form1: tab index 2 is missing"}},
        {"tab index on an image", [](WindowDescription& w) { w.controls[3].tabIndex = 3; },
         {"Image1: an image control takes no tab index"}},
        {"image without picture", [](WindowDescription& w) { w.controls[3].picture = {}; },
         {"Image1: the image control has no picture"}},
        {"picture on a button", [](WindowDescription& w) { w.controls[2].picture = kPicture; },
         {"Command1: only an image control holds a picture"}},
        {"control without font", [](WindowDescription& w) { w.controls[2].font.reset(); },
         {"Command1: it has no font"}},
        {"selected button", [](WindowDescription& w) { w.controls[2].selected = true; },
         {"Command1: only an option button can be selected"}},
        {"window without size", [](WindowDescription& w) { w.clientArea.width = 0; },
         {"Form1: the client area has no size", "Frame1: it does not lie wholly inside its container",
          "Command1: it does not lie wholly inside its container",
          "Image1: it does not lie wholly inside its container"}},
        {"unnamed control", [](WindowDescription& w) { w.controls[3].name.clear(); },
         {"(unnamed): a control has no name"}},
    };
    for (const Fault& fault : faults) {
        // Each row starts from a new sound window, so one row's fault does not carry over into the
        // next.
        WindowDescription window = soundWindow();
        fault.spoil(window);
        EXPECT_EQ(validate(window, {"ShowTask"}), fault.reported) << fault.what;
    }
}

}  // namespace
}  // namespace form_runtime
