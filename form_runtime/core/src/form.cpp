/*
 * Lets handlers work on controls by name and turns failed operations into exceptions. Each wrapper
 * looks the name up, passes the reference to the form's operation and hands the resulting status
 * to a shared check, which returns on Ok and throws otherwise. An unknown name needs no test here,
 * since the operation's status reports it.
 */
#include "form_runtime/form.h"

namespace form_runtime {

const char* statusText(Status status) {
    switch (status) {
    case Status::Ok: return "ok";
    case Status::NoSuchControl: return "no such control";
    case Status::NotSupportedByKind: return "the control's kind has no such property";
    }
    return "unknown status";
}

// A failed Text read on a label named Total gives "Run-time error: get Text on Total (label): the
// control's kind has no such property".
void checkResult(Status status, std::string_view controlName, std::string_view kind,
                 std::string_view operation) {
    if (status == Status::Ok) return;
    std::string message = "Run-time error: ";
    message.append(operation).append(" on ").append(controlName);
    message.append(" (").append(kind).append("): ").append(statusText(status));
    throw RuntimeError(message);
}

namespace {
void check(Status status, const Form& form, ControlRef control, std::string_view name,
           std::string_view operation) {
    checkResult(status, name, form.controlKindName(control), operation);
}
}  // namespace

void setCaption(Form& form, std::string_view name, std::string_view caption) {
    const ControlRef control = form.control(name);
    check(form.setCaption(control, caption), form, control, name, "set Caption");
}

void setVisible(Form& form, std::string_view name, bool visible) {
    const ControlRef control = form.control(name);
    check(form.setVisible(control, visible ? kTrue : kFalse), form, control, name, "set Visible");
}

std::string getText(Form& form, std::string_view name) {
    const ControlRef control = form.control(name);
    std::string text;
    // Throws on failure, so the empty initial text is never returned as if it were the control's.
    check(form.getText(control, text), form, control, name, "get Text");
    return text;
}

VbBool getValue(Form& form, std::string_view name) {
    const ControlRef control = form.control(name);
    VbBool value = kFalse;
    check(form.getValue(control, value), form, control, name, "get Value");
    return value;
}

}  // namespace form_runtime
