#include "form_runtime/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace form_runtime {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool consume(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::size_t countDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n])) ++n;
    return n;
}

// The power of ten of the first significant digit of a plain number ("0.05" gives -2, "120"
// gives 2), from its digits and exponent; exponents too long to read count as very large.
long long decimalMagnitude(std::string_view canonical) {
    if (!canonical.empty() && (canonical.front() == '-' || canonical.front() == '+')) canonical.remove_prefix(1);
    const std::size_t e = canonical.find('e');
    const std::string_view mantissa = canonical.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = canonical.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        for (char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        }
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const long long position = first < point ? static_cast<long long>(point - first) - 1
                                             : -static_cast<long long>(first - point);
    return position + exponent;
}

// Parses a plain number with '.' as separator; the whole text must be used. A number beyond
// the largest double is no number; one too small for the smallest reads as zero, the double
// nearest to it, with its sign.
std::optional<double> parseCanonical(const std::string& canonical) {
    double value = 0;
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range && end == last && decimalMagnitude(canonical) < 0) {
        return canonical.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> textToReal(std::string_view text, const NumberFormat& format) {
    text = trimBlanks(text);
    std::string canonical;
    canonical.reserve(text.size());

    if (consume(text, "-") || consume(text, format.negativeSign)) {
        canonical += '-';
    } else if (!consume(text, "+")) {
        consume(text, format.positiveSign);
    }

    const std::size_t integerDigits = countDigits(text);
    canonical.append(text.substr(0, integerDigits));
    text.remove_prefix(integerDigits);

    std::size_t fractionDigits = 0;
    if (consume(text, format.decimalSeparator)) {
        fractionDigits = countDigits(text);
        canonical += '.';
        canonical.append(text.substr(0, fractionDigits));
        text.remove_prefix(fractionDigits);
    }
    if (integerDigits == 0 && fractionDigits == 0) return std::nullopt;

    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        canonical += 'e';
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            canonical += text.front();
            text.remove_prefix(1);
        }
        const std::size_t exponentDigits = countDigits(text);
        if (exponentDigits == 0) return std::nullopt;
        canonical.append(text.substr(0, exponentDigits));
        text.remove_prefix(exponentDigits);
    }
    if (!text.empty()) return std::nullopt;
    return parseCanonical(canonical);
}

double wholePart(double value) { return std::floor(value); }

std::string wholeNumberToText(double wholeNumber) {
    // The largest double has 309 digits before the point.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), wholeNumber, std::chars_format::fixed, 0);
    if (error != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

double leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes a minus sign of its own: after the one sign allowed, only a digit or the
    // point may follow.
    if (!text.empty() && text.front() == '-') return 0;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc()) return 0;
    return negative ? -value : value;
}

}  // namespace form_runtime
