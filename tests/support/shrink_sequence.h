#pragma once
// Shrinks a failing sequence of steps to a short one that still fails: first to the prefix that
// ends at the first failing step, then by leaving out runs of steps, halving the run length when
// no run can be left out, until single steps have been tried or the replay budget is spent.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace test_support {

// The index of the first step at which a replay of the sequence fails; none when it passes.
template <class Step>
using FirstFailure = std::function<std::optional<std::size_t>(const std::vector<Step>&)>;

template <class Step>
std::vector<Step> shrinkFailingSequence(std::vector<Step> steps, const FirstFailure<Step>& firstFailure,
                                        int replayBudget) {
    std::optional<std::size_t> failing = firstFailure(steps);
    if (!failing) return steps;
    steps.resize(*failing + 1);

    for (std::size_t run = steps.size() / 2; run > 0 && replayBudget > 0; run /= 2) {
        // From the end backwards, so that a run left out does not move the runs still to be tried.
        for (std::size_t end = steps.size(); end >= run && replayBudget > 0;) {
            const std::size_t begin = end - run;
            std::vector<Step> candidate(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(begin));
            candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(end), steps.end());
            --replayBudget;
            if (const std::optional<std::size_t> at = firstFailure(candidate)) {
                candidate.resize(*at + 1);
                steps = std::move(candidate);
                end = std::min(begin, steps.size());
            } else {
                end = begin;
            }
        }
    }
    return steps;
}

}  // namespace test_support
