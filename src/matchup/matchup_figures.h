#pragma once

#include "data/records.h"
#include "matchup/overview_figures.h"
#include "matchup/prediction.h"
#include "matchup/statistics_figures.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace tv::data {
class SeasonStore;
}

namespace tv::matchup {

// What the store holds on the two teams of one game; a team or history row not found is empty.
struct MatchupTeams {
    std::optional<data::TeamRow> away;
    std::optional<data::TeamRow> home;
    std::optional<data::HistoryRow> awaySeries; // the away team's table, the home team's row
    std::optional<data::HistoryRow> homeSeries; // the home team's table, the away team's row
    bool seasonHoldsBoxFigures = true;
};

// A read the matchup needed and the store could not make: what it was, in the user's words
// ("the season figures of Dallas Cowboys"), and the store's own reason.
class MatchupReadError : public std::runtime_error {
public:
    MatchupReadError(QString subject, const std::exception& reason);
    const QString& subject() const { return m_subject; }

private:
    QString m_subject;
};

// Throw MatchupReadError naming the row that could not be read.
std::optional<data::TeamRow> readTeam(const data::SeasonStore& store, const QString& name);
MatchupTeams readMatchupTeams(const data::SeasonStore& store, const QString& away, const QString& home);

// One team's side of the first three tabs.
struct TeamFigures {
    OverviewTexts overview;
    StatisticsTexts statistics;
    RecordTexts records;
    QString division;                 // shown beside the other team's "Versus" caption
    std::optional<TripleText> versus; // nothing: those panels keep what they showed
};

struct MatchupFigures {
    TeamFigures away;
    TeamFigures home;
    QString awayPredicted;
    QString homePredicted;
};

// Every text the Overview, Current Statistics and Prediction tabs show for one game.
MatchupFigures matchupFigures(const MatchupTeams& teams);

} // namespace tv::matchup
