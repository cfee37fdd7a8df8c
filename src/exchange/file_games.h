#pragma once

#include "exchange/csv_file.h"
#include "exchange/file_problem.h"

#include <QString>

#include <optional>

namespace tv::exchange {

class TeamMatcher;

// A row of a schedule or results file: its week and its two teams as the league spells them.
struct FileGame {
    int line = 0;
    int week = 0;
    QString away;
    QString home;
};

// Where the week, away and home columns stand in a file.
struct GameColumns {
    int week = 0;
    int away = 0;
    int home = 0;
};

// The column headed `name`, or a problem added for its absence.
std::optional<int> requireColumn(const CsvFile& file, const QString& name, FileProblems& problems);
std::optional<GameColumns> findGameColumns(const CsvFile& file, FileProblems& problems);

// Reads one record's game. Every week that is not a whole number from 1 to `weekCount` and
// every name that stands for no team adds a problem; the game is given only when none did.
std::optional<FileGame> readGame(const CsvRecord& record, const GameColumns& columns, const TeamMatcher& teams,
                                 int weekCount, FileProblems& problems);

} // namespace tv::exchange
