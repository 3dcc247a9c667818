/*
 * Turns the editions' registry into parameters for the backends' tests. The registry is read once
 * into a static list that points at the editions without owning them, so they must outlive it. The
 * scenario table is then laid out program by program over that list.
 */
#include "scenarios/editions_under_test.h"

#include "editions/registered_editions.h"

namespace scenarios {

const std::vector<NamedEdition>& editionsUnderTest() {
    static const std::vector<NamedEdition> editions = [] {
        std::vector<NamedEdition> all;
        for (const editions::RegisteredEdition& entry : editions::registeredEditions())
            all.push_back({std::string(entry.program), &entry.edition()});
        return all;
    }();
    return editions;
}

// GoogleTest finds PrintTo by the argument's namespace, so it must stay beside the type.
void PrintTo(const NamedEdition& edition, std::ostream* out) { *out << edition.program; }

std::vector<ProgramScenario> programScenarios() {
    std::vector<ProgramScenario> cases;
    for (const NamedEdition& edition : editionsUnderTest()) {
        for (const Scenario& s : commonScenarios()) cases.push_back({edition, s});
        for (const Scenario& s : keyScenarios(edition.edition->tables.answerKey)) cases.push_back({edition, s});
    }
    return cases;
}

std::string caseName(const ProgramScenario& programScenario) {
    return programScenario.edition.program + "_" + programScenario.scenario.name;
}

void PrintTo(const ProgramScenario& programScenario, std::ostream* out) {
    *out << programScenario.edition.program << ' ' << programScenario.scenario.name;
}

}  // namespace scenarios
