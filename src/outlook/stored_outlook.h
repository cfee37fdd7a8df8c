#pragma once

#include "outlook/season_outlook.h"

#include <QString>

namespace tv::data {
class SeasonStore;
}

namespace tv::outlook {

// The season in `store` as the outlook takes it: the league's teams and divisions, every
// posted score in posting order, every scheduled game not posted yet, last season's carried
// ratings and the playoff format of the season's league. Throws what the store throws.
OutlookSeason storedSeason(const data::SeasonStore& store);

// The outlook of the season in `store` and the line saying what it stands on: what the window,
// the report and the command line all show.
struct StoredOutlook {
    SeasonOutlook outlook;
    QString asOf;
};
StoredOutlook storedOutlook(const data::SeasonStore& store, int simulations = kDefaultSimulations);
// The same from a season already read; touches no store, so it may run on any thread.
StoredOutlook outlookOf(const OutlookSeason& season, int simulations);

} // namespace tv::outlook
