/*
 * Plays a scenario step by step against a driver and compares what the window shows with what the
 * step expects. Steps name answers by task, so the runner looks them up in the edition's key just
 * before it clicks, and the same steps fit each edition. A failed comparison is recorded with the
 * step's number and wording and the run goes on, so later mismatches may follow from an earlier
 * one.
 */
#include <gtest/gtest.h>

#include "scenario.h"

namespace scenarios {

namespace {

using test_window::StateValue;

std::string describe(const Step& step) {
    switch (step.action) {
    case Action::Type: return "type \"" + step.text + "\"";
    case Action::TypeFraction: return "type fraction " + step.text;
    case Action::SelectOption: return "select option " + std::to_string(step.number);
    case Action::SelectRight: return "select the right option of task " + std::to_string(step.number);
    case Action::SelectWrong: return "select a wrong option of task " + std::to_string(step.number);
    case Action::Press: return "press " + step.text;
    case Action::Expect: return "expect";
    case Action::ExpectEnded: return "expect the program ended";
    }
    return "?";
}

// Tasks count from 1 and the key from 0, so task 5 reads key[4]; task must be at least 1, since 0
// would turn into a huge index.
int keyOf(const test_window::AnswerKey& key, int task) { return key[static_cast<std::size_t>(task - 1)]; }

// The task number is always of the real kind once stored; the counts and the flag are whole.
void expectKinds(const test_window::TestState& state) {
    EXPECT_TRUE(state.TaskNumber.isEmpty() || state.TaskNumber.kind() == StateValue::Kind::Real);
    for (const StateValue* whole : {&state.ErrorCount, &state.ShownCount, &state.AnsweredFlag}) {
        EXPECT_TRUE(whole->isEmpty() || whole->kind() == StateValue::Kind::Whole);
    }
}

// An expectation without a state compares just the captions and the visible picture.
void expectWindow(const Expectation& expected, ScenarioDriver& driver) {
    EXPECT_EQ(driver.caption("Label4"), expected.label4) << "Label4";
    EXPECT_EQ(driver.caption("Label6"), expected.label6) << "Label6";
    EXPECT_EQ(driver.caption("Label8"), expected.label8) << "Label8";
    EXPECT_EQ(driver.visibleTask(), expected.visibleTask) << "visible picture";
    if (!expected.state) return;
    const test_window::TestState& state = driver.state();
    EXPECT_EQ(state.TaskNumber.text(), expected.state->taskNumber) << "TaskNumber";
    EXPECT_EQ(state.ErrorCount.text(), expected.state->errorCount) << "ErrorCount";
    EXPECT_EQ(state.ShownCount.text(), expected.state->shownCount) << "ShownCount";
    EXPECT_EQ(state.AnsweredFlag.text(), expected.state->answeredFlag) << "AnsweredFlag";
    EXPECT_EQ(state.ChecksSinceShow, expected.state->checksSinceShow) << "ChecksSinceShow";
    expectKinds(state);
}

}  // namespace

void runScenario(const Scenario& scenario, ScenarioDriver& driver, const test_window::AnswerKey& key) {
    EXPECT_EQ(driver.selectedOption(), 1) << "the window opens with Option1 selected";
    int index = 0;
    for (const Step& step : scenario.steps) {
        ++index;
        SCOPED_TRACE("step " + std::to_string(index) + ": " + describe(step));
        switch (step.action) {
        case Action::Type: driver.type(step.text); break;
        // The stored "5|7" is split at its first bar and joined with the locale's separator, so a
        // comma locale types "5,7".
        case Action::TypeFraction: {
            const std::size_t bar = step.text.find('|');
            driver.type(step.text.substr(0, bar) + driver.decimalSeparator() + step.text.substr(bar + 1));
            break;
        }
        case Action::SelectOption: driver.select(step.number); break;
        case Action::SelectRight: driver.select(keyOf(key, step.number)); break;
        // Takes the next option and wraps after 4: key 3 clicks 4, key 4 clicks 1. For keys 1 to 4
        // the result always differs from the key.
        case Action::SelectWrong: driver.select(keyOf(key, step.number) % 4 + 1); break;
        case Action::Press: driver.press(step.text); break;
        case Action::Expect: expectWindow(step.expected, driver); break;
        case Action::ExpectEnded: EXPECT_TRUE(driver.ended()); break;
        }
        // selectedOption gives 0 for none and -1 for several, so the one lower bound of 1 catches
        // both.
        if (step.action == Action::SelectOption || step.action == Action::SelectRight ||
            step.action == Action::SelectWrong) {
            EXPECT_GE(driver.selectedOption(), 1) << "exactly one option is selected";
        }
    }
}

}  // namespace scenarios
