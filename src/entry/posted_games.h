#pragma once

#include "common/messenger.h"
#include "data/stored_game.h"

#include <QString>

#include <optional>
#include <vector>

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::entry {

// One line of the list: a posted game (week, game, away, away score, home, home score), which
// can be corrected when it has a stored entry; or a game of the schedule before the next one
// to enter that has no score (one taken back), which can be entered.
struct ListedGame {
    std::int64_t scoresRow = 0; // 0 for a game not posted
    int week = 0;
    int game = 0; // its number in its week; 0 for a game posted without one
    QString away;
    QString home;
    std::int64_t awayScore = 0;
    std::int64_t homeScore = 0;
    bool correctable = false;
    int weekPosition = 0; // a game not posted: its week's row

    bool posted() const { return scoresRow != 0; }
    // The text of column 0 to 5 of the line, made when asked, so that a long list costs only
    // the lines shown.
    QString cell(int column) const;
};

// This season's posted games in posting order, then the games of the schedule before the
// bookmark's that have no score, in schedule order.
std::vector<ListedGame> listedGames(const data::SeasonStore& store, const data::BookmarkFile& bookmark);

// The Yes/No question that names the game before it is taken back.
ui::Message takeBackQuestion(const ListedGame& game);

// Why a game cannot be corrected or taken back.
ui::Message notCorrectable();

// Takes back a posted game in one transaction, the next game following (see nextGame): when
// the game held the last posted slot, Enter Statistics offers it again. Gives the messages to
// show.
std::vector<ui::Message> takeBack(data::SeasonStore& store, const data::BookmarkFile& bookmark, std::int64_t scoresRow);

} // namespace tv::entry
