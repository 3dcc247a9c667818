/*
 * Feeds texts to taskNumberFromText and to the number functions beneath it, and compares the
 * results with fixed values. A typed text is read by the locale's format, cut to its whole part,
 * written as plain digits and read again, so the tests cover the full path as well as its separate
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <string>

#include "form_runtime/conversions.h"
#include "test_window/task_number.h"

namespace {

using form_runtime::NumberFormat;
// The two formats differ in the decimal separator alone.
const NumberFormat kComma{",", "-", "+"};
const NumberFormat kPoint{".", "-", "+"};

struct Case {
    std::string text;
    const NumberFormat* format;
    std::optional<double> taskNumber;  // none: the text reads as no number
};

// The whole part goes downwards: "0,5" gives 0 but "-0,5" gives -1. "-1e-310" is still a double
// below zero and so gives -1, while "-1e-400" reads as zero and gives 0.
TEST(TaskNumberConversion, TypedTextGivesItsWholePartOrNoNumber) {
    const std::vector<Case> cases{
        {"5", &kComma, 5},          {"5,7", &kComma, 5},        {"20,9", &kComma, 20},
        {"0,5", &kComma, 0},        {"-0,5", &kComma, -1},      {"-3", &kComma, -3},
        {"21", &kComma, 21},        {"1000000", &kComma, 1000000}, {"5.7", &kPoint, 5},
        {"-0.5", &kPoint, -1},      {" 7 ", &kComma, 7},        {"+4", &kComma, 4},
        {",5", &kComma, 0},         {"5,", &kComma, 5},         {"1e1", &kPoint, 10},
        {"2E-1", &kPoint, 0},       {"007", &kPoint, 7},        {"-0", &kPoint, 0},
        // Too small for a double: the nearest double is zero.
        {"1e-400", &kPoint, 0},     {"-1e-400", &kPoint, 0},    {"0," + std::string(400, '0') + "1", &kComma, 0},
        {"-1e-310", &kPoint, -1},   {"7e-99999999999999999999", &kPoint, 0},
        // The other locale's separator, letters, signs alone, specials and overflow read as no number.
        {"5.7", &kComma, std::nullopt}, {"5,7", &kPoint, std::nullopt}, {"abc", &kComma, std::nullopt},
        {"5a", &kComma, std::nullopt},  {"0x10", &kPoint, std::nullopt}, {"nan", &kPoint, std::nullopt},
        {"inf", &kPoint, std::nullopt}, {"-inf", &kPoint, std::nullopt}, {"   ", &kComma, std::nullopt},
        {"-", &kComma, std::nullopt},   {",", &kComma, std::nullopt},    {"1 234", &kComma, std::nullopt},
        {"1e", &kPoint, std::nullopt},  {"1e400", &kPoint, std::nullopt}, {"--5", &kPoint, std::nullopt},
        {"пять", &kComma, std::nullopt}, {"5\n", &kComma, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> result = test_window::taskNumberFromText(c.text, *c.format);
        // Fatal, because the block below dereferences both optionals once the result holds a
        // number.
        ASSERT_EQ(result.has_value(), c.taskNumber.has_value()) << '"' << c.text << '"';
        if (result) {
            EXPECT_EQ(*result, *c.taskNumber) << '"' << c.text << '"';
        }
    }
}

TEST(TaskNumberConversion, HugeNumbersStayWholeAndRoundTripThroughPlainDigits) {
    const std::optional<double> huge = test_window::taskNumberFromText("1e300", kPoint);
    ASSERT_TRUE(huge.has_value());
    EXPECT_EQ(*huge, 1e300);
    const std::string digits = form_runtime::wholeNumberToText(-1e300);
    // A minus sign and the 301 digits of a number just at ten to the power of 300.
    EXPECT_EQ(digits.size(), 302u);
    EXPECT_EQ(digits.find_first_not_of("-0123456789"), std::string::npos);
    EXPECT_EQ(form_runtime::leadingNumber(digits), -1e300);
}

// A hundred thousand leading zeros must not cut off the 7. As many nines exceed the largest
// double, about 1.8e308, and so read as no number.
TEST(TaskNumberConversion, LongTextsAreReadWhole) {
    EXPECT_EQ(test_window::taskNumberFromText(std::string(100000, '0') + "7", kPoint), 7);
    EXPECT_EQ(test_window::taskNumberFromText(std::string(100000, '9'), kPoint), std::nullopt);
}

// Where textToReal gives no value, leadingNumber gives 0, and it ignores what follows the number:
// "  4.5x" is 4.5.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12}, {"-3", -3}, {"+3", 3}, {"  4.5x", 4.5}, {"x4", 0}, {"", 0}, {"-", 0},
        // One sign at most: a second one leaves no number at the start.
        {"--5", 0}, {"+-5", 0}, {"-+5", 0}, {"++5", 0}, {"- 5", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(form_runtime::leadingNumber(text), number) << '"' << text << '"';
}

TEST(LocaleNumberFormat, AMultiCharacterSeparatorIsHonoured) {
    const NumberFormat arabic{"\xD9\xAB", "-", "+"};  // U+066B ARABIC DECIMAL SEPARATOR
    // The separator takes two bytes in UTF-8, so comparing single chars would miss it. The literal
    // is split before the 5 because the hex escape would otherwise take that digit in.
    EXPECT_EQ(form_runtime::textToReal("3\xD9\xAB" "5", arabic), 3.5);
    EXPECT_EQ(form_runtime::textToReal("3.5", arabic), std::nullopt);
}

}  // namespace
