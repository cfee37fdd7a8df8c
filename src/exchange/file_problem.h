#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tv::exchange {

// One thing wrong with a file the user gave, at its line and column (a column of 0 means the
// problem concerns the whole line; a line of 0 the whole file).
struct FileProblem {
    int line = 0;
    int column = 0;
    QString text;
    bool operator==(const FileProblem&) const = default;
};

using FileProblems = std::vector<FileProblem>;

// A file broken throughout would bury the first problems under thousands of others.
inline constexpr std::size_t kProblemsListed = 50;

// "line 12, column 3: ..." for each problem, one a line.
QString problemText(const FileProblem& problem);
// The first kProblemsListed of them, then a line counting the rest.
QStringList problemLines(const FileProblems& problems);

} // namespace tv::exchange
