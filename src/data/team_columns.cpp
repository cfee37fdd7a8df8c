#include "data/team_columns.h"

namespace tv::data {
namespace {

#define TV_INT(column, group, member)                                                                                  \
    TeamColumn                                                                                                         \
    {                                                                                                                  \
        column, ColumnGroup::group, [](TeamRow& r) -> std::int64_t& { return r.member; }, nullptr                      \
    }
#define TV_REAL(column, group, member)                                                                                 \
    TeamColumn                                                                                                         \
    {                                                                                                                  \
        column, ColumnGroup::group, nullptr, [](TeamRow& r) -> double& { return r.member; }                            \
    }

std::vector<TeamColumn> makeColumns()
{
    return {
        TV_INT("Wins", Season, season.wins),
        TV_INT("Losses", Season, season.losses),
        TV_INT("Ties", Season, season.ties),
        TV_REAL("Perc", Season, perc),
        TV_INT("Pointsfor", Season, pointsFor),
        TV_INT("PointsAgainst", Season, pointsAgainst),
        TV_INT("FirstDowns", Season, firstDowns),
        TV_INT("OffensiveRushes", Season, offensiveRushes),
        TV_INT("OffensiveRushingYards", Season, offensiveRushingYards),
        TV_INT("DefensiveRushes", Season, defensiveRushes),
        TV_INT("DefensiveRushingYards", Season, defensiveRushingYards),
        TV_INT("Passing", Season, passing),
        TV_INT("PassingAgainst", Season, passingAgainst),
        TV_INT("PuntReturns", Season, puntReturns),
        TV_INT("KickoffReturns", Season, kickoffReturns),
        TV_INT("Completions", Season, completions),
        TV_INT("Attempts", Season, attempts),
        TV_INT("Interceptions", Season, interceptions),
        TV_INT("Sacks", Season, sacks),
        TV_INT("Punts", Season, punts),
        TV_INT("Fumbles", Season, fumbles),
        TV_INT("Penalties", Season, penalties),
        TV_INT("YardsPenalized", Season, yardsPenalized),
        TV_INT("GamesPlayedTY", Season, gamesPlayed),
        TV_INT("AwayWins", Season, away.wins),
        TV_INT("AwayLoss", Season, away.losses),
        TV_INT("AwayTies", Season, away.ties),
        TV_INT("HomeWins", Season, home.wins),
        TV_INT("HomeLoss", Season, home.losses),
        TV_INT("HomeTies", Season, home.ties),
        TV_INT("AvgScoredAway", Season, scoredAway),
        TV_INT("AvgScoredHome", Season, scoredHome),
        TV_REAL("Mov", Season, mov),
        TV_INT("CoveredYTD", Season, spreadSeason.covered),
        TV_INT("DNCoverYTD", Season, spreadSeason.notCovered),
        TV_INT("PushYTD", Season, spreadSeason.pushes),
        TV_INT("TotalGames", AllSeasons, totalGames),
        TV_INT("CoveredAG", AllSeasons, spreadAllSeasons.covered),
        TV_INT("DNCoverAG", AllSeasons, spreadAllSeasons.notCovered),
        TV_INT("PushAG", AllSeasons, spreadAllSeasons.pushes),
        TV_INT("GrassWin", AllSeasons, grass.wins),
        TV_INT("GrassLoss", AllSeasons, grass.losses),
        TV_INT("GrassTie", AllSeasons, grass.ties),
        TV_INT("TurfWin", AllSeasons, turf.wins),
        TV_INT("TurfLoss", AllSeasons, turf.losses),
        TV_INT("TurfTie", AllSeasons, turf.ties),
        TV_INT("AFCeastWin", AllSeasons, vsDivision[0].wins),
        TV_INT("AFCeastLoss", AllSeasons, vsDivision[0].losses),
        TV_INT("AFCeastTie", AllSeasons, vsDivision[0].ties),
        TV_INT("AFCcentralWin", AllSeasons, vsDivision[1].wins),
        TV_INT("AFCcentralLoss", AllSeasons, vsDivision[1].losses),
        TV_INT("AFCcentralTie", AllSeasons, vsDivision[1].ties),
        TV_INT("AFCwestWin", AllSeasons, vsDivision[2].wins),
        TV_INT("AFCwestLoss", AllSeasons, vsDivision[2].losses),
        TV_INT("AFCwestTie", AllSeasons, vsDivision[2].ties),
        TV_INT("NFCeastWin", AllSeasons, vsDivision[3].wins),
        TV_INT("NFCeastLoss", AllSeasons, vsDivision[3].losses),
        TV_INT("NFCeastTie", AllSeasons, vsDivision[3].ties),
        TV_INT("NFCcentralWin", AllSeasons, vsDivision[4].wins),
        TV_INT("NFCcentralLoss", AllSeasons, vsDivision[4].losses),
        TV_INT("NFCcentralTie", AllSeasons, vsDivision[4].ties),
        TV_INT("NFCwestWin", AllSeasons, vsDivision[5].wins),
        TV_INT("NFCwestLoss", AllSeasons, vsDivision[5].losses),
        TV_INT("NFCwestTie", AllSeasons, vsDivision[5].ties),
    };
}

#undef TV_INT
#undef TV_REAL

} // namespace

const std::vector<TeamColumn>& teamColumns()
{
    static const std::vector<TeamColumn> columns = makeColumns();
    return columns;
}

} // namespace tv::data
