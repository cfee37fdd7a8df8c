#pragma once

#include "data/records.h"
#include "entry/box_score.h"

#include <QString>

#include <stdexcept>

namespace tv::data {
class SeasonStore;
}

namespace tv::entry {

// A checked box score and the game it belongs to.
struct GameToPost {
    int week = 0; // the Week of the schedule row, as the scores log records it
    QString away;
    QString home;
    BoxScore box;
    int game = 0; // the game's number in its week, kept with the stored entry
};

// A posting that could not be made because data it needs is missing; worded for the user.
class PostingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The season figures of one side: record, Perc, the box columns, home or away record, Mov and
// the spread counts.
void applySeasonFigures(data::TeamRow& row, Side side, const BoxScore& box);

// The same figures taken out again, all but Mov (which depends on the order of the games and
// is worked out again by replaying them, see correction.h); Perc follows the record.
void removeSeasonFigures(data::TeamRow& row, Side side, const BoxScore& box);

// The record by the surface the game was played on and by the opponent's division. A surface
// or division text that names none of the known ones changes nothing.
void applySplits(data::TeamRow& row, Result result, const QString& surface, const QString& opponentDivision);

void removeSplits(data::TeamRow& row, Result result, const QString& surface, const QString& opponentDivision);

// The margin figure after one more game: the old figure plus or minus this game's margin,
// divided by the games played (G, this game included).
double nextMov(double mov, Result result, std::int64_t margin, std::int64_t games);
// The winner's margin (0 for a tie).
std::int64_t marginOf(const BoxScore& box);

// The team's row; PostingError when the team list has none.
data::TeamRow requireTeam(const data::SeasonStore& store, const QString& name);
// Adds (`by` 1) or takes out (`by` -1) one result in the team's history row against the
// opponent; PostingError for a missing history table or row.
void addHistory(data::SeasonStore& store, const QString& team, const QString& opponent, Result result, int by);
// Turns one result `from` into `to` in that row (a corrected game), in one write.
void changeHistory(data::SeasonStore& store, const QString& team, const QString& opponent, Result from, Result to);

// Adds one game to both teams' rows, both history tables and the scores log, as one
// transaction: on any failure nothing at all is written. A game whose week, away and home
// team are in the scores log already is refused. The steps run in their fixed order
// (away season figures, home season figures, both histories, both splits, the scores row and
// the game's stored entry, which keeps what a correction needs to take the game out again),
// each on the row as the steps before left it, so a game whose two slots name the same team
// adds up as it would step by step (and then fails on the missing history row).
// Throws PostingError for a game saved already, a missing team row, history table or history row, or the store's
// own exception when the files fail.
void postGame(data::SeasonStore& store, const GameToPost& game);

} // namespace tv::entry
