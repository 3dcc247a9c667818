// The scenario table on the real Qt widgets of every program.
#include <gtest/gtest.h>

#include "qt_driver.h"
#include "scenarios/editions_under_test.h"

namespace qt_tests {
namespace {

using scenarios::ProgramScenario;

class QtScenario : public testing::TestWithParam<ProgramScenario> {};

// Every case constructs its own driver, so a scenario starts from a newly built window. The answer
// key is taken from the edition that built the window, because the key scenarios were derived from
// that same key.
TEST_P(QtScenario, Runs) {
    QtDriver driver(*GetParam().edition.edition);
    scenarios::runScenario(GetParam().scenario, driver, GetParam().edition.edition->tables.answerKey);
}

INSTANTIATE_TEST_SUITE_P(Programs, QtScenario, testing::ValuesIn(scenarios::programScenarios()),
                         [](const testing::TestParamInfo<ProgramScenario>& param) {
                             return scenarios::caseName(param.param);
                         });

}  // namespace
}  // namespace qt_tests
