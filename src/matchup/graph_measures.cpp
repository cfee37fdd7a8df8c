/*
 * Computes the measures that can be graphed for a team and pairs them for two teams. graphValue
 * first tests a guard column, then divides the totals that belong to the measure, and graphValues
 * calls it once per team. An empty result at either stage passes up to the caller, so a pair holds
 * two real numbers or does not exist.
 */
#include "matchup/graph_measures.h"

#include "matchup/figure_text.h"

namespace tv::matchup {

// The order counts: the first kPerGameOptionCount entries stand above the "Points Per 100 yds"
// heading, so a per-100 measure must come after them.
const std::array<GraphOption, kGraphOptionCount> kGraphOptions = {{
    {GraphMeasure::YardsPerPlay, "Option1", "Yards Per Play"},
    {GraphMeasure::PointsPerGame, "Option8", "Points Per Game"},
    {GraphMeasure::PointsAgainstPerGame, "Option9", "Points Against Per Game"},
    {GraphMeasure::Gained, "Option2", "Gained"},
    {GraphMeasure::Against, "Option3", "Against"},
    {GraphMeasure::Rushed, "Option4", "Rushed"},
    {GraphMeasure::RushedAgainst, "Option5", "Rushed Against"},
    {GraphMeasure::Passing, "Option6", "Passing"},
    {GraphMeasure::PassingAgainst, "Option7", "Passing Against"},
}};

namespace {

double d(std::int64_t value)
{
    return static_cast<double>(value);
}

// Points per 100 of the given yards.
std::optional<double> per100(std::int64_t points, std::int64_t yards)
{
    // Scaling the divisor gives the rate directly: 210 points on 3500 yards is 210 / 35 = 6.
    return quotient(d(points), d(yards) / 100);
}

} // namespace

std::optional<double> graphValue(const data::TeamRow& t, GraphMeasure measure)
{
    // The per-100 measures are guarded by games played as well, so a team with no games has no
    // value even if its yards are not 0. Yards per play looks at rushes instead.
    const std::int64_t guard = measure == GraphMeasure::YardsPerPlay ? t.offensiveRushes : t.gamesPlayed;
    if (guard == 0)
        return std::nullopt;
    switch (measure) {
    case GraphMeasure::YardsPerPlay:
        // A play is a rush or a pass attempt: 1200 rushing and 2400 passing yards over 300 rushes
        // and 300 attempts give 3600 / 600 = 6.
        return quotient(d(t.offensiveRushingYards + t.passing), d(t.offensiveRushes + t.attempts));
    case GraphMeasure::PointsPerGame:
        return quotient(d(t.pointsFor), d(t.gamesPlayed));
    case GraphMeasure::PointsAgainstPerGame:
        return quotient(d(t.pointsAgainst), d(t.gamesPlayed));
    case GraphMeasure::Gained:
        return per100(t.pointsFor, t.passing + t.offensiveRushingYards);
    case GraphMeasure::Against:
        return per100(t.pointsAgainst, t.passingAgainst + t.defensiveRushingYards);
    case GraphMeasure::Rushed:
        return per100(t.pointsFor, t.offensiveRushingYards);
    case GraphMeasure::RushedAgainst:
        return per100(t.pointsAgainst, t.defensiveRushingYards);
    case GraphMeasure::Passing:
        return per100(t.pointsFor, t.passing);
    case GraphMeasure::PassingAgainst:
        return per100(t.pointsAgainst, t.passingAgainst);
    }
    // Reached only by a value outside the enumeration.
    return std::nullopt;
}

std::optional<GraphValues> graphValues(const std::optional<data::TeamRow>& away,
                                       const std::optional<data::TeamRow>& home, GraphMeasure measure)
{
    if (!away || !home)
        return std::nullopt;
    const auto awayValue = graphValue(*away, measure);
    const auto homeValue = graphValue(*home, measure);
    if (!awayValue || !homeValue)
        return std::nullopt;
    return GraphValues{*awayValue, *homeValue};
}

} // namespace tv::matchup
