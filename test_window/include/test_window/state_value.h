#pragma once

#include <cstdint>
#include <string>

namespace test_window {

// A value of the test state: empty, a whole number or a real number. Empty counts as 0 in sums
// and comparisons, and its text is the empty text.
class StateValue {
public:
    enum class Kind { Empty, Whole, Real };

    StateValue() = default;
    static StateValue whole(std::int64_t value);
    static StateValue real(double value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    std::int64_t wholeValue() const { return whole_; }
    double realValue() const { return real_; }

    // Empty plus one is the whole number 1; a whole number n gives n + 1. A count grows by one a
    // press, so it cannot come near the limit; it stops there rather than wrap. A real number is
    // never summed by the handlers; it gives the real number one greater.
    StateValue plusOne() const;

    // Comparisons with a whole-number constant on the right; empty counts as 0, a real number
    // compares by value.
    bool equals(std::int64_t constant) const;
    bool lessThan(std::int64_t constant) const;
    bool greaterThan(std::int64_t constant) const;

    // Empty gives "", a whole number its decimal digits (a minus sign when negative). The
    // handlers never show a real number; a whole-valued one gives its digits too, any other its
    // shortest round-trip form.
    std::string text() const;

    friend bool operator==(const StateValue&, const StateValue&) = default;

private:
    Kind kind_ = Kind::Empty;
    std::int64_t whole_ = 0;
    double real_ = 0;
};

}  // namespace test_window
