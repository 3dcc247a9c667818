/*
 * Tests shrinkFailingSequence with a failure that needs two steps in order, a 3 and a later 7.
 * sevenAfterThree stands in for a replay: it returns the index of the failing step, or no value
 * when the sequence passes.
 */
#include "support/shrink_sequence.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Fails at the first 7 that follows a 3.
std::optional<std::size_t> sevenAfterThree(const std::vector<int>& steps) {
    bool three = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (three && steps[i] == 7) return i;
        three = three || steps[i] == 3;
    }
    return std::nullopt;
}

std::vector<int> cycles(int count) {
    std::vector<int> steps;
    for (int i = 0; i < count; ++i) steps.push_back(i % 10);
    return steps;
}

TEST(ShrinkFailingSequence, LeavesOnlyTheStepsThatMakeItFail) {
    const auto shrunk = test_support::shrinkFailingSequence<int>(cycles(5000), sevenAfterThree, 10000);
    EXPECT_EQ(shrunk, (std::vector<int>{3, 7}));
}

TEST(ShrinkFailingSequence, CutsAtTheFirstFailureEvenWithoutReplays) {
    // The first failure is the 7 at index 7, after the 3 at index 3, so eight steps remain.
    const auto shrunk = test_support::shrinkFailingSequence<int>(cycles(5000), sevenAfterThree, 0);
    EXPECT_EQ(shrunk, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ShrinkFailingSequence, APassingSequenceIsKept) {
    const std::vector<int> passing{7, 7, 3};
    EXPECT_EQ(test_support::shrinkFailingSequence<int>(passing, sevenAfterThree, 100), passing);
}

}  // namespace
