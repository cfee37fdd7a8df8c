/*
 * Works out a per-game yardage figure for each team and orders the teams by it. rankTeams gets
 * each figure from trendValue, sorts, and then numbers the sorted list, so the ranks depend on the
 * sort having run first.
 */
#include "shell/reports/trends.h"

#include <algorithm>

namespace tv::shell {

std::optional<double> trendValue(const data::TeamRow& t, TrendMeasure measure)
{
    // Guards the division below; 1000 yards in 4 games gives 250.
    if (t.gamesPlayed <= 0)
        return std::nullopt;
    std::int64_t yards = 0;
    switch (measure) {
    case TrendMeasure::Passing:
        yards = t.passing;
        break;
    case TrendMeasure::Rushing:
        yards = t.offensiveRushingYards;
        break;
    case TrendMeasure::TotalOffense:
        yards = t.passing + t.offensiveRushingYards;
        break;
    case TrendMeasure::TotalDefense:
        yards = t.passingAgainst + t.defensiveRushingYards;
        break;
    }
    return static_cast<double>(yards) / static_cast<double>(t.gamesPlayed);
}

std::vector<RankedTeam> rankTeams(const std::vector<data::TeamRow>& teams, TrendMeasure measure)
{
    std::vector<RankedTeam> ranked;
    ranked.reserve(teams.size());
    for (const data::TeamRow& team : teams)
        ranked.push_back({team, trendValue(team, measure)});

    const bool fewerIsBetter = measure == TrendMeasure::TotalDefense;
    const auto better = [fewerIsBetter](const RankedTeam& a, const RankedTeam& b) {
        // A team with a value goes before one without, and two without compare as equal, which
        // keeps the ordering valid for the sort.
        if (!a.value || !b.value)
            return a.value.has_value() && !b.value.has_value();
        return fewerIsBetter ? *a.value < *b.value : *a.value > *b.value;
    };
    std::stable_sort(ranked.begin(), ranked.end(), better);

    // Values of 300, 280, 280 and 250 get ranks 1, 2, 2 and 4. The loop ends at the first team
    // without a value; those sort last and keep rank 0.
    for (std::size_t i = 0; i < ranked.size() && ranked[i].value; ++i) {
        const bool level = i > 0 && *ranked[i].value == *ranked[i - 1].value;
        ranked[i].rank = level ? ranked[i - 1].rank : static_cast<int>(i) + 1;
    }
    return ranked;
}

} // namespace tv::shell
