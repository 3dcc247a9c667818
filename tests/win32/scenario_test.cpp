// The scenario table on the real Win32 window of every program, under wine.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "scenarios/editions_under_test.h"
#include "win32_driver.h"

namespace win32_tests {
namespace {

using scenarios::ProgramScenario;

class Win32Scenario : public testing::TestWithParam<ProgramScenario> {};

TEST_P(Win32Scenario, Runs) {
    Win32Driver driver(*GetParam().edition.edition);
    scenarios::runScenario(GetParam().scenario, driver, GetParam().edition.edition->tables.answerKey);
}

INSTANTIATE_TEST_SUITE_P(Programs, Win32Scenario, testing::ValuesIn(scenarios::programScenarios()),
                         [](const testing::TestParamInfo<ProgramScenario>& param) {
                             return scenarios::caseName(param.param);
                         });

// The decimal separator is the user's locale's: each test program runs in a prefix of one locale.
TEST(Win32Locale, NumberFormatIsTheUsersLocales) {
    Win32Window window(*scenarios::editionsUnderTest().front().edition);
    const char* locale = std::getenv("LC_ALL");
    ASSERT_NE(locale, nullptr);
    const bool russian = std::string_view(locale).starts_with("ru_RU");
    const form_runtime::NumberFormat format = window.form().numberFormat();
    EXPECT_EQ(format.decimalSeparator, russian ? "," : ".") << locale;
    EXPECT_EQ(format.negativeSign, "-");
}

// Where the run names the Windows version its prefix imitates, the program sees that version.
TEST(Win32Version, IsTheOneThePrefixImitates) {
    const char* expected = std::getenv("EXPECTED_WINDOWS_VERSION");
    if (expected == nullptr) GTEST_SKIP() << "no Windows version expected of this prefix";
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    ASSERT_TRUE(GetVersionExW(&version));
    EXPECT_EQ(std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion), expected);
}

}  // namespace
}  // namespace win32_tests
