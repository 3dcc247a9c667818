// Long random use of the real widgets: seeded random steps (type a text from a pool of good and
// bad inputs, select an option, press "Показать" or "Проверить", now and then start afresh with
// a new window), and after every step the test state's invariants checked against what the test
// itself has done and seen: valid showings counted, errors that only grow and by at most one a
// press, the pair (AnsweredFlag, ChecksSinceShow) in one of its three states, Label4 and Label8
// changed only by a valid showing or an effective check, the verdict the key gives, at most one
// picture visible.
//
// It drives the window through the scenario tests' QtDriver: texts typed key by key into Text1
// (setting the text directly would save only about a quarter of the time), options and buttons
// clicked with the mouse.
//
// RANDOM_PRESS_SEED and RANDOM_PRESS_STEPS change the seed (default 1) and the number of steps
// (default 100000). On a failure the test prints the seed, the failing step and the shortest
// failing sequence of steps it can find by replaying shorter ones on a fresh window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qt_driver.h"
#include "scenarios/editions_under_test.h"
#include "support/shrink_sequence.h"

namespace qt_tests {
namespace {

using scenarios::NamedEdition;
using test_window::StateValue;
using test_window::TestState;

// A text of the pool and the task number it gives, as the conversion's contract fixes it.
struct PoolText {
    enum class Reads { Empty, Number, NoNumber };
    std::string text;
    Reads reads = Reads::NoNumber;
    double number = 0;
};

std::vector<PoolText> textPool(const std::string& separator) {
    const std::string other = separator == "," ? "." : ",";
    using R = PoolText::Reads;
    std::vector<PoolText> pool{
        {"", R::Empty},
        // Out of range, above and below.
        {"0", R::Number, 0}, {"21", R::Number, 21}, {"-3", R::Number, -3}, {"1000000", R::Number, 1000000},
        {"-1", R::Number, -1},
        // Fractions in the locale's notation: the whole part, rounded toward minus infinity.
        {"5" + separator + "7", R::Number, 5}, {"20" + separator + "9", R::Number, 20},
        {"0" + separator + "5", R::Number, 0}, {"-0" + separator + "5", R::Number, -1},
        {"1" + separator + "0", R::Number, 1}, {"-20" + separator + "5", R::Number, -21},
        {" 7 ", R::Number, 7},
        // Blanks, letters and the other locale's separator read as no number.
        {" ", R::NoNumber}, {"   ", R::NoNumber}, {"abc", R::NoNumber}, {"пять", R::NoNumber},
        {"5x", R::NoNumber}, {"x5", R::NoNumber}, {"5" + other + "7", R::NoNumber},
    };
    // Every task number, so that most steps that type something type a valid one.
    for (int task = 1; task <= test_window::kTaskCount; ++task) pool.push_back({std::to_string(task), R::Number, static_cast<double>(task)});
    return pool;
}

struct Step {
    enum class Kind { Type, Select, Show, Check, Reopen };
    Kind kind = Kind::Show;
    std::size_t value = 0;  // Type: the pool entry; Select: the option 1 to 4
};

std::vector<Step> randomSteps(std::uint32_t seed, std::size_t count, std::size_t poolSize) {
    std::mt19937 random(seed);
    // Type, select, show, check, and now and then a new start of the program, so that the first
    // showings of a run, where the penalty rule differs, come up many times.
    std::discrete_distribution<int> kind({300, 150, 350, 200, 4});
    std::uniform_int_distribution<std::size_t> entry(0, poolSize - 1);
    std::uniform_int_distribution<std::size_t> option(1, 4);
    std::vector<Step> steps(count);
    for (Step& step : steps) {
        step.kind = static_cast<Step::Kind>(kind(random));
        if (step.kind == Step::Kind::Type) step.value = entry(random);
        if (step.kind == Step::Kind::Select) step.value = option(random);
    }
    return steps;
}

std::string describe(const Step& step, const std::vector<PoolText>& pool) {
    switch (step.kind) {
    case Step::Kind::Type: return "type \"" + pool[step.value].text + "\"";
    case Step::Kind::Select: return "select option " + std::to_string(step.value);
    case Step::Kind::Show: return "press Показать";
    case Step::Kind::Check: return "press Проверить";
    case Step::Kind::Reopen: return "open a new window";
    }
    return "?";
}

// The pair (AnsweredFlag, ChecksSinceShow); Invalid for any other combination.
enum class Pair { Fresh, Pending, Answered, Invalid };

Pair pairOf(const TestState& state) {
    if (state.AnsweredFlag.isEmpty() && state.ChecksSinceShow == 0) return Pair::Fresh;
    if (state.AnsweredFlag == StateValue::whole(0) && state.ChecksSinceShow == 0) return Pair::Pending;
    if (state.AnsweredFlag == StateValue::whole(1) && state.ChecksSinceShow == 1) return Pair::Answered;
    return Pair::Invalid;
}

const char* pairName(Pair pair) {
    switch (pair) {
    case Pair::Fresh: return "fresh";
    case Pair::Pending: return "pending";
    case Pair::Answered: return "answered";
    case Pair::Invalid: return "invalid";
    }
    return "?";
}

std::string countText(int count) { return count == 0 ? "" : std::to_string(count); }

// What the test has done and seen, and so what the window must show.
struct Observed {
    std::optional<double> taskNumber;
    int shown = 0;
    int errors = 0;
    Pair pair = Pair::Fresh;
    std::string label4, label6, label8;
    int visibleTask = 0;
    int selected = 1;
    PoolText text;
};

// The window under random use, with the test's own account beside it.
class RandomUse {
public:
    RandomUse(const test_window::Edition& edition, const std::vector<PoolText>& pool)
        : driver_(edition), key_(edition.tables.answerKey), pool_(pool) {}

