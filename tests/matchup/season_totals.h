#pragma once

#include "data/records.h"

namespace tv::data {
class SeasonStore;
}

namespace tv::test {

// The totals a team could have after `games` posted games, consistent with one another and
// varied by `seed`, as posting leaves them in its row.
data::TeamRow withSeasonTotals(data::TeamRow team, int games, int seed);

// Gives every team such totals and every pair of teams a head-to-head history.
void postSeason(data::SeasonStore& store, int games);

} // namespace tv::test
