#pragma once
// The stored description of a window: plain data, read top to bottom in creation order.
// It holds no code, no state and no toolkit types; a backend turns it into a live window.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace form_runtime {

// Position and size in twips (1/1440 inch; 15 twips make one pixel at 96 pixels per inch).
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const Placement&, const Placement&) = default;
};

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour in the &H00BBGGRR& notation of the form designer.
constexpr Rgb fromBgr(std::uint32_t bgr) {
    return Rgb{static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
               static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

enum class ControlKind { Frame, OptionButton, CommandButton, TextBox, Label, Image };

const char* kindName(ControlKind kind);

// Labels and image controls are drawn by the window itself, behind every control that is a
// window of its own (buttons, text box, frame with its option buttons); among themselves the one
// created earlier lies in front.
constexpr bool isDrawnOnWindow(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image;
}

// Controls that can take the keyboard focus; the others are skipped by the tab cycle.
constexpr bool canTakeFocus(ControlKind kind) {
    return kind == ControlKind::OptionButton || kind == ControlKind::CommandButton ||
           kind == ControlKind::TextBox;
}

enum class Alignment { Left, Centre, Right };

struct Font {
    std::string face;
    int charset = 0;
    double points = 0;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

struct ControlDescription {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string container;  // empty: the window's client area
    Placement placement;
    std::string caption;    // caption of a button, label, frame or option; text of a text box
    std::optional<Font> font;             // none for image controls
    std::optional<Rgb> backColour;        // none: the platform's standard colour for the kind
    std::optional<Rgb> foreColour;
    Alignment alignment = Alignment::Left;
    std::optional<int> tabIndex;
    bool visible = true;
    bool selected = false;                // option buttons only
    std::span<const std::uint8_t> picture;  // image controls only: GIF bytes, shown at natural size
    std::string clickHandler;             // command buttons only: the name of the handler a Click runs
};

struct WindowDescription {
    std::string name;
    std::string caption;
    Placement clientArea;  // left/top: the client area's corner on the screen
    Rgb background;
    std::span<const std::uint8_t> icon;  // an .ico file
    std::vector<ControlDescription> controls;  // in creation order

    const ControlDescription* find(std::string_view controlName) const;
};

}  // namespace form_runtime
