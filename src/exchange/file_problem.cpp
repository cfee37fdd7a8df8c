/*
 * Words file problems for the user, leaving out a line or column of 0 and capping a long list.
 */
#include "exchange/file_problem.h"

namespace tv::exchange {

QString problemText(const FileProblem& problem)
{
    if (problem.line == 0)
        return problem.text;
    if (problem.column == 0)
        return QStringLiteral("line %1: %2").arg(problem.line).arg(problem.text);
    return QStringLiteral("line %1, column %2: %3").arg(problem.line).arg(problem.column).arg(problem.text);
}

QStringList problemLines(const FileProblems& problems)
{
    QStringList lines;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsListed; ++i)
        lines << problemText(problems[i]);
    // With 53 problems, 50 lines are written and rest is 3; with 50 or fewer rest is 0 and no line
    // is added.
    if (const std::size_t rest = problems.size() - static_cast<std::size_t>(lines.size()); rest > 0)
        lines << QStringLiteral("and %1 more problem%2 of the same file.").arg(rest).arg(rest == 1 ? "" : "s");
    return lines;
}

} // namespace tv::exchange
