#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace tv::forecast {

// The model's constants, fitted on whole past seasons.
struct Parameters {
    double priorWeight = 8;        // λ: how many games' worth of weight last season's ratings carry
    double carryShare = 0.7;       // ρ: the share of last season's rating kept
    double homeEdge = 2.5;         // H: points the home team is worth
    double marginSpread = 13.18;   // σ: spread of the actual margin around the forecast
    double shrinkGames = 4;        // K: games of league-average scoring added to each team's totals
    double leaguePriorGames = 256; // W: team-games of the long-run scoring level in the league mean
    double longRunPoints = 21.5;   // μ0: long-run points per team and game
    double totalBias = 0.66;       // β: added to the expected total
};

// A played game: its week, the two team names and their points.
struct Game {
    int week = 0;
    QString away;
    QString home;
    std::int64_t awayScore = 0;
    std::int64_t homeScore = 0;
};

// The games a forecast for `week` is built on: those of the weeks before it, in any order.
std::vector<Game> gamesBefore(const std::vector<Game>& season, int week);

// Ratings by team name: points better than an average team on a neutral field.
using Ratings = QHash<QString, double>;

// One game's forecast from the home team's side.
struct Forecast {
    double margin = 0;     // home points minus away points
    double homeChance = 0; // chance the home team wins
    double total = 0;      // expected points of both teams
    std::int64_t awayScore = 0;
    std::int64_t homeScore = 0;
};

// A points rating for each of `teams`, fitted to `games` with last season's `carried` ratings
// as the prior (a team carried with none counts 0), and the scoring level of those games.
// A game naming a team outside `teams` is left out. Knows nothing of where the games are kept.
class SeasonRatings {
public:
    SeasonRatings(const QStringList& teams, const std::vector<Game>& games, const Ratings& carried,
                  const Parameters& parameters = {});

    const Ratings& ratings() const { return m_ratings; }
    // Away team at home team; a team outside the list rates 0 with league-average scoring.
    Forecast forecast(const QString& away, const QString& home) const;

private:
    struct Totals {
        double points = 0; // scored and allowed
        double games = 0;
    };
    double expectedPoints(const QString& team) const;

    Parameters m_parameters;
    Ratings m_ratings;
    QHash<QString, Totals> m_totals;
    double m_leagueMean = 0; // points per team and game, shrunk to the long-run level
};

// The whole-number scores shown for an expected `total` and `margin` (home minus away): the
// expected scores rounded, except that the favoured team's is never below the other's and the
// two are equal only when the margin reads "Even". Away score first.
std::pair<std::int64_t, std::int64_t> shownScores(double total, double margin);

// The shown texts of a forecast: the whole-number scores, the margin naming the favoured team
// to one decimal ("Buffalo Bills by 3.5", or "Even"), and the favoured team's chance ("61%").
struct ForecastTexts {
    QString away;
    QString home;
    QString margin;
    QString chance;
    bool operator==(const ForecastTexts&) const = default;
};

ForecastTexts forecastTexts(const Forecast& forecast, const QString& away, const QString& home);

} // namespace tv::forecast
