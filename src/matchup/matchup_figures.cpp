#include "matchup/matchup_figures.h"

#include "data/season_store.h"

namespace tv::matchup {
namespace {

TeamFigures teamFigures(const std::optional<data::TeamRow>& team, const std::optional<data::HistoryRow>& series,
                        const std::optional<data::TeamRow>& opponent)
{
    return {overviewTexts(team, series), statisticsTexts(team), recordTexts(team), team ? team->division : QString(),
            versusTexts(team, opponent)};
}

} // namespace

MatchupTeams readMatchupTeams(const data::SeasonStore& store, const QString& away, const QString& home)
{
    return {store.team(away), store.team(home), store.history(away, home), store.history(home, away)};
}

MatchupFigures matchupFigures(const MatchupTeams& teams)
{
    const auto [awayPredicted, homePredicted] = predictedTexts(teams.away, teams.home);
    return {teamFigures(teams.away, teams.awaySeries, teams.home),
            teamFigures(teams.home, teams.homeSeries, teams.away), awayPredicted, homePredicted};
}

} // namespace tv::matchup
