/*
 * Builds the two fixed league layouts and answers lookups in them. Callers get a layout from
 * leagueLayout(), by enum value or after leagueFromKey() has turned a key into one, and then
 * search its divisions and teams by exact text. Both layouts are built together on the first
 * request and shared, read-only, from then on. Divisions, record columns and teams refer to each
 * other only through position and matching text, so an edit to one list has to be carried through
 * to the others.
 */
#include "common/league_layout.h"

namespace tv::common {
namespace {

// Thirty teams in six divisions of five. Nothing here checks the tables against each other, so a
// misspelt division would only show later, as a failed lookup.
LeagueLayout make1997()
{
    LeagueLayout layout;
    layout.league = League::Y1997;
    layout.key = QStringLiteral("1997");
    layout.title = QStringLiteral("the 1997 league");
    // Fifteen games give slotsPerWeek() 30, one slot for each of the thirty teams.
    layout.gamesPerWeek = 15;
    layout.weekCount = 24;
    layout.divisions = {"AFC East", "AFC Central", "AFC West", "NFC East", "NFC Central", "NFC West"};
    // Runs parallel to divisions: "AFC West" has index 2 there, and index 2 here is "AFCwest".
    // Reordering one list alone would pair divisions with the wrong record columns.
    layout.divisionColumns = {"AFCeast", "AFCcentral", "AFCwest", "NFCeast", "NFCcentral", "NFCwest"};
    // Each row fills LayoutTeam in field order: name, nickname, division, field type, latitude,
    // longitude in degrees, west being negative. The division must equal an entry of divisions
    // letter for letter, and the field type must be "Grass" or "Turf" for surfaceFromText() to
    // know it.
    layout.teams = {
        {"Arizona Cardinals", "Cardinals", "NFC East", "Grass", 33.426, -111.933},
        {"Atlanta Falcons", "Falcons", "NFC West", "Turf", 33.758, -84.401},
        {"Baltimore Ravens", "Ravens", "AFC Central", "Grass", 39.329, -76.602},
        {"Buffalo Bills", "Bills", "AFC East", "Turf", 42.774, -78.787},
        {"Carolina Panthers", "Panthers", "NFC West", "Grass", 35.226, -80.853},
        {"Chicago Bears", "Bears", "NFC Central", "Grass", 41.862, -87.617},
        {"Cincinnati Bengals", "Bengals", "AFC Central", "Turf", 39.097, -84.507},
        {"Dallas Cowboys", "Cowboys", "NFC East", "Turf", 32.840, -96.911},
        {"Denver Broncos", "Broncos", "AFC West", "Grass", 39.744, -105.020},
        {"Detroit Lions", "Lions", "NFC Central", "Turf", 42.646, -83.255},
        {"Green Bay Packers", "Packers", "NFC Central", "Grass", 44.501, -88.062},
        {"Indianapolis Colts", "Colts", "AFC East", "Turf", 39.760, -86.164},
        {"Jacksonville Jaguars", "Jaguars", "AFC Central", "Grass", 30.324, -81.637},
        {"Kansas City Chiefs", "Chiefs", "AFC West", "Grass", 39.049, -94.484},
        {"Miami Dolphins", "Dolphins", "AFC East", "Grass", 25.958, -80.239},
        {"Minnesota Vikings", "Vikings", "NFC Central", "Turf", 44.974, -93.258},
        {"New England Patriots", "Patriots", "AFC East", "Grass", 42.091, -71.264},
        {"New Orleans Saints", "Saints", "NFC West", "Turf", 29.951, -90.081},
        {"New York Giants", "Giants", "NFC East", "Turf", 40.813, -74.074},
        {"New York Jets", "Jets", "AFC East", "Turf", 40.813, -74.074},
        {"Oakland Raiders", "Raiders", "AFC West", "Grass", 37.752, -122.201},
        {"Philadelphia Eagles", "Eagles", "NFC East", "Turf", 39.907, -75.171},
        {"Pittsburgh Steelers", "Steelers", "AFC Central", "Turf", 40.447, -80.016},
        {"San Diego Chargers", "Chargers", "AFC West", "Grass", 32.783, -117.120},
        {"San Francisco 49ers", "49ers", "NFC West", "Grass", 37.714, -122.386},
        {"Seattle Seahawks", "Seahawks", "AFC West", "Turf", 47.595, -122.332},
        {"St. Louis Rams", "Rams", "NFC West", "Turf", 38.633, -90.188},
        {"Tampa Bay Buccaneers", "Buccaneers", "NFC Central", "Grass", 27.976, -82.503},
        {"Tennessee Oilers", "Oilers", "AFC Central", "Grass", 35.121, -89.977},
        {"Washington Redskins", "Redskins", "NFC East", "Grass", 38.908, -76.864},
    };
    return layout;
}

// Thirty-two teams in eight divisions of four, which is as many divisions as kMaxDivisionCount
// allows.
LeagueLayout makeCurrent()
{
    LeagueLayout layout;
    layout.league = League::Current;
    layout.key = QStringLiteral("current");
    layout.title = QStringLiteral("the current league");
    // Sixteen games give 32 slots, one for each team. This equals kMaxGamesPerWeek, so a larger
    // value here needs that constant raised too.
    layout.gamesPerWeek = 16;
    // Eighteen weeks of the regular season, the four playoff rounds and room to spare, as in 1997.
    layout.weekCount = 24;
    layout.divisions = {"AFC East", "AFC North", "AFC South", "AFC West",
                        "NFC East", "NFC North", "NFC South", "NFC West"};
    // Same order as divisions, as in the 1997 layout.
    layout.divisionColumns = {"AFCeast", "AFCnorth", "AFCsouth", "AFCwest",
                              "NFCeast", "NFCnorth", "NFCsouth", "NFCwest"};
    // Many names stand in both layouts with different data: the Arizona Cardinals are in the NFC
    // East in 1997 and in the NFC West here. A team must therefore be looked up in its own
    // season's layout.
    layout.teams = {
        {"Arizona Cardinals", "Cardinals", "NFC West", "Grass", 33.528, -112.263},
        {"Atlanta Falcons", "Falcons", "NFC South", "Turf", 33.755, -84.401},
        {"Baltimore Ravens", "Ravens", "AFC North", "Grass", 39.278, -76.623},
        {"Buffalo Bills", "Bills", "AFC East", "Turf", 42.774, -78.787},
        {"Carolina Panthers", "Panthers", "NFC South", "Turf", 35.226, -80.853},
        {"Chicago Bears", "Bears", "NFC North", "Grass", 41.862, -87.617},
        {"Cincinnati Bengals", "Bengals", "AFC North", "Turf", 39.095, -84.516},
        {"Cleveland Browns", "Browns", "AFC North", "Grass", 41.506, -81.700},
        {"Dallas Cowboys", "Cowboys", "NFC East", "Turf", 32.748, -97.093},
        {"Denver Broncos", "Broncos", "AFC West", "Grass", 39.744, -105.020},
        {"Detroit Lions", "Lions", "NFC North", "Turf", 42.340, -83.046},
        {"Green Bay Packers", "Packers", "NFC North", "Grass", 44.501, -88.062},
        {"Houston Texans", "Texans", "AFC South", "Turf", 29.685, -95.411},
        {"Indianapolis Colts", "Colts", "AFC South", "Turf", 39.760, -86.164},
        {"Jacksonville Jaguars", "Jaguars", "AFC South", "Grass", 30.324, -81.637},
        {"Kansas City Chiefs", "Chiefs", "AFC West", "Grass", 39.049, -94.484},
        {"Las Vegas Raiders", "Raiders", "AFC West", "Grass", 36.091, -115.184},
        {"Los Angeles Chargers", "Chargers", "AFC West", "Turf", 33.953, -118.339},
        {"Los Angeles Rams", "Rams", "NFC West", "Turf", 33.953, -118.339},
        {"Miami Dolphins", "Dolphins", "AFC East", "Grass", 25.958, -80.239},
        {"Minnesota Vikings", "Vikings", "NFC North", "Turf", 44.974, -93.258},
        {"New England Patriots", "Patriots", "AFC East", "Turf", 42.091, -71.264},
        {"New Orleans Saints", "Saints", "NFC South", "Turf", 29.951, -90.081},
        {"New York Giants", "Giants", "NFC East", "Turf", 40.813, -74.074},
        {"New York Jets", "Jets", "AFC East", "Turf", 40.813, -74.074},
        {"Philadelphia Eagles", "Eagles", "NFC East", "Grass", 39.901, -75.168},
        {"Pittsburgh Steelers", "Steelers", "AFC North", "Grass", 40.447, -80.016},
        {"San Francisco 49ers", "49ers", "NFC West", "Grass", 37.403, -121.970},
        {"Seattle Seahawks", "Seahawks", "NFC West", "Turf", 47.595, -122.332},
        {"Tampa Bay Buccaneers", "Buccaneers", "NFC South", "Grass", 27.976, -82.503},
        {"Tennessee Titans", "Titans", "AFC South", "Turf", 36.166, -86.771},
        {"Washington Commanders", "Commanders", "NFC East", "Grass", 38.908, -76.864},
    };
    return layout;
}

} // namespace

// The result also indexes divisionColumns. Case and spacing must match, so "afc east" finds
// nothing.
std::optional<int> LeagueLayout::divisionIndex(const QString& division) const
{
    for (int i = 0; i < divisionCount(); ++i) {
        if (divisions[static_cast<std::size_t>(i)] == division)
            return i;
    }
    return std::nullopt;
}

// Returns a pointer into teams, or null for an unknown name. It stays valid only while that vector
// lives unchanged: for the shared layouts that is until the program ends, for a copied layout only
// as long as the copy.
const LayoutTeam* LeagueLayout::team(const QString& name) const
{
    for (const LayoutTeam& t : teams) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

// Takes the text before the first space, so "NFC West" gives "NFC"; a text without a space comes
// back whole.
QString LeagueLayout::conference(const QString& division)
{
    return division.section(QLatin1Char(' '), 0, 0);
}

// Function-local statics are built on first use, so other static initialisers may call this safely
// in any order, and the language guarantees a single construction even with several threads. The
// returned reference can be kept while the program runs.
const LeagueLayout& leagueLayout(League league)
{
    static const LeagueLayout y1997 = make1997();
    static const LeagueLayout current = makeCurrent();
    return league == League::Current ? current : y1997;
}

// Compares against the layouts' own keys, so the key texts stand in one place. A new League value
// must be added to this loop, or its key will not be recognised.
std::optional<League> leagueFromKey(const QString& key)
{
    for (const League league : {League::Y1997, League::Current}) {
        if (leagueLayout(league).key == key)
            return league;
    }
    return std::nullopt;
}

} // namespace tv::common
