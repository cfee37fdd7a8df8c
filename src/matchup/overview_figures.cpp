#include "matchup/overview_figures.h"

#include "common/display_patterns.h"

namespace tv::matchup {
namespace {

TripleText recordText(const data::WinLossTie& record)
{
    return {countText(record.wins), countText(record.losses), countText(record.ties)};
}

// Share of games won, ".000"; "No Data" before the first such game.
QString winningShare(const data::WinLossTie& record)
{
    if (record.games() == 0)
        return kNoData;
    return common::formatDotThree(static_cast<double>(record.wins) / static_cast<double>(record.games()));
}

// Points per game of this season, "##"; "No Data" when no points were counted.
QString perGame(std::int64_t points, std::int64_t games)
{
    const auto value = quotient(static_cast<double>(points), static_cast<double>(games));
    if (points == 0 || !value)
        return kNoData;
    return common::formatWhole(*value);
}

} // namespace

OverviewTexts overviewTexts(const std::optional<data::TeamRow>& team, const std::optional<data::HistoryRow>& series)
{
    OverviewTexts texts;
    if (series)
        texts.series = recordText(*series);
    if (!team) {
        texts.homeRecord = texts.awayRecord = texts.margin = kNoData;
        texts.pointsScored = texts.pointsAgainst = texts.scoredHome = texts.scoredAway = kNoData;
        return texts;
    }
    texts.season = recordText(team->season);
    texts.homeRecord = winningShare(team->home);
    texts.awayRecord = winningShare(team->away);
    texts.margin = common::formatGeneral(team->mov);
    texts.pointsScored = perGame(team->pointsFor, team->gamesPlayed);
    texts.pointsAgainst = perGame(team->pointsAgainst, team->gamesPlayed);
    // Home and away points are divided by all games of the season, not by home or away games.
    texts.scoredHome = perGame(team->scoredHome, team->gamesPlayed);
    texts.scoredAway = perGame(team->scoredAway, team->gamesPlayed);
    return texts;
}

} // namespace tv::matchup
