#pragma once

#include "data/records.h"
#include "entry/box_score.h"
#include "entry/input_checks.h"

#include <cstdint>
#include <map>
#include <string>

namespace tv::entry::test {

// A box score with the given scores and spread and fixed figures in every other box. The
// home team's rushing yards are negative, as a team can lose yards.
BoxScore sampleBox(std::int64_t awayScore, std::int64_t homeScore, Spread spread);

// A box score made up from its game's place in the schedule: the same game always gets the
// same figures, so a second process can post it and a test can check what was posted.
BoxScore generatedBox(int week, int game);

// The texts a user would key in for `box`, with its spread option chosen.
BoxEntries entriesFor(const BoxScore& box);

// Each numeric TeamInformation column that differs between the rows, with its value in `after`.
std::map<std::string, double> changedColumns(const data::TeamRow& before, const data::TeamRow& after);

} // namespace tv::entry::test
