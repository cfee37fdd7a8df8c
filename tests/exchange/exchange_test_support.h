#pragma once

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/box_score.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <vector>

namespace tv::exchange::test {

// A game of the 1997 file: week, teams, scores and the closing line.
struct Game1997 {
    int week = 0;
    QString away;
    QString home;
    std::int64_t awayScore = 0;
    std::int64_t homeScore = 0;
    QString favourite;
    double line = 0;
};

QString season1997Path();
std::vector<Game1997> season1997();

// Who covered, worked out independently of the import: the favourite gives |line| points.
entry::Spread coveredBy(const Game1997& game);
// The game's box score: its real scores and who covered, every other figure made up from
// its place in the file, the same each run.
entry::BoxScore boxOf(const Game1997& game, int index);

// The 1997 file with the thirty box figures of each game added as columns.
QByteArray results1997();

// The lines of results1997() of one week, under its header.
QByteArray resultsOfWeek(int week);

// Keys every game in through Enter Statistics' session, from the bookmark's game on.
void keyIn(data::SeasonStore& store, const data::BookmarkFile& bookmark, const std::vector<Game1997>& games);

// Every table of the season file but the bookmark's record, and the history, as text.
QString contentsOf(const data::SeasonStore& store);

bool writeFile(const QString& path, const QByteArray& bytes);

// The environment of a program run under strace: LeakSanitizer cannot work under ptrace, so a
// sanitizer build's leak check is turned off there.
QProcessEnvironment tracedEnvironment();

} // namespace tv::exchange::test
