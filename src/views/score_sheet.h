#pragma once

#include "data/records.h"

#include <QString>

#include <array>
#include <vector>

namespace tv::views {

// The weeks the scores view steps between (the schedule itself has a 24th row).
inline constexpr int kFirstScoresWeek = 1;
inline constexpr int kLastScoresWeek = 23;

inline bool canStepBack(int week)
{
    return week > kFirstScoresWeek;
}
inline bool canStepForward(int week)
{
    return week < kLastScoresWeek;
}

inline constexpr int kScoreSheetRows = 16; // row 0 stays blank, then up to fifteen games (1997)
inline constexpr int kMostScoreSheetRows = 1 + common::kMaxGamesPerWeek;
inline constexpr int kScoreSheetColumns = 5;

using ScoreSheet = std::array<std::array<QString, kScoreSheetColumns>, kMostScoreSheetRows>;

// The texts of one week's grid: away team, its score, a blank spacer, home team, its score,
// one game a row from row 1 in the order given. Only the first `games` (a week of the
// season's layout) fit.
ScoreSheet scoreSheet(const std::vector<data::ScoreRow>& scores, int games = common::kGamesPerWeek);

} // namespace tv::views
