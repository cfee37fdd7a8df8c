#include "data/initial_contents.h"

namespace tv::data {

const std::vector<InitialTeam>& initialTeams()
{
    // The 1997 league, in the order the schedule screen lists the teams.
    static const std::vector<InitialTeam> teams = {
        {"Arizona Cardinals", "NFC East", "Grass", 33.426, -111.933},
        {"Atlanta Falcons", "NFC West", "Turf", 33.758, -84.401},
        {"Baltimore Ravens", "AFC Central", "Grass", 39.329, -76.602},
        {"Buffalo Bills", "AFC East", "Turf", 42.774, -78.787},
        {"Carolina Panthers", "NFC West", "Grass", 35.226, -80.853},
        {"Chicago Bears", "NFC Central", "Grass", 41.862, -87.617},
        {"Cincinnati Bengals", "AFC Central", "Turf", 39.097, -84.507},
        {"Dallas Cowboys", "NFC East", "Turf", 32.840, -96.911},
        {"Denver Broncos", "AFC West", "Grass", 39.744, -105.020},
        {"Detroit Lions", "NFC Central", "Turf", 42.646, -83.255},
        {"Green Bay Packers", "NFC Central", "Grass", 44.501, -88.062},
        {"Indianapolis Colts", "AFC East", "Turf", 39.760, -86.164},
        {"Jacksonville Jaguars", "AFC Central", "Grass", 30.324, -81.637},
        {"Kansas City Chiefs", "AFC West", "Grass", 39.049, -94.484},
        {"Miami Dolphins", "AFC East", "Grass", 25.958, -80.239},
        {"Minnesota Vikings", "NFC Central", "Turf", 44.974, -93.258},
        {"New England Patriots", "AFC East", "Grass", 42.091, -71.264},
        {"New Orleans Saints", "NFC West", "Turf", 29.951, -90.081},
        {"New York Giants", "NFC East", "Turf", 40.813, -74.074},
        {"New York Jets", "AFC East", "Turf", 40.813, -74.074},
        {"Oakland Raiders", "AFC West", "Grass", 37.752, -122.201},
        {"Philadelphia Eagles", "NFC East", "Turf", 39.907, -75.171},
        {"Pittsburgh Steelers", "AFC Central", "Turf", 40.447, -80.016},
        {"San Diego Chargers", "AFC West", "Grass", 32.783, -117.120},
        {"San Francisco 49ers", "NFC West", "Grass", 37.714, -122.386},
        {"Seattle Seahawks", "AFC West", "Turf", 47.595, -122.332},
        {"St. Louis Rams", "NFC West", "Turf", 38.633, -90.188},
        {"Tampa Bay Buccaneers", "NFC Central", "Grass", 27.976, -82.503},
        {"Tennessee Oilers", "AFC Central", "Grass", 35.121, -89.977},
        {"Washington Redskins", "NFC East", "Grass", 38.908, -76.864},
    };
    return teams;
}

QString initialWeatherUrl(const InitialTeam& team)
{
    return QStringLiteral("https://forecast.weather.gov/MapClick.php?lat=%1&lon=%2")
        .arg(team.latitude, 0, 'f', 3)
        .arg(team.longitude, 0, 'f', 3);
}

QString initialLineUrl()
{
    return QStringLiteral("https://www.covers.com/sport/football/nfl/odds");
}

} // namespace tv::data
