#pragma once
// Scenarios of the test window: what a student does (type, select, press) and what the window
// must show then. The table is the same for every backend and every edition; answers are named
// relative to the edition's key ("the right option of task 5"), so one table serves all three.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_window/edition.h"
#include "test_window/test_state.h"

namespace scenarios {

// What a test drives: the real window of one backend.
class ScenarioDriver {
public:
    virtual ~ScenarioDriver() = default;
    // Replaces what Text1 holds by typing the text into it, as a student would.
    virtual void type(std::string_view text) = 0;
    // Clicks the option button of answer 1 to 4.
    virtual void select(int option) = 0;
    // Clicks a button: "Command1", "Command2" or "Command3".
    virtual void press(std::string_view button) = 0;

    virtual std::string caption(std::string_view label) = 0;
    // The option button that is selected (1 to 4), 0 when none is, -1 when more than one is.
    virtual int selectedOption() = 0;
    // The task whose picture is visible, 0 when none is, -1 when more than one is.
    virtual int visibleTask() = 0;
    virtual const test_window::TestState& state() = 0;
    virtual bool ended() = 0;
    // The decimal separator of the user's locale, as the window reads numbers.
    virtual std::string decimalSeparator() = 0;
};

// The test state as text: members as their text forms, "" for empty.
struct StateText {
    std::string taskNumber;
    std::string errorCount;
    std::string shownCount;
    std::string answeredFlag;
    int checksSinceShow = 0;
};

struct Expectation {
    std::string label4;
    std::string label6;
    std::string label8;
    int visibleTask = 0;
    std::optional<StateText> state;
};

enum class Action { Type, TypeFraction, SelectOption, SelectRight, SelectWrong, Press, Expect, ExpectEnded };

struct Step {
    Action action = Action::Expect;
    std::string text;  // Type: the text; TypeFraction: whole and fraction parts as "5|7"; Press: the button
    int number = 0;    // SelectOption: the option; SelectRight / SelectWrong: the task
    Expectation expected{};
};

struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// Builders that keep the table readable.
Step type(std::string text);
Step typeFraction(std::string whole, std::string fraction);  // in the locale's own notation
Step selectOption(int option);
Step selectRight(int task);
Step selectWrong(int task);
Step show();   // press "Показать"
Step check();  // press "Проверить"
Step leave();  // press "Выход"
Step expect(Expectation expected);
Step expectEnded();

// The scenarios that hold for every edition.
const std::vector<Scenario>& commonScenarios();
// One scenario per task: with the option the window opens with, each task is judged by its key.
std::vector<Scenario> keyScenarios(const test_window::AnswerKey& key);

// Runs a scenario on a fresh window, reporting every unmet expectation through GoogleTest.
void runScenario(const Scenario& scenario, ScenarioDriver& driver, const test_window::AnswerKey& key);

}  // namespace scenarios
