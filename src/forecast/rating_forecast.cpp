/*
 * Fits team ratings to played games by least squares with a prior, and turns them into a forecast
 * fit to show. The SeasonRatings constructor does all the fitting: it builds one linear system,
 * solves it, and keeps the ratings, each team's point totals and the league's scoring level.
 * forecast only reads these, so games can be asked for in any order. Its total and margin pass
 * through shownScores, which keeps the whole-number scores in step with the margin, and
 * forecastTexts words the result.
 */
#include "forecast/rating_forecast.h"

#include "common/rounding.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace tv::forecast {
namespace {

// Solves A x = b for a symmetric positive definite A (row-major, n × n) by Cholesky
// factorisation A = L Lᵀ, in place of A's lower triangle.
std::vector<double> solveSymmetric(std::vector<double> a, std::vector<double> b)
{
    const auto n = b.size();
    const auto at = [&a, n](std::size_t row, std::size_t column) -> double& { return a[row * n + column]; };
    // Column j is built from the finished columns to its left, so the order matters. Only the
    // diagonal and the lower triangle are read or written; the upper one keeps its old values.
    for (std::size_t j = 0; j < n; ++j) {
        double diagonal = at(j, j);
        for (std::size_t k = 0; k < j; ++k)
            diagonal -= at(j, k) * at(j, k);
        // The root needs a positive value, which a priorWeight above 0 ensures. The games alone
        // would not: adding the same amount to every rating changes no margin, so their matrix is
        // singular.
        at(j, j) = std::sqrt(diagonal);
        for (std::size_t i = j + 1; i < n; ++i) {
            double value = at(i, j);
            for (std::size_t k = 0; k < j; ++k)
                value -= at(i, k) * at(j, k);
            at(i, j) = value / at(j, j);
        }
    }
    for (std::size_t i = 0; i < n; ++i) { // L y = b
        for (std::size_t k = 0; k < i; ++k)
            b[i] -= at(i, k) * b[k];
        b[i] /= at(i, i);
    }
    // The test comes before the decrement, so the unsigned index runs from n - 1 down to 0 and an
    // empty system skips the loop.
    for (std::size_t i = n; i-- > 0;) { // Lᵀ x = y
        for (std::size_t k = i + 1; k < n; ++k)
            b[i] -= at(k, i) * b[k];
        b[i] /= at(i, i);
    }
    return b;
}

// The margin as shown, to one decimal, without its sign.
double shownMargin(double margin)
{
    return common::roundHalfAwayFromZero(std::abs(margin), 1);
}

} // namespace

std::vector<Game> gamesBefore(const std::vector<Game>& season, int week)
{
    std::vector<Game> before;
    for (const Game& game : season) {
        if (game.week < week)
            before.push_back(game);
    }
    return before;
}

SeasonRatings::SeasonRatings(const QStringList& teams, const std::vector<Game>& games, const Ratings& carried,
                             const Parameters& parameters)
    : m_parameters(parameters)
{
    QHash<QString, std::size_t> index;
    for (const QString& team : teams)
        index.insert(team, static_cast<std::size_t>(index.size()));
    const std::size_t n = static_cast<std::size_t>(index.size());

    // (λI + Σ d dᵀ) r = λp + Σ (y − H) d, with d = e_home − e_away and p the shrunk carry.
    double carriedMean = 0;
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        carriedMean += carried.value(it.key());
    // Taking the mean over this season's teams makes the priors sum to zero, and the fitted
    // ratings with them, so 0 stays the average team. With a share of 0.7, a carried 5 against a
    // mean of 1 gives a prior of 2.8.
    carriedMean = n == 0 ? 0 : carriedMean / static_cast<double>(n);
    std::vector<double> matrix(n * n, 0);
    std::vector<double> right(n, 0);
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        matrix[it.value() * n + it.value()] = parameters.priorWeight;
        right[it.value()] = parameters.priorWeight * parameters.carryShare * (carried.value(it.key()) - carriedMean);
    }

    double points = 0;
    double counted = 0;
    for (const Game& game : games) {
        const auto home = index.constFind(game.home);
        const auto away = index.constFind(game.away);
        // A skipped game counts nowhere: not in the ratings, the team totals or the league mean.
        if (home == index.cend() || away == index.cend() || home.value() == away.value())
            continue;
        const std::size_t h = home.value();
        const std::size_t a = away.value();
        matrix[h * n + h] += 1;
        matrix[a * n + a] += 1;
        matrix[h * n + a] -= 1;
        matrix[a * n + h] -= 1;
        // A 27-20 home win with an edge of 2.5 leaves 4.5, added on the home side and taken off on
        // the away side.
        const double excess = static_cast<double>(game.homeScore - game.awayScore) - parameters.homeEdge;
        right[h] += excess;
        right[a] -= excess;

        const double both = static_cast<double>(game.homeScore + game.awayScore);
        for (const QString* team : {&game.home, &game.away}) {
            Totals& totals = m_totals[*team];
            totals.points += both;
            totals.games += 1;
        }
        points += both;
        counted += 1;
    }

    const std::vector<double> solved = solveSymmetric(std::move(matrix), std::move(right));
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        m_ratings.insert(it.key(), solved[it.value()]);
    // Each game holds two team-games, hence the doubled count. Without games this is
    // longRunPoints; 16 games with 720 points in all give (720 + 5504) / 288, about 21.6.
    m_leagueMean =
        (points + parameters.leaguePriorGames * parameters.longRunPoints) / (2 * counted + parameters.leaguePriorGames);
}

