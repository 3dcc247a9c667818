#pragma once
// The value conversions that handlers ask of the form runtime. They are pure functions, the same
// on every backend; only the NumberFormat comes from the platform.

#include <optional>
#include <string>
#include <string_view>

#include "form_runtime/number_format.h"

namespace form_runtime {

// A text as the user's locale writes a number: blanks around it, an optional sign, digits with
// the locale's decimal separator, an optional exponent. Anything else (letters, group separators,
// "0x10", "nan", "inf", a number beyond the range of a double) is no number. A number too
// small for a double reads as zero.
std::optional<double> textToReal(std::string_view text, const NumberFormat& format);

// The whole part, rounding toward minus infinity.
double wholePart(double value);

// A whole number as plain decimal digits with a leading minus sign when negative; no separator,
// grouping or exponent, however large the number.
std::string wholeNumberToText(double wholeNumber);

// The number with which a text begins, read with the point as decimal separator; 0 when the
// text begins with no number.
double leadingNumber(std::string_view text);

}  // namespace form_runtime
