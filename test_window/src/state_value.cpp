/*
 * Arithmetic, comparison and text for a value that is empty, a whole number or a real number, with
 * kind_ telling which of whole_ and real_ counts. The factories set the kind together with its
 * field, and the other methods switch on the kind and leave the object as it is, so plusOne hands
 * back a new value. An empty value acts as 0 in sums and comparisons, yet its text is empty.
 */
#include "test_window/state_value.h"

#include "form_runtime/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace test_window {

StateValue StateValue::whole(std::int64_t value) {
    StateValue v;
    v.kind_ = Kind::Whole;
    v.whole_ = value;
    return v;
}

StateValue StateValue::real(double value) {
    StateValue v;
    v.kind_ = Kind::Real;
    v.real_ = value;
    return v;
}

StateValue StateValue::plusOne() const {
    switch (kind_) {
    case Kind::Empty: return whole(1);
    case Kind::Whole:
        // The sum stays at the largest int64 value, since signed overflow is undefined behaviour
        // in C++.
        return whole(whole_ == std::numeric_limits<std::int64_t>::max() ? whole_ : whole_ + 1);
    case Kind::Real: return real(real_ + 1);
    }
    return *this;
}

bool StateValue::equals(std::int64_t constant) const {
    switch (kind_) {
    case Kind::Empty: return constant == 0;
    case Kind::Whole: return whole_ == constant;
    case Kind::Real: return real_ == static_cast<double>(constant);
    }
    return false;
}

bool StateValue::lessThan(std::int64_t constant) const {
    switch (kind_) {
    case Kind::Empty: return 0 < constant;
    case Kind::Whole: return whole_ < constant;
    case Kind::Real: return real_ < static_cast<double>(constant);
    }
    return false;
}

bool StateValue::greaterThan(std::int64_t constant) const {
    switch (kind_) {
    case Kind::Empty: return 0 > constant;
    case Kind::Whole: return whole_ > constant;
    case Kind::Real: return real_ > static_cast<double>(constant);
    }
    return false;
}

std::string StateValue::text() const {
    std::array<char, 32> buffer{};
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Whole: {
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole_);
        return std::string(buffer.data(), result.ptr);
    }
    case Kind::Real: {
        // A finite real without a fraction, such as 5.0, is written as a whole number; 5.5, an
        // infinity or a NaN goes to std::to_chars.
        if (std::isfinite(real_) && real_ == std::floor(real_)) return form_runtime::wholeNumberToText(real_);
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), real_);
        return std::string(buffer.data(), result.ptr);
    }
    }
    return {};
}

}  // namespace test_window
