// The scenario table on the real Qt widgets of every program.
#include <gtest/gtest.h>

#include "editions_under_test.h"
#include "qt_driver.h"

namespace qt_tests {
namespace {

struct Case {
    NamedEdition edition;
    scenarios::Scenario scenario;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const NamedEdition& edition : editionsUnderTest()) {
        for (const scenarios::Scenario& s : scenarios::commonScenarios()) cases.push_back({edition, s});
        for (const scenarios::Scenario& s : scenarios::keyScenarios(edition.edition->tables.answerKey)) {
            cases.push_back({edition, s});
        }
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.edition.program << ' ' << c.scenario.name; }

class QtScenario : public testing::TestWithParam<Case> {};

TEST_P(QtScenario, Runs) {
    QtDriver driver(*GetParam().edition.edition);
    scenarios::runScenario(GetParam().scenario, driver, GetParam().edition.edition->tables.answerKey);
}

INSTANTIATE_TEST_SUITE_P(Programs, QtScenario, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& param) {
                             return param.param.edition.program + "_" + param.param.scenario.name;
                         });

}  // namespace
}  // namespace qt_tests
