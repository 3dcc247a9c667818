/*
 * Builds the steps a scenario lists, each as an action with the fields that action uses while the
 * others keep their defaults. Nothing is clicked here: steps are plain data until a runner carries
 * them out.
 */
#include "scenario.h"

namespace scenarios {

namespace {
Step step(Action action, std::string text = {}, int number = 0) {
    Step s;
    s.action = action;
    s.text = std::move(text);
    s.number = number;
    return s;
}
}  // namespace

Step type(std::string text) { return step(Action::Type, std::move(text)); }
// "20" and "9" become "20|9"; the whole part must hold no bar, as the runner splits at the first
// one.
Step typeFraction(std::string whole, std::string fraction) {
    return step(Action::TypeFraction, whole + "|" + fraction);
}
Step selectOption(int option) { return step(Action::SelectOption, {}, option); }
Step selectRight(int task) { return step(Action::SelectRight, {}, task); }
Step selectWrong(int task) { return step(Action::SelectWrong, {}, task); }
Step show() { return step(Action::Press, "Command1"); }
Step check() { return step(Action::Press, "Command2"); }
Step leave() { return step(Action::Press, "Command3"); }
Step expect(Expectation expected) {
    Step s = step(Action::Expect);
    s.expected = std::move(expected);
    return s;
}
Step expectEnded() { return step(Action::ExpectEnded); }

}  // namespace scenarios
