#pragma once

#include <optional>
#include <string_view>

#include "form_runtime/number_format.h"

namespace test_window {

// The task number that a typed text gives: the text read as a number in the user's locale, its
// whole part (rounded toward minus infinity), written as digits and read back. None when the
// text reads as no number.
std::optional<double> taskNumberFromText(std::string_view text, const form_runtime::NumberFormat& format);

}  // namespace test_window
