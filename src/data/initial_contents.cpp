/*
 * Fills a team's coordinates into the forecast address and supplies the fixed address of the odds
 * page.
 */
#include "data/initial_contents.h"

#include "common/league_layout.h"

namespace tv::data {

QString initialWeatherUrl(const common::LayoutTeam& team)
{
    // Three decimals are always written: 41.5 becomes 41.500.
    return QStringLiteral("https://forecast.weather.gov/MapClick.php?lat=%1&lon=%2")
        .arg(team.latitude, 0, 'f', 3)
        .arg(team.longitude, 0, 'f', 3);
}

QString initialLineUrl()
{
    return QStringLiteral("https://www.covers.com/sport/football/nfl/odds");
}

} // namespace tv::data
