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
// The names are the program's own, never a name read from the files; each file is written new
// and renamed into place once all are written, so a link or file of the same name is replaced
// and never written through, and a failure leaves the folder as it was.
// Throws std::runtime_error, worded for the user, when a file cannot be written.
QStringList exportSeason(const data::SeasonStore& store, const QString& folder);

} // namespace tv::exchange
