// Fuzzes the task-number conversion with any text a student could type, under a comma and a
// point locale. Every answer must be no number or a whole, finite real number; where the text
// is a plain number (blanks, a sign, digits with the locale's separator, an exponent), the answer
// must be the whole part, rounded toward minus infinity, of the double the text denotes, read
// here independently with strtod. Other texts must read as no number.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "form_runtime/conversions.h"
#include "test_window/task_number.h"

namespace {

using form_runtime::NumberFormat;

const NumberFormat kComma{",", "-", "+"};
const NumberFormat kPoint{".", "-", "+"};

// What a text denotes, as this fuzzer reads it.
struct Reading {
    enum class Kind { NoNumber, Number, TooLarge, TooSmall } kind = Kind::NoNumber;
    double value = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

Reading readPlainNumber(std::string_view text, const NumberFormat& format) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    std::string canonical;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) canonical += text[i++];
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) canonical += text[i];
    if (text.substr(i).starts_with(format.decimalSeparator)) {
        i += format.decimalSeparator.size();
        canonical += '.';
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits) canonical += text[i];
    }
    if (digits == 0) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        canonical += text[i++];
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) canonical += text[i++];
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits) canonical += text[i];
        if (exponentDigits == 0) return {};
    }
    if (i != text.size()) return {};

    errno = 0;
    const double value = std::strtod(canonical.c_str(), nullptr);  // the C locale: '.' separates
    if (errno == ERANGE) {
        return {std::fabs(value) > 1 ? Reading::Kind::TooLarge : Reading::Kind::TooSmall, value};
    }
    return {Reading::Kind::Number, value};
}

[[noreturn]] void fail(std::string_view text, const NumberFormat& format, const char* what,
                       std::optional<double> result) {
    std::fprintf(stderr, "separator '%s', text of %zu bytes \"%.*s\": %s (result: %s %.17g)\n",
                 format.decimalSeparator.c_str(), text.size(), static_cast<int>(std::min<std::size_t>(text.size(), 200)),
                 text.data(), what, result ? "number" : "none", result ? *result : 0.0);
    std::abort();
}

void checkConversion(std::string_view text, const NumberFormat& format) {
    const std::optional<double> result = test_window::taskNumberFromText(text, format);
    if (result && !std::isfinite(*result)) fail(text, format, "not a finite number", result);
    if (result && std::floor(*result) != *result) fail(text, format, "not a whole number", result);

    const Reading reading = readPlainNumber(text, format);
    switch (reading.kind) {
        case Reading::Kind::NoNumber:
            if (result) fail(text, format, "a number from a text that is none", result);
            break;
        case Reading::Kind::TooLarge:
            if (result) fail(text, format, "a number from a text beyond the range of a double", result);
            break;
        case Reading::Kind::TooSmall:
            // Below the smallest normal double: read as the double nearest to it, as strtod does.
        case Reading::Kind::Number:
            if (!result) fail(text, format, "no number from a plain number", result);
            if (*result != std::floor(reading.value)) fail(text, format, "not the whole part", result);
            break;
    }
}

// Stages (c) and (d) alone: every finite whole number written as digits reads back as itself.
void checkRoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return;
    const double whole = form_runtime::wholePart(value);
    const std::string digits = form_runtime::wholeNumberToText(whole);
    if (digits.find_first_not_of("-0123456789") != std::string::npos || form_runtime::leadingNumber(digits) != whole) {
        std::fprintf(stderr, "%.17g written as \"%s\" does not read back\n", whole, digits.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkConversion(text, kComma);
    checkConversion(text, kPoint);
    checkRoundTrip(data, size);
    return 0;
}
