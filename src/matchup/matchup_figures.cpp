/*
 * Reads what the store holds on two teams and turns it into display texts, in two separate stages.
 * The reading stage passes through readNaming, so a store call that throws leaves here as a
 * MatchupReadError carrying a subject. The formatting stage takes the finished MatchupTeams and
 * touches no store, so a caller can complete its reading before it formats or shows anything.
 */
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

// Runs one store call and attaches the subject to whatever std::exception comes out of it. The
// reason's text goes into the runtime_error base, so it outlives the exception caught here.
template <typename Read> auto readNaming(const QString& subject, const Read& read)
{
    try {
        return read();
    } catch (const std::exception& e) {
        throw MatchupReadError(subject, e);
    }
}

std::optional<data::HistoryRow> readHistory(const data::SeasonStore& store, const QString& team,
                                            const QString& opponent)
{
    return readNaming(QStringLiteral("the head-to-head record of %1 against %2").arg(team, opponent),
                      [&] { return store.history(team, opponent); });
}

} // namespace

MatchupReadError::MatchupReadError(QString subject, const std::exception& reason)
    : std::runtime_error(reason.what()), m_subject(std::move(subject))
{
}

std::optional<data::TeamRow> readTeam(const data::SeasonStore& store, const QString& name)
{
    return readNaming(QStringLiteral("the season figures of %1").arg(name), [&] { return store.team(name); });
}

MatchupTeams readMatchupTeams(const data::SeasonStore& store, const QString& away, const QString& home)
{
    // Braced initialisers run in order: the first read that fails is the one named.
    return {readTeam(store, away), readTeam(store, home), readHistory(store, away, home),
            readHistory(store, home, away),
            readNaming(QStringLiteral("the season's box figures"), [&] { return store.holdsBoxFigures(); })};
}

MatchupFigures matchupFigures(const MatchupTeams& teams)
{
    const auto [awayPredicted, homePredicted] = predictedTexts(teams.away, teams.home, teams.seasonHoldsBoxFigures);
    // The series rows already have a direction: awaySeries came from history(away, home), so each
    // side pairs its own row with the other team as opponent.
    return {teamFigures(teams.away, teams.awaySeries, teams.home),
            teamFigures(teams.home, teams.homeSeries, teams.away), awayPredicted, homePredicted};
}

} // namespace tv::matchup
