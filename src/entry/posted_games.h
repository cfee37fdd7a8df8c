#pragma once

#include "common/messenger.h"
#include "data/stored_game.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::entry {

// One line of the list of posted games: week, game, away, away score, home, home score, and
// whether it can be corrected (only games with a stored entry can).
struct ListedGame {
    std::int64_t scoresRow = 0;
    std::array<QString, 6> cells;
    bool correctable = false;
};

// This season's posted games in posting order.
std::vector<ListedGame> listedGames(const data::SeasonStore& store);

// The Yes/No question that names the game before it is taken back.
ui::Message takeBackQuestion(const ListedGame& game);

// Why a game cannot be corrected or taken back.
ui::Message notCorrectable();

// Takes back a posted game in one transaction; when it was the last one posted, the bookmark
// then moves back to it, so that Enter Statistics offers it again. Gives the messages to show.
std::vector<ui::Message> takeBack(data::SeasonStore& store, const data::BookmarkFile& bookmark, std::int64_t scoresRow);

} // namespace tv::entry