double SeasonRatings::expectedPoints(const QString& team) const
{
    // Both sides' points in the team's games, shrunk toward K games at the league's level.
    const Totals totals = m_totals.value(team);
    // At a league mean of 21.5, four games with 200 points in all give (200 + 172) / 8 = 46.5. A
    // team without games gets twice the mean.
    return (totals.points + 2 * m_parameters.shrinkGames * m_leagueMean) / (totals.games + m_parameters.shrinkGames);
}

Forecast SeasonRatings::forecast(const QString& away, const QString& home) const
{
    Forecast result;
    result.margin = m_parameters.homeEdge + m_ratings.value(home) - m_ratings.value(away);
    // This is the chance that a normally distributed margin, centred on the forecast, ends above
    // 0: a margin of 0 gives 0.5, one equal to marginSpread about 0.84.
    result.homeChance = 0.5 * std::erfc(-result.margin / (m_parameters.marginSpread * std::sqrt(2.0)));
    // expectedPoints already counts both sides of a team's games, so the two values are averaged,
    // not added.
    result.total = (expectedPoints(home) + expectedPoints(away)) / 2 + m_parameters.totalBias;
    std::tie(result.awayScore, result.homeScore) = shownScores(result.total, result.margin);
    return result;
}

std::pair<std::int64_t, std::int64_t> shownScores(double total, double margin)
{
    const auto whole = [](double score) { return static_cast<std::int64_t>(common::roundHalfAwayFromZero(score)); };
    std::int64_t away = whole(total / 2 - margin / 2);
    std::int64_t home = whole(total / 2 + margin / 2);
    // Total 45 with margin 0.04 would round to 22 and 23 although the margin reads "Even", so both
    // show 23. Total 43.8 with margin 0.6 rounds to 22 each, and the branch below makes it 21 to
    // 22.
    if (shownMargin(margin) == 0) {
        away = home = whole(total / 2);
    } else if (away == home) {
        // Rounding closed a gap of less than a point: the favoured team shows one point more.
        const std::int64_t other = whole((total - 1) / 2);
        (margin > 0 ? away : home) = other;
        (margin > 0 ? home : away) = other + 1;
    }
    return {away, home};
}

ForecastTexts forecastTexts(const Forecast& forecast, const QString& away, const QString& home)
{
    ForecastTexts texts{QString::number(forecast.awayScore), QString::number(forecast.homeScore), {}, {}};
    const double shown = shownMargin(forecast.margin);
    // A margin of -3 with a home chance of 0.41 is shown as the away team's 59%.
    const double favouredChance = forecast.margin < 0 ? 1 - forecast.homeChance : forecast.homeChance;
    if (shown == 0)
        texts.margin = QStringLiteral("Even");
    else
        texts.margin = QStringLiteral("%1 by %2").arg(forecast.margin < 0 ? away : home).arg(shown, 0, 'f', 1);
    texts.chance = QStringLiteral("%1%").arg(static_cast<qint64>(common::roundHalfAwayFromZero(100 * favouredChance)));
    return texts;
}

} // namespace tv::forecast
