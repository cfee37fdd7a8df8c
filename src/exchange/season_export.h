#pragma once

#include <QString>
#include <QStringList>

namespace tv::data {
class SeasonStore;
}

namespace tv::exchange {

// Writes the season into `folder` (made when missing) as UTF-8, RFC 4180 CSV files with a
// header row, numbers as stored: every table of the season file under its own name, except
// that the schedule is written one game a row (week, game, away, home) and, where posted
// games' entries are stored, also as results.csv in the columns a results import reads;
// the history as history.csv (team, opponent, wins, losses, ties). Gives the files' names.
// Throws std::runtime_error, worded for the user, when a file cannot be written.
QStringList exportSeason(const data::SeasonStore& store, const QString& folder);

} // namespace tv::exchange
