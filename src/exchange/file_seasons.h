#pragma once

#include "exchange/csv_file.h"
#include "exchange/file_problem.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tv::exchange {

// The seasons a file's column "season" names, each once, years in order (a blank one as
// empty text); none when the file has no such column.
QStringList seasonsOfFile(const CsvFile& file);

// "2005", "2002 and 2004" or "2002 to 2010".
QString seasonList(const QStringList& seasons);

// A season holds one year's games, so a file of several is imported one season at a time:
// keeps the rows of `season` (their lines unchanged), or refuses a file whose column "season"
// names more than one when none is picked, and a season the file does not hold.
std::optional<FileProblem> keepOneSeason(CsvFile& file, const std::optional<QString>& season);

} // namespace tv::exchange
