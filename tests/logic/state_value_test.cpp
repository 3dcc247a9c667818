/*
 * Tests the sum with one, the text and the comparisons of StateValue, including the empty starting
 * value and the int64 limit. The comparisons run from a table in which op picks the method that a
 * row calls.
 */
#include <gtest/gtest.h>

#include "test_window/state_value.h"

namespace test_window {
namespace {

TEST(StateValue, SumWithOneStartsFromEmptyAsWholeOne) {
    const StateValue one = StateValue().plusOne();
    // The kind is checked too, because a real 1 would have the same text.
    EXPECT_EQ(one.kind(), StateValue::Kind::Whole);
    EXPECT_EQ(one.wholeValue(), 1);
    EXPECT_EQ(one.text(), "1");
    EXPECT_EQ(one.plusOne().plusOne().text(), "3");
    EXPECT_EQ(StateValue::whole(11).plusOne().text(), "12");
}

TEST(StateValue, EmptyTextIsEmpty) { EXPECT_EQ(StateValue().text(), ""); }

TEST(StateValue, SumNeverWrapsAtTheLimit) {
    const auto top = StateValue::whole(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(top.plusOne().wholeValue(), std::numeric_limits<std::int64_t>::max());
}

struct Comparison {
    StateValue value;
    char op;
    std::int64_t constant;
    bool expected;
};

// The row with 5.5 and 5 shows that a real is not cut to its whole part before it is compared.
TEST(StateValue, ComparisonsCountEmptyAsZeroAndRealsByValue) {
    const std::vector<Comparison> cases{
        {StateValue(), '=', 0, true},         {StateValue(), '>', 1, false},
        {StateValue(), '<', 1, true},         {StateValue(), '=', 1, false},
        {StateValue(), '=', 20, false},       {StateValue::whole(0), '=', 0, true},
        {StateValue::whole(1), '>', 1, false}, {StateValue::whole(2), '>', 1, true},
        {StateValue::whole(1), '<', 1, false}, {StateValue::real(5), '=', 5, true},
        {StateValue::real(5), '<', 1, false},  {StateValue::real(5), '>', 20, false},
        {StateValue::real(0), '<', 1, true},   {StateValue::real(21), '>', 20, true},
        {StateValue::real(-3), '<', 1, true},  {StateValue::real(20), '>', 20, false},
        {StateValue::real(5.5), '=', 5, false},
    };
    for (const Comparison& c : cases) {
        // The result stays false for an op other than these three, so a new operator needs a line
        // of its own.
        bool result = false;
        if (c.op == '=') result = c.value.equals(c.constant);
        if (c.op == '<') result = c.value.lessThan(c.constant);
        if (c.op == '>') result = c.value.greaterThan(c.constant);
        // An empty value prints as nothing, so its message begins with the blank before the
        // operator.
        EXPECT_EQ(result, c.expected) << c.value.text() << ' ' << c.op << ' ' << c.constant;
    }
}

}  // namespace
}  // namespace test_window
