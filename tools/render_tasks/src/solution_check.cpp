/*
 * Searches the whole text line by line, so the answer may stand anywhere; a second matching line
 * voids the result even when both give the same number.
 */
#include "solution_check.h"

#include <QRegularExpression>

namespace render_tasks {

std::optional<int> answerOfSolution(const QString& solution) {
    static const QRegularExpression answerLine(QStringLiteral("^Ответ: ([1-4])\\s*$"),
                                               QRegularExpression::MultilineOption);
    auto matches = answerLine.globalMatch(solution);
    if (!matches.hasNext()) return std::nullopt;
    const int answer = matches.next().captured(1).toInt();
    if (matches.hasNext()) return std::nullopt;
    return answer;
}

}  // namespace render_tasks