    // Runs one step; returns what went wrong, or the empty text.
    std::string run(const Step& step) {
        const TestState before = driver_.state();
        Observed next = observed_;
        bool press = false;
        bool writesCounts = false;
        switch (step.kind) {
        case Step::Kind::Type:
            next.text = pool_[step.value];
            driver_.type(next.text.text);
            break;
        case Step::Kind::Select:
            next.selected = static_cast<int>(step.value);
            driver_.select(next.selected);
            break;
        case Step::Kind::Show:
            press = true;
            writesCounts = expectShow(next);
            driver_.press("Command1");
            break;
        case Step::Kind::Check:
            press = true;
            writesCounts = expectCheck(next);
            driver_.press("Command2");
            break;
        case Step::Kind::Reopen: break;  // replay() opens the new window
        }
        std::string fault = compare(before, next, press, writesCounts);
        observed_ = std::move(next);
        return fault;
    }

private:
    QtDriver driver_;
    const test_window::AnswerKey& key_;
    const std::vector<PoolText>& pool_;
    Observed observed_;

    // A press of "Показать"; true for a valid showing.
    static bool expectShow(Observed& next) {
        if (next.pair == Pair::Pending && next.shown >= 2) ++next.errors;  // the unchecked showing costs one
        next.label6.clear();
        next.visibleTask = 0;
        if (next.text.reads != PoolText::Reads::Number) return false;
        next.taskNumber = next.text.number;
        const bool valid = next.text.number >= 1 && next.text.number <= test_window::kTaskCount;
        if (!valid) return false;
        ++next.shown;
        next.pair = Pair::Pending;
        next.visibleTask = static_cast<int>(next.text.number);
        next.label4 = countText(next.errors);
        next.label8 = countText(next.shown);
        return true;
    }

    // A press of "Проверить"; true for an effective check.
    bool expectCheck(Observed& next) const {
        if (next.pair == Pair::Answered) return false;
        if (next.taskNumber && *next.taskNumber >= 1 && *next.taskNumber <= test_window::kTaskCount) {
            const int right = key_[static_cast<std::size_t>(*next.taskNumber - 1)];
            next.label6 = next.selected == right ? "Правильно" : "Ошибка";
            if (next.selected != right) ++next.errors;
        }
        next.label4 = next.errors < 1 ? "0" : std::to_string(next.errors);
        next.label8 = countText(next.shown);
        next.pair = Pair::Answered;
        return true;
    }

