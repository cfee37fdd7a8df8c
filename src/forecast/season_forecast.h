#pragma once

#include "forecast/rating_forecast.h"

#include <optional>

namespace tv::data {
class SeasonStore;
}

namespace tv::forecast {

// The ratings a forecast for `week` of the season in `store` is built on: the league's teams,
// the scores of the weeks before it and last season's carried ratings.
SeasonRatings weekRatings(const data::SeasonStore& store, int week);

// The shown forecast of away at home in `week`, or nothing when the season files cannot be read.
std::optional<ForecastTexts> weekForecastTexts(const data::SeasonStore& store, int week, const QString& away,
                                               const QString& home);

// At the end of a season, replaces the carried ratings by those fitted to every score of the
// season. Leaves them as they are when no game was posted, so that a second reset keeps them.
// Joins the caller's transaction.
void carrySeasonRatings(data::SeasonStore& store);

} // namespace tv::forecast
