#include "test_window/task_number.h"

#include "form_runtime/conversions.h"

namespace test_window {

std::optional<double> taskNumberFromText(std::string_view text, const form_runtime::NumberFormat& format) {
    const std::optional<double> typed = form_runtime::textToReal(text, format);
    if (!typed) return std::nullopt;
    // Adding zero turns a negative zero (from "-0" or a tiny negative number) into zero.
    const double whole = form_runtime::wholePart(*typed) + 0.0;
    return form_runtime::leadingNumber(form_runtime::wholeNumberToText(whole));
}

}  // namespace test_window
