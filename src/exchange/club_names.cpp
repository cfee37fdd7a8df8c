/*
 * Holds a constant table of club names and hands it out as a read-only view, leaving all matching
 * to the caller. The rows of one club stand together, the one with today's name first, and share
 * the same first text, which identifies the club whichever row was matched. A place, nickname or
 * abbreviation is not a unique key. "BAL" stands in the row of the Baltimore Ravens and in that of
 * the Baltimore Colts, which belong to the Indianapolis Colts, so a search that stops at its first
 * hit can name the wrong club.
 */
#include "exchange/club_names.h"

namespace tv::exchange {
namespace {

// Abbreviations are those of score lists and box-score files: the league's own (JAX, LAR, LV,
// WAS), older or other forms (JAC, WSH) and the three-letter ones some sites use (GNB, KAN,
// RAI for the Los Angeles Raiders). "LA" and "NY" are places, so each names both clubs there.
constexpr ClubName kClubNames[] = {
    {"Arizona Cardinals", "Arizona Cardinals", "Arizona", "Cardinals|Cards", "ARI|ARZ"},
    {"Arizona Cardinals", "Phoenix Cardinals", "Phoenix", "Cardinals|Cards", "PHO|PHX"},
    {"Arizona Cardinals", "St. Louis Cardinals", "St. Louis|Saint Louis", "Cardinals|Cards", "STL"},
    {"Atlanta Falcons", "Atlanta Falcons", "Atlanta", "Falcons", "ATL"},
    {"Baltimore Ravens", "Baltimore Ravens", "Baltimore", "Ravens", "BAL"},
    {"Buffalo Bills", "Buffalo Bills", "Buffalo", "Bills", "BUF"},
    {"Carolina Panthers", "Carolina Panthers", "Carolina", "Panthers", "CAR"},
    {"Chicago Bears", "Chicago Bears", "Chicago", "Bears", "CHI"},
    {"Cincinnati Bengals", "Cincinnati Bengals", "Cincinnati", "Bengals", "CIN"},
    {"Cleveland Browns", "Cleveland Browns", "Cleveland", "Browns", "CLE"},
    {"Dallas Cowboys", "Dallas Cowboys", "Dallas", "Cowboys", "DAL"},
    {"Denver Broncos", "Denver Broncos", "Denver", "Broncos", "DEN"},
    {"Detroit Lions", "Detroit Lions", "Detroit", "Lions", "DET"},
    {"Green Bay Packers", "Green Bay Packers", "Green Bay", "Packers", "GB|GNB"},
    {"Houston Texans", "Houston Texans", "Houston", "Texans", "HOU"},
    {"Indianapolis Colts", "Indianapolis Colts", "Indianapolis|Indy", "Colts", "IND"},
    {"Indianapolis Colts", "Baltimore Colts", "Baltimore", "Colts", "BAL"},
    {"Jacksonville Jaguars", "Jacksonville Jaguars", "Jacksonville", "Jaguars|Jags", "JAX|JAC"},
    {"Kansas City Chiefs", "Kansas City Chiefs", "Kansas City", "Chiefs", "KC|KAN|KCC"},
    {"Las Vegas Raiders", "Las Vegas Raiders", "Las Vegas", "Raiders", "LV|LVR"},
    {"Las Vegas Raiders", "Oakland Raiders", "Oakland", "Raiders", "OAK"},
    {"Las Vegas Raiders", "Los Angeles Raiders", "Los Angeles|LA", "Raiders", "RAI"},
    {"Los Angeles Chargers", "Los Angeles Chargers", "Los Angeles|LA", "Chargers", "LAC"},
    {"Los Angeles Chargers", "San Diego Chargers", "San Diego", "Chargers", "SD|SDG"},
    {"Los Angeles Rams", "Los Angeles Rams", "Los Angeles|LA", "Rams", "LAR|RAM"},
    {"Los Angeles Rams", "St. Louis Rams", "St. Louis|Saint Louis", "Rams", "STL"},
    {"Miami Dolphins", "Miami Dolphins", "Miami", "Dolphins", "MIA"},
    {"Minnesota Vikings", "Minnesota Vikings", "Minnesota", "Vikings", "MIN"},
    {"New England Patriots", "New England Patriots", "New England", "Patriots|Pats", "NE|NWE"},
    {"New England Patriots", "Boston Patriots", "Boston", "Patriots|Pats", "BOS"},
    {"New Orleans Saints", "New Orleans Saints", "New Orleans", "Saints", "NO|NOR"},
    {"New York Giants", "New York Giants", "New York|NY", "Giants", "NYG"},
    {"New York Jets", "New York Jets", "New York|NY", "Jets", "NYJ"},
    {"Philadelphia Eagles", "Philadelphia Eagles", "Philadelphia|Philly", "Eagles", "PHI"},
    {"Pittsburgh Steelers", "Pittsburgh Steelers", "Pittsburgh", "Steelers", "PIT"},
    {"San Francisco 49ers", "San Francisco 49ers", "San Francisco", "49ers|Niners", "SF|SFO"},
    {"Seattle Seahawks", "Seattle Seahawks", "Seattle", "Seahawks", "SEA"},
    {"Tampa Bay Buccaneers", "Tampa Bay Buccaneers", "Tampa Bay|Tampa", "Buccaneers|Bucs", "TB|TAM|TBB"},
    {"Tennessee Titans", "Tennessee Titans", "Tennessee", "Titans", "TEN"},
    {"Tennessee Titans", "Tennessee Oilers", "Tennessee", "Oilers", "TEN"},
    {"Tennessee Titans", "Houston Oilers", "Houston", "Oilers", "HOU"},
    {"Washington Commanders", "Washington Commanders", "Washington", "Commanders", "WAS|WSH"},
    {"Washington Commanders", "Washington Football Team", "Washington", "Football Team", "WAS|WSH|WFT"},
    {"Washington Commanders", "Washington Redskins", "Washington", "Redskins|Skins", "WAS|WSH"},
};

} // namespace

// A text that fits several rows is not always ambiguous: what counts is whether their `club` texts
// differ. "TEN" fits the Titans row and the Tennessee Oilers row, both of the Tennessee Titans, so
// it names one club. "STL" fits rows of the Arizona Cardinals and of the Los Angeles Rams, so it
// needs something more, such as a nickname, to settle it.
std::span<const ClubName> clubNames()
{
    // The span takes its length from the array, so a new row needs no count changed elsewhere. It
    // points at static storage, so callers may keep it, and pointers into its rows, for the whole
    // run.
    return kClubNames;
}

} // namespace tv::exchange
