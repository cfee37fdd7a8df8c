#pragma once

#include "data/bookmark_file.h"
#include "data/records.h"

#include <functional>
#include <optional>

namespace tv::entry {

// Where the entry goes after a game has been posted, and the bookmark that names it.
struct GameAdvance {
    enum class After { NextGame, WeekOver, ScheduleOver };
    After after = After::NextGame;
    data::WeekRow row; // the row of the next game (the posted game's row when the schedule is over)
    int game = 1;
    data::Bookmark bookmark;
};

// After game `game` of `row`: the next game of the row, or game 1 of the next row after game
// 15. When that game's away slot is "No Game" the week is over and the bookmark names game 1
// of the following week number; past the last row the schedule is over. `weekAt` reads the
// schedule row at a position (1 for the first), none past the last.
GameAdvance advanceAfter(const data::WeekRow& row, int game,
                         const std::function<std::optional<data::WeekRow>(int position)>& weekAt);

} // namespace tv::entry
