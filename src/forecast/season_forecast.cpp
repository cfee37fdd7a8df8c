/*
 * Connects the season file to the rating model. Teams, scores and last season's ratings are read
 * from the store and fitted together, either for the weeks before a given one or, at the season's
 * end, for all scores, whose ratings are then stored as the next prior.
 */
#include "forecast/season_forecast.h"

#include "data/season_store.h"

#include <exception>

namespace tv::forecast {
namespace {

std::vector<Game> seasonGames(const data::SeasonStore& store)
{
    std::vector<Game> games;
    for (const data::ScoreRow& score : store.allScores())
        games.push_back({score.week, score.away, score.home, score.awayScore, score.homeScore});
    return games;
}

SeasonRatings fitted(const data::SeasonStore& store, const std::vector<Game>& games)
{
    Ratings carried;
    for (const data::CarriedRating& row : store.carriedRatings())
        carried.insert(row.team, row.rating);
    return SeasonRatings(store.teamNames(), games, carried);
}

} // namespace

SeasonRatings weekRatings(const data::SeasonStore& store, int week)
{
    return fitted(store, gamesBefore(seasonGames(store), week));
}

std::optional<ForecastTexts> WeekForecaster::texts(const data::SeasonStore& store, int week, const QString& away,
                                                   const QString& home)
{
    try {
        // Read before the data: if a write lands in between, the older version is remembered and
        // the next call fits again.
        const auto version = store.seasonFileVersion();
        if (!m_ratings || m_week != week || m_version != version) {
            m_ratings.reset();
            m_ratings.emplace(weekRatings(store, week));
            m_week = week;
            m_version = version;
        }
        return forecastTexts(m_ratings->forecast(away, home), away, home);
    } catch (const std::exception&) {
        // Dropping the kept fit makes the next call read the file afresh.
        m_ratings.reset();
        return std::nullopt;
    }
}

void carrySeasonRatings(data::SeasonStore& store)
{
    const std::vector<Game> games = seasonGames(store);
    if (games.empty())
        return;
    // The old carried ratings are the prior of this fit, so it must be done before they are
    // replaced below.
    const SeasonRatings season = fitted(store, games);
    std::vector<data::CarriedRating> rows;
    for (const QString& team : store.teamNames())
        rows.push_back({team, season.ratings().value(team)});
    store.storeCarriedRatings(rows);
}

} // namespace tv::forecast
