/*
 * Lists what the window must show and remember after given sequences of typing, selecting and
 * pressing. The common scenarios name answers as right or wrong for a task, so they do not depend
 * on a particular key, while the key scenarios are generated from the key they are given. Within
 * one scenario the steps build on each other: an expectation describes the result of all steps
 * before it, so inserting or moving a step can change every expectation after it.
 */
#include "scenario.h"

namespace scenarios {

namespace {

// Expected window: Label4, Label6, Label8, the visible task (0: none), and the state as
// TaskNumber, ErrorCount, ShownCount, AnsweredFlag, ChecksSinceShow ("" for empty).
Expectation window(std::string label4, std::string label6, std::string label8, int visibleTask,
                   StateText state) {
    // The state is always filled in here, so a row built this way has its counts and value kinds
    // checked along with its captions. The strings are compared exactly: an empty ErrorCount must
    // be written "", even where Label4 shows "0" for it.
    return Expectation{std::move(label4), std::move(label6), std::move(label8), visibleTask, std::move(state)};
}

// These must match the caption of Label8 letter for letter; the rows and the generated key
// scenarios share them, so a changed wording is edited once.
const std::string kRight = "Правильно";
const std::string kWrong = "Ошибка";

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its scenarios.
const std::vector<Scenario>& commonScenarios() {
    // Rows that show tasks without checking trace the penalty. In the row for task 7 the first two
    // presses leave ErrorCount empty with ShownCount at 1 and 2; the third press finds two
    // showings counted and no check since, so ErrorCount becomes 1 and ShownCount 3. A check lifts
    // this for the next showing: tasks 3, 4 and 5 shown in a row cost one error, and after a right
    // check task 6 adds none. Label4 can lag behind ErrorCount: two empty presses after tasks 1
    // and 2 leave it blank at 2 errors, and showing task 3 brings it to "3".
    static const std::vector<Scenario> table{
        {"OpensWithNothingShownOrCounted",
         {expect(window("", "", "", 0, {"", "", "", "", 0}))}},

        {"EmptyTaskNumberAsFirstActionChangesNothing",
         {show(), expect(window("", "", "", 0, {"", "", "", "", 0}))}},

        {"NumberOutsideTheRangeAsFirstActionIsStoredButShowsNothing",
         {type("0"), show(), expect(window("", "", "", 0, {"0", "", "", "", 0})),
          type("21"), show(), expect(window("", "", "", 0, {"21", "", "", "", 0})),
          type("-3"), show(), expect(window("", "", "", 0, {"-3", "", "", "", 0})),
          check(), expect(window("0", "", "", 0, {"-3", "", "", "1", 1}))}},

        {"ValidShowingShowsThePictureAndCountsIt",
         {type("5"), show(), expect(window("", "", "1", 5, {"5", "", "1", "0", 0}))}},

        {"RightAnswerIsPraisedAndCountsNoError",
         {type("5"), show(), selectRight(5), check(),
          expect(window("0", kRight, "1", 5, {"5", "", "1", "1", 1}))}},

        {"WrongAnswerCountsOneError",
         {type("5"), show(), selectWrong(5), check(),
          expect(window("1", kWrong, "1", 5, {"5", "1", "1", "1", 1}))}},

        {"EachShowingIsJudgedOnce",
         {type("5"), show(), selectWrong(5), check(), check(), selectRight(5), check(),
          expect(window("1", kWrong, "1", 5, {"5", "1", "1", "1", 1}))}},

        {"ThirdUncheckedShowingOfOneTaskCostsOneError",
         {type("7"), show(), show(), expect(window("", "", "2", 7, {"7", "", "2", "0", 0})),
          show(), expect(window("1", "", "3", 7, {"7", "1", "3", "0", 0}))}},

        {"FirstUncheckedShowingIsFreeTheSecondIsNot",
         {type("3"), show(), type("4"), show(), expect(window("", "", "2", 4, {"4", "", "2", "0", 0})),
          type("5"), show(), expect(window("1", "", "3", 5, {"5", "1", "3", "0", 0}))}},

        {"ShowCheckShowCostsNothing",
         {type("3"), show(), type("4"), show(), type("5"), show(), selectRight(5), check(),
          type("6"), show(), expect(window("1", "", "4", 6, {"6", "1", "4", "0", 0}))}},

        {"EveryEmptyPressWhilePendingCostsAnErrorShownOnlyLater",
         {type("1"), show(), type("2"), show(), type(""), show(), show(),
          expect(window("", "", "2", 0, {"2", "2", "2", "0", 0})),
          type("3"), show(), expect(window("3", "", "3", 3, {"3", "3", "3", "0", 0}))}},

        {"CheckBeforeAnyShowingJudgesNothingAndAdmitsTheFirstShowingFree",
         {check(), expect(window("0", "", "", 0, {"", "", "", "1", 1})),
          check(), expect(window("0", "", "", 0, {"", "", "", "1", 1})),
          type("5"), show(), expect(window("", "", "1", 5, {"5", "", "1", "0", 0})),
          selectWrong(5), check(), expect(window("1", kWrong, "1", 5, {"5", "1", "1", "1", 1}))}},

        {"NumberOutsideTheRangeWhileUncheckedThenCheckJudgesNothing",
         {type("5"), show(), type("21"), show(), expect(window("", "", "1", 0, {"21", "", "1", "0", 0})),
          check(), expect(window("0", "", "1", 0, {"21", "", "1", "1", 1})),
          type("6"), show(), expect(window("", "", "2", 6, {"6", "", "2", "0", 0}))}},

        {"EmptyPressWhileUncheckedStillLetsTheHiddenTaskBeJudged",
         {type("4"), show(), type("5"), show(), type(""), show(), selectWrong(5), check(),
          expect(window("2", kWrong, "2", 0, {"5", "2", "2", "1", 1}))}},

        {"SameTaskShownAgainIsANewShowingJudgedAgain",
         {type("5"), show(), selectRight(5), check(), show(),
          expect(window("", "", "2", 5, {"5", "", "2", "0", 0})),
          selectWrong(5), check(), expect(window("1", kWrong, "2", 5, {"5", "1", "2", "1", 1}))}},

        {"VerdictIsClearedByTheNextPressOfShow",
         {type("5"), show(), selectRight(5), check(), type("40"), show(),
          expect(window("0", "", "1", 0, {"40", "", "1", "1", 1}))}},

        {"SelectionStaysFromOneTaskToTheNext",
         {selectRight(9), type("9"), show(), check(), expect(window("0", kRight, "1", 9, {"9", "", "1", "1", 1})),
          type("9"), show(), check(), expect(window("0", kRight, "2", 9, {"9", "", "2", "1", 1}))}},

        {"FractionsRoundDownInTheLocalesNotation",
         {typeFraction("5", "7"), show(), expect(window("", "", "1", 5, {"5", "", "1", "0", 0})),
          selectRight(5), check(),
          typeFraction("20", "9"), show(), expect(window("", "", "2", 20, {"20", "", "2", "0", 0})),
          selectRight(20), check(),
          typeFraction("0", "5"), show(), expect(window("0", "", "2", 0, {"0", "", "2", "1", 1})),
          typeFraction("-0", "5"), show(), expect(window("0", "", "2", 0, {"-1", "", "2", "1", 1}))}},

        {"ANumberTooSmallForADoubleIsTaskZero",
         {type("7"), show(), typeFraction("0", std::string(400, '0') + "1"), show(), check(),
          expect(window("0", "", "1", 0, {"0", "", "1", "1", 1}))}},

        {"AMillionIsHandledLikeTwentyOne",
         {type("1000000"), show(), expect(window("", "", "", 0, {"1000000", "", "", "", 0}))}},

        {"TextThatIsNoNumberShowsNothingAndKeepsTheTaskNumber",
         {type("5"), show(), selectRight(5), check(),
          type("   "), show(), expect(window("0", "", "1", 0, {"5", "", "1", "1", 1})),
          type("abc"), show(), type("0x10"), show(), type("nan"), show(), type("1e999"), show(),
          type("пять"), show(), expect(window("0", "", "1", 0, {"5", "", "1", "1", 1}))}},

        {"TextThatIsNoNumberStillCostsThePenalty",
         {type("1"), show(), type("2"), show(), type("два"), show(),
          expect(window("", "", "2", 0, {"2", "1", "2", "0", 0})),
          selectRight(2), check(), expect(window("1", kRight, "2", 0, {"2", "1", "2", "1", 1}))}},

        {"ExitEndsTheProgramWhateverIsShown",
         {type("5"), show(), selectWrong(5), leave(), expectEnded()}},
    };
    return table;
}

// Each scenario types a task number, shows the task and checks without touching the options. For a
// task whose key is 1 the window must give the praise, "0" in Label4 and an empty ErrorCount; for
// a key of 3 it must give the error text and "1" in both. Run together, they cover each entry of
// the key at least as far as whether it is 1.
std::vector<Scenario> keyScenarios(const test_window::AnswerKey& key) {
    std::vector<Scenario> scenarios;
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        // Compares with 1 because Option1 is the one selected when the window opens, which
        // runScenario verifies before the first step.
        const bool right = key[static_cast<std::size_t>(task - 1)] == 1;
        const std::string number = std::to_string(task);
        // The number is part of the name, so the scenarios get distinct names such as
        // "Task7WithTheOpeningOption". ShownCount, AnsweredFlag and ChecksSinceShow are 1 in both
        // cases, since one showing and one check have taken place whatever the verdict.
        scenarios.push_back(Scenario{
            "Task" + number + "WithTheOpeningOption",
            {type(number), show(), check(),
             expect(window(right ? "0" : "1", right ? kRight : kWrong, "1", task,
                           {number, right ? "" : "1", "1", "1", 1}))}});
    }
    return scenarios;
}

}  // namespace scenarios
