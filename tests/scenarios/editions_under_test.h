#pragma once
// The programs of the editions' registry, and the scenario table laid out for each of them: what
// every backend's scenario test runs.

#include <ostream>
#include <string>
#include <vector>

#include "scenarios/scenario.h"
#include "test_window/edition.h"

namespace scenarios {

struct NamedEdition {
    std::string program;
    const test_window::Edition* edition;
};

void PrintTo(const NamedEdition& edition, std::ostream* out);

// Every registered program with its edition, in the registry's order.
const std::vector<NamedEdition>& editionsUnderTest();

// One scenario on one program's window.
struct ProgramScenario {
    NamedEdition edition;
    Scenario scenario;
};

// For every program, the common scenarios and the scenarios of its answer key.
std::vector<ProgramScenario> programScenarios();

// "<program>_<scenario>", the name of a test case.
std::string caseName(const ProgramScenario& programScenario);

void PrintTo(const ProgramScenario& programScenario, std::ostream* out);

}  // namespace scenarios
