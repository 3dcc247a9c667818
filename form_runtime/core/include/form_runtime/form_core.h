#pragma once
// What every backend's live window shares: the description, the index of its controls by name,
// which kinds accept which operation, the end of the program and what follows it, the running of
// a Click handler with the report of its failure, and the tab order. A backend derives from
// FormCore and supplies only its primitives on the toolkit's controls.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "form_runtime/control_index.h"
#include "form_runtime/description.h"
#include "form_runtime/form.h"
#include "form_runtime/handlers.h"

namespace form_runtime {

// The kinds whose Caption a handler may set, whose Text it may read and whose Value it may read.
constexpr bool acceptsCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CommandButton || kind == ControlKind::OptionButton;
}
constexpr bool acceptsText(ControlKind kind) { return kind == ControlKind::TextBox; }
constexpr bool acceptsValue(ControlKind kind) { return kind == ControlKind::OptionButton; }

class FormCore : public Form {
public:
    ~FormCore() override;
    FormCore(const FormCore&) = delete;
    FormCore& operator=(const FormCore&) = delete;

    ControlRef control(std::string_view name) final { return names_.find(name); }
    Status setCaption(ControlRef control, std::string_view caption) final;
    Status setVisible(ControlRef control, VbBool visible) final;
    Status getText(ControlRef control, std::string& text) final;
    Status getValue(ControlRef control, VbBool& value) final;
    // Hides the window for good; from then on no Click runs a handler.
    void end() final;
    const char* controlKindName(ControlRef control) const final;

    // What end() and closing the window do besides hiding it; the program ends its event loop here.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    bool ended() const { return ended_; }

    const WindowDescription& description() const { return description_; }
    // The control of that name; an invalid reference for a name the description lacks.
    ControlRef find(std::string_view name) const { return names_.find(name); }

protected:
    explicit FormCore(const WindowDescription& description);

    // The described control a reference names; null for one that names none.
    const ControlDescription* describe(ControlRef control) const;

    // Runs the handler of a button's Click, unless the program has ended. A failure stops the
    // handler, is reported (report) and goes no further, so the window stays open.
    void click(const Handler& handler);

    // The controls of the tab cycle, by their place in the description, in increasing tab index:
    // those with a tab index whose kind can take the focus. The first takes the focus at opening.
    std::vector<std::size_t> tabStops() const;

    // Tells of a handler's failure: on the standard error output, flushed. A backend may tell
    // it elsewhere too.
    virtual void report(const char* what);

    // The primitives, each on the control at `index` in the description, whose kind accepts
    // the operation.
    virtual void showCaption(std::size_t index, std::string_view caption) = 0;
    virtual void showControl(std::size_t index, bool visible) = 0;
    virtual std::string readText(std::size_t index) const = 0;
    virtual bool readChecked(std::size_t index) const = 0;
    // Takes the window off the screen.
    virtual void hideWindow() = 0;

private:
    const WindowDescription& description_;
    ControlIndex names_;
    std::function<void()> onEnd_;
    bool ended_ = false;
};

}  // namespace form_runtime
