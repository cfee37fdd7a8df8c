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
    for (const FileProblem& problem : problems)
        lines << problemText(problem);
    return lines;
}

} // namespace tv::exchange
