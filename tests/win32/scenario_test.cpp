// The scenario table on the real Win32 window of every program, under wine.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace win32_tests
