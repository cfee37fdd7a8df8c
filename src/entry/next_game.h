#pragma once

#include "data/bookmark_file.h"
#include "data/records.h"

#include <set>
#include <utility>
#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::entry {

// The slots of the schedule that hold a posted game, as (row position, game number). A score
// fills the first slot of its week (the row's Week) with its away and home team that no other
// score has filled, so a pairing keyed in twice fills two slots.
using PostedSlots = std::set<std::pair<int, int>>;
PostedSlots postedSlots(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores);

// The scheduled games before `next` in schedule order whose slot `posted` does not hold, as
// (row position, game number): games taken back, or left out of a results file.
std::vector<std::pair<int, int>> unpostedBefore(const std::vector<data::WeekRow>& weeks, const PostedSlots& posted,
                                                const data::Bookmark& next);

// The next game to enter after any change to the games or the schedule: where posting moves on
// to from the last posted slot in schedule order, or the first scheduled game of the schedule
// when no slot holds a posted game (week 1, game 1 when none is scheduled). It never names a
// posted game, and a take-back moves it only when the game taken back held that last slot.
data::Bookmark nextGameAfter(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores);

// The same over the season as the store holds it now (inside a transaction: as it will be).
data::Bookmark nextGame(const data::SeasonStore& store);

} // namespace tv::entry