    std::string compare(const TestState& before, const Observed& next, bool press, bool writesCounts) {
        const TestState& state = driver_.state();
        std::ostringstream fault;
        const Pair pair = pairOf(state);
        if (pair == Pair::Invalid) {
            fault << "the pair (AnsweredFlag, ChecksSinceShow) = (" << state.AnsweredFlag.text() << ", "
                  << int{state.ChecksSinceShow} << ") is none of fresh, pending, answered; ";
        } else if (pair != next.pair) {
            fault << "the pair is " << pairName(pair) << " where " << pairName(next.pair) << " was expected; ";
        }
        if (state.ShownCount.text() != countText(next.shown) || !state.ShownCount.equals(next.shown)) {
            fault << "ShownCount is \"" << state.ShownCount.text() << "\" after " << next.shown << " valid showings; ";
        }
        const std::int64_t errorsBefore = before.ErrorCount.wholeValue();
        const std::int64_t errors = state.ErrorCount.wholeValue();
        if (errors < errorsBefore) fault << "ErrorCount fell from " << errorsBefore << " to " << errors << "; ";
        if (errors > errorsBefore + (press ? 1 : 0)) {
            fault << "ErrorCount grew from " << errorsBefore << " to " << errors << " in one step; ";
        }
        if (state.ErrorCount.text() != countText(next.errors)) {
            fault << "ErrorCount is \"" << state.ErrorCount.text() << "\" where the verdicts and penalties seen give "
                  << next.errors << "; ";
        }
        if (next.taskNumber ? !(state.TaskNumber.kind() == StateValue::Kind::Real &&
                                state.TaskNumber.realValue() == *next.taskNumber)
                            : !state.TaskNumber.isEmpty()) {
            fault << "TaskNumber is \"" << state.TaskNumber.text() << "\"; ";
        }
        const std::string label4 = driver_.caption("Label4");
        const std::string label8 = driver_.caption("Label8");
        if (!writesCounts && (label4 != observed_.label4 || label8 != observed_.label8)) {
            fault << "Label4/Label8 changed to \"" << label4 << "\"/\"" << label8
                  << "\" by a step that is neither a valid showing nor an effective check; ";
        } else if (label4 != next.label4 || label8 != next.label8) {
            fault << "Label4/Label8 show \"" << label4 << "\"/\"" << label8 << "\" where \"" << next.label4
                  << "\"/\"" << next.label8 << "\" was expected; ";
        }
        if (const std::string label6 = driver_.caption("Label6"); label6 != next.label6) {
            fault << "Label6 shows \"" << label6 << "\" where \"" << next.label6 << "\" was expected; ";
        }
        if (const int visible = driver_.visibleTask(); visible == -1) {
            fault << "more than one picture is visible; ";
        } else if (visible != next.visibleTask) {
            fault << "picture " << visible << " is visible, not " << next.visibleTask << "; ";
        }
        if (driver_.selectedOption() != next.selected) fault << "Option" << next.selected << " is not the one selected; ";
        return fault.str();
    }
};

struct Failure {
    std::size_t step = 0;
    std::string fault;
};

std::optional<Failure> replay(const test_window::Edition& edition, const std::vector<PoolText>& pool,
                              const std::vector<Step>& steps) {
    auto use = std::make_unique<RandomUse>(edition, pool);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == Step::Kind::Reopen) {
            use.reset();
            use = std::make_unique<RandomUse>(edition, pool);
        }
        std::string fault = use->run(steps[i]);
        if (!fault.empty()) return Failure{i, std::move(fault)};
    }
    return std::nullopt;
}

std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

class RandomPresses : public testing::TestWithParam<NamedEdition> {};

TEST_P(RandomPresses, KeepTheInvariantsOfTheTestState) {
    const std::uint32_t seed = fromEnvironment("RANDOM_PRESS_SEED", 1);
    const std::size_t count = fromEnvironment("RANDOM_PRESS_STEPS", 100000);
    const test_window::Edition& edition = *GetParam().edition;
    const std::string separator = QtDriver(edition).decimalSeparator();
    const std::vector<PoolText> pool = textPool(separator);
    const std::vector<Step> steps = randomSteps(seed, count, pool.size());

    const std::optional<Failure> failure = replay(edition, pool, steps);
    if (!failure) return;

    const test_support::FirstFailure<Step> firstFailure = [&](const std::vector<Step>& candidate) {
        const std::optional<Failure> found = replay(edition, pool, candidate);
        return found ? std::optional<std::size_t>(found->step) : std::nullopt;
    };
    const std::vector<Step> shortest = test_support::shrinkFailingSequence(steps, firstFailure, 300);
    std::ostringstream report;
    report << GetParam().program << ", seed " << seed << " (RANDOM_PRESS_SEED), separator '" << separator
           << "': step " << failure->step + 1 << " of " << count << " (" << describe(steps[failure->step], pool)
           << ") fails: " << failure->fault << "\nShortest failing sequence found, " << shortest.size()
           << " steps from a fresh window:\n";
    for (const Step& step : shortest) report << "  " << describe(step, pool) << '\n';
    if (const std::optional<Failure> last = replay(edition, pool, shortest)) report << "  -> " << last->fault << '\n';
    ADD_FAILURE() << report.str();
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomPresses, testing::Values(scenarios::editionsUnderTest().front()),
                         [](const testing::TestParamInfo<NamedEdition>& param) { return param.param.program; });

}  // namespace
}  // namespace qt_tests
