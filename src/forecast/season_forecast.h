#pragma once

#include "forecast/rating_forecast.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace tv::data {
class SeasonStore;
}

namespace tv::forecast {

// The ratings a forecast for `week` of the season in `store` is built on: the league's teams,
// the scores of the weeks before it and last season's carried ratings.
SeasonRatings weekRatings(const data::SeasonStore& store, int week);

// The shown forecasts of a week's games. Keeps the week's ratings while the season file is
// unchanged, so stepping through a week, or opening Team Matchup again, fits them once; any
// write to the file, by this program or another, has them fitted again from what it then holds.
class WeekForecaster {
public:
    // The forecast of away at home in `week`, or nothing when the season file cannot be read.
    std::optional<ForecastTexts> texts(const data::SeasonStore& store, int week, const QString& away,
                                       const QString& home);

private:
    std::optional<SeasonRatings> m_ratings;
    int m_week = 0;
    std::array<std::int64_t, 3> m_version{};
};

// At the end of a season, replaces the carried ratings by those fitted to every score of the
// season. Leaves them as they are when no game was posted, so that a second reset keeps them.
// Joins the caller's transaction.
void carrySeasonRatings(data::SeasonStore& store);

} // namespace tv::forecast
