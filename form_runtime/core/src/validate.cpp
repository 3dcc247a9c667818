/*
 * Checks a window description and gathers its faults as lines of text instead of stopping at the
 * first. One pass over the controls in creation order tests each against the names and tab indexes
 * met so far, and a last step looks for gaps in the tab indexes. The check before opening feeds in
 * the names from the handler table and prints what was found.
 */
#include "form_runtime/validate.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace form_runtime {

namespace {

// Placements count from the container's own corner, so only its size matters. Touching the edge is
// allowed: in a container 3000 wide, left 2000 with width 1000 ends at 3000 and passes, while
// width 1015 fails.
bool inside(const Placement& inner, int containerWidth, int containerHeight) {
    return inner.left >= 0 && inner.top >= 0 && inner.width > 0 && inner.height > 0 &&
           inner.right() <= containerWidth && inner.bottom() <= containerHeight;
}

}  // namespace

std::vector<std::string> validate(const WindowDescription& description,
                                  const std::vector<std::string>& handlerNames) {
    std::vector<std::string> faults;
    auto fault = [&faults](const std::string& controlName, const std::string& what) {
        faults.push_back(controlName + ": " + what);
    };

    if (description.clientArea.width <= 0 || description.clientArea.height <= 0) {
        fault(description.name, "the client area has no size");
    }

    std::set<std::string, std::less<>> seen;
    std::set<int> tabIndexes;
    for (const auto& control : description.controls) {
        if (control.name.empty()) fault("(unnamed)", "a control has no name");
        if (!seen.insert(control.name).second) fault(control.name, "the name is used twice");

        // The client area's size also stays in use when the named container proves faulty, so the
        // placement is still checked against something.
        int containerWidth = description.clientArea.width;
        int containerHeight = description.clientArea.height;
        if (!control.container.empty()) {
            const ControlDescription* container = description.find(control.container);
            // The search covers the whole description and would also find a container described
            // later; seen holds just the names met so far and so exposes the wrong order.
            if (container == nullptr || !seen.contains(control.container)) {
                fault(control.name, "its container " + control.container + " is not created before it");
            } else if (container->kind != ControlKind::Frame) {
                fault(control.name, "its container " + control.container + " is not a frame");
            } else {
                containerWidth = container->placement.width;
                containerHeight = container->placement.height;
            }
        }
        if (!inside(control.placement, containerWidth, containerHeight)) {
            fault(control.name, "it does not lie wholly inside its container");
        }

        if (control.tabIndex) {
            if (control.kind == ControlKind::Image) fault(control.name, "an image control takes no tab index");
            // A label's tab index counts here too, although the tab cycle skips labels, so a label
            // may hold 0 and its text box 1.
            if (!tabIndexes.insert(*control.tabIndex).second) {
                fault(control.name, "tab index " + std::to_string(*control.tabIndex) + " is used twice");
            }
        }
        // True when exactly one of the two holds: an image control without a picture, or a picture
        // on another kind.
        if ((control.kind == ControlKind::Image) != !control.picture.empty()) {
            fault(control.name, control.kind == ControlKind::Image ? "the image control has no picture"
                                                                   : "only an image control holds a picture");
        }
        if (control.kind != ControlKind::Image && !control.font) fault(control.name, "it has no font");
        if (control.selected && control.kind != ControlKind::OptionButton) {
            fault(control.name, "only an option button can be selected");
        }
        if (!control.clickHandler.empty()) {
            if (control.kind != ControlKind::CommandButton) {
                fault(control.name, "only a button has a Click handler");
            } else if (std::find(handlerNames.begin(), handlerNames.end(), control.clickHandler) ==
                       handlerNames.end()) {
                fault(control.name, "its Click handler " + control.clickHandler + " does not exist");
            }
        }
    }

    // Tab indexes run from 0 without gaps, as the form designer numbers them.
    int expected = 0;
    // The set yields its numbers in increasing order and without repeats, so the first mismatch
    // marks the lowest gap: 0, 1, 3 reports 2. The loop stops there because every later number
    // would mismatch as well.
    for (int index : tabIndexes) {
        if (index != expected) {
            fault(description.name, "tab index " + std::to_string(expected) + " is missing");
            break;
        }
        ++expected;
    }
    return faults;
}

bool checkBeforeOpening(const WindowDescription& description, const HandlerTable& handlers) {
    std::vector<std::string> handlerNames;
    // Only the names are compared; whether a table entry holds a callable handler is not examined
    // here.
    for (const auto& [name, handler] : handlers) handlerNames.push_back(name);
    const std::vector<std::string> faults = validate(description, handlerNames);
    if (faults.empty()) return true;
    std::fprintf(stderr, "The window %s cannot open; its description is faulty:\n", description.name.c_str());
    for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
    return false;
}

}  // namespace form_runtime
