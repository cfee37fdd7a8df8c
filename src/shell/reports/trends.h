#pragma once

#include "data/records.h"

#include <optional>
#include <vector>

namespace tv::shell {

// The four league trends: passing, rushing and total yards gained per game (more is better),
// and total yards allowed per game (fewer is better).
enum class TrendMeasure { Passing, Rushing, TotalOffense, TotalDefense };

struct RankedTeam {
    data::TeamRow team;
    std::optional<double> value; // none before the team's first game
    int rank = 0;                // 1 for the best; teams level on the measure share a rank; 0 without a value
};

// The measure of one team; none when it has played no games this season.
std::optional<double> trendValue(const data::TeamRow& team, TrendMeasure measure);

// Every team, best first on the measure; teams level on it, and teams without a value (last),
// keep their stored order.
std::vector<RankedTeam> rankTeams(const std::vector<data::TeamRow>& teams, TrendMeasure measure);

} // namespace tv::shell
