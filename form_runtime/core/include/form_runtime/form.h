#pragma once
// The operations that handlers use on a live window. Handlers see only this interface, never a
// toolkit widget, so they run unchanged on every backend.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form_runtime/description.h"
#include "form_runtime/number_format.h"

namespace form_runtime {

enum class Status { Ok, NoSuchControl, NotSupportedByKind };

const char* statusText(Status status);

// A control obtained by name. Obtaining one cannot fail: an unknown name gives a reference that
// every property operation rejects with NoSuchControl.
struct ControlRef {
    int index = -1;
    bool valid() const { return index >= 0; }
};

// Truth values cross to and from controls as 16-bit integers: True is -1, False is 0.
using VbBool = std::int16_t;
inline constexpr VbBool kTrue = -1;
inline constexpr VbBool kFalse = 0;

class Form {
public:
    virtual ~Form() = default;

    virtual ControlRef control(std::string_view name) = 0;
    virtual Status setCaption(ControlRef control, std::string_view caption) = 0;
    virtual Status setVisible(ControlRef control, VbBool visible) = 0;
    virtual Status getText(ControlRef control, std::string& text) = 0;
    virtual Status getValue(ControlRef control, VbBool& value) = 0;
    // Ends the program at once: the window goes away and no handler runs after it.
    virtual void end() = 0;
    // How the user's locale writes numbers.
    virtual NumberFormat numberFormat() const = 0;

    // The kind of a control, for the report of a failed operation; "unknown control" for a
    // reference that names none.
    virtual const char* controlKindName(ControlRef control) const = 0;
};

// The run-time error that a failed operation raises. The backend that delivered the event
// catches it, reports it and keeps the window open; what the handler changed before stays.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one result check: a failure status becomes a RuntimeError naming the control, its kind
// and the operation.
void checkResult(Status status, std::string_view controlName, std::string_view kind,
                 std::string_view operation);

// Each wrapper obtains the control by name, runs the operation and checks its result.
void setCaption(Form& form, std::string_view name, std::string_view caption);
void setVisible(Form& form, std::string_view name, bool visible);
std::string getText(Form& form, std::string_view name);
VbBool getValue(Form& form, std::string_view name);

}  // namespace form_runtime
