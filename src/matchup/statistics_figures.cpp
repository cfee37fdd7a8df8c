/*
 * Formats one team's totals as the ten texts of the Current Statistics tab. The per-game figures
 * and rushing averages go through one helper that chooses between a formatted quotient and "No
 * Data"; the completion percentage has its own test and rounding. Captions and figures are matched
 * by position alone, so a row that is moved or added must change in both lists.
 */
#include "matchup/statistics_figures.h"

#include "common/display_patterns.h"
#include "common/rounding.h"
#include "matchup/figure_text.h"

namespace tv::matchup {

const std::array<QString, kStatisticsRowCount> kStatisticsCaptions = {
    QStringLiteral("First Downs/Game"),
    QStringLiteral("Defensive Rushing Average"),
    QStringLiteral("Offensive Rushing Average"),
    QStringLiteral("Passing Yards/Game"),
    QStringLiteral("Completion Percentage"),
    QStringLiteral("Interceptions/Game"),
    QStringLiteral("Sacks/Game"),
    QStringLiteral("Punts/Game"),
    QStringLiteral("Fumbles/Game"),
    QStringLiteral("Yards Penalized/Game"),
};

namespace {

using Pattern = QString (*)(double);

// "No Data" when the tested total is 0 or the divisor is; else the quotient in its pattern.
QString figure(std::int64_t tested, double numerator, double denominator, Pattern pattern)
{
    const auto value = quotient(numerator, denominator);
    // The total is tested besides the divisor, so a team with 0 sacks in 10 games shows "No Data"
    // and not 0.
    if (tested == 0 || !value)
        return kNoData;
    return pattern(*value);
}

QString perGame(std::int64_t total, const data::TeamRow& team, Pattern pattern)
{
    return figure(total, static_cast<double>(total), static_cast<double>(team.gamesPlayed), pattern);
}

QString rushingAverage(std::int64_t rushes, std::int64_t yards)
{
    // Testing the sum lets 20 rushes for 0 yards show an average of 0, where testing the yards
    // alone would give "No Data".
    return figure(rushes + yards, static_cast<double>(yards), static_cast<double>(rushes),
                  common::formatUpToTwoDecimals);
}

// The share is rounded to three decimals before it becomes a percentage: 49 of 80 -> 61.3.
QString completionPercentage(const data::TeamRow& team)
{
    // Only the attempts are tested: 0 completions in 12 attempts is a real 0 percent.
    if (team.attempts == 0)
        return kNoData;
    const double share = static_cast<double>(team.completions) / static_cast<double>(team.attempts);
    return common::formatGeneral(100 * common::roundHalfAwayFromZero(share, 3));
}

} // namespace

StatisticsTexts statisticsTexts(const std::optional<data::TeamRow>& team)
{
    if (!team) {
        // The strings start out empty, so each one has to be filled.
        StatisticsTexts none;
        none.fill(kNoData);
        return none;
    }
    const data::TeamRow& t = *team;
    return {
        perGame(t.firstDowns, t, common::formatGeneral),
        rushingAverage(t.defensiveRushes, t.defensiveRushingYards),
        rushingAverage(t.offensiveRushes, t.offensiveRushingYards),
        perGame(t.passing, t, common::formatWhole),
        completionPercentage(t),
        perGame(t.interceptions, t, common::formatGeneral),
        perGame(t.sacks, t, common::formatGeneral),
        perGame(t.punts, t, common::formatGeneral),
        perGame(t.fumbles, t, common::formatGeneral),
        perGame(t.yardsPenalized, t, common::formatWhole),
    };
}

} // namespace tv::matchup
