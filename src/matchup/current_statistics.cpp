/*
 * Turns one team's season totals into captioned texts for display. For each row currentStatistics
 * picks a total to test, a numerator, a divisor and a display pattern, and figure divides them or
 * falls back to "No Data". The completion percentage has its own function because it is rounded
 * before it is scaled.
 */
#include "matchup/current_statistics.h"

#include "common/display_patterns.h"
#include "common/rounding.h"

#include <cstdint>

namespace tv::matchup {
namespace {

using Format = QString (*)(double);

// `tested` is the stored total whose 0 means "No Data"; a zero divisor under a nonzero total
// (inconsistent totals) gives "No Data" too rather than an infinite figure.
QString figure(std::int64_t tested, double numerator, std::int64_t divisor, Format format)
{
    if (tested == 0 || divisor == 0)
        return kNoData;
    return format(numerator / static_cast<double>(divisor));
}

// Rounds the fraction to three places before scaling, so the percentage carries one decimal at
// most: 2 completions in 3 attempts give 0.667 and then 66.7.
QString completionPercentage(const data::TeamRow& t)
{
    if (t.attempts == 0)
        return kNoData;
    const double fraction = static_cast<double>(t.completions) / static_cast<double>(t.attempts);
    return common::formatGeneral(100 * common::roundHalfAwayFromZero(fraction, 3));
}

} // namespace

std::array<CurrentStatistic, kCurrentStatisticCount> currentStatistics(const data::TeamRow& t)
{
    using common::formatGeneral;
    using common::formatUpToTwoDecimals;
    using common::formatWhole;
    const std::int64_t games = t.gamesPlayed;
    const auto d = [](std::int64_t value) { return static_cast<double>(value); };
    // The per-game rows test the total itself, so 0 sacks in 5 games reads "No Data", not 0. The
    // rushing rows test rushes plus yards, so 10 rushes for 0 yards still give an average of 0.
    return {{
        {QStringLiteral("First Downs/Game"), figure(t.firstDowns, d(t.firstDowns), games, formatGeneral)},
        {QStringLiteral("Defensive Rushing Average"),
         figure(t.defensiveRushes + t.defensiveRushingYards, d(t.defensiveRushingYards), t.defensiveRushes,
                formatUpToTwoDecimals)},
        {QStringLiteral("Offensive Rushing Average"),
         figure(t.offensiveRushes + t.offensiveRushingYards, d(t.offensiveRushingYards), t.offensiveRushes,
                formatUpToTwoDecimals)},
        {QStringLiteral("Passing Yards/Game"), figure(t.passing, d(t.passing), games, formatWhole)},
        {QStringLiteral("Completion Percentage"), completionPercentage(t)},
        {QStringLiteral("Interceptions/Game"), figure(t.interceptions, d(t.interceptions), games, formatGeneral)},
        {QStringLiteral("Sacks/Game"), figure(t.sacks, d(t.sacks), games, formatGeneral)},
        {QStringLiteral("Punts/Game"), figure(t.punts, d(t.punts), games, formatGeneral)},
        {QStringLiteral("Fumbles/Game"), figure(t.fumbles, d(t.fumbles), games, formatGeneral)},
        {QStringLiteral("Yards Penalized/Game"), figure(t.yardsPenalized, d(t.yardsPenalized), games, formatWhole)},
    }};
}

} // namespace tv::matchup
