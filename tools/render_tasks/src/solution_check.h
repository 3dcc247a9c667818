#pragma once
// A task's worked solution (aNN.solution.md) ends in the line "Ответ: N"; the renderer holds that
// answer against the edition's key so that a picture never goes out with a solution that
// disagrees with it.

#include <optional>

#include <QString>

namespace render_tasks {

// The N of the one line "Ответ: N" (N from 1 to 4) in `solution`; nothing when there is no such
// line or more than one.
std::optional<int> answerOfSolution(const QString& solution);

}  // namespace render_tasks
