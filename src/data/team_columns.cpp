/*
 * Builds the lists that tie each numeric column of TeamInformation to the TeamRow field it is kept
 * in. The fixed columns come first, then a win, loss and tie column for each division of the
 * layout, with names put together at run time. Each entry reaches its field through a function
 * returning a reference, so one entry serves both reading and writing. The entries hold bare name
 * pointers, so the generated names have to live as long as the lists do.
 */
#include "data/team_columns.h"

#include "common/league_layout.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

namespace tv::data {
namespace {

// The lambda captures nothing, so it converts to the plain function pointer TeamColumn holds. Its
// return type must stay spelled out, as it would otherwise return a copy. `member` may be a path
// such as season.wins.
#define TV_INT(column, group, member)                                                                                  \
    TeamColumn                                                                                                         \
    {                                                                                                                  \
        column, ColumnGroup::group, [](TeamRow& r) -> std::int64_t& { return r.member; }, nullptr                      \
    }
// The null moves to the `integer` place, which is how a user of the entry tells a fraction from a
// whole number.
#define TV_REAL(column, group, member)                                                                                 \
    TeamColumn                                                                                                         \
    {                                                                                                                  \
        column, ColumnGroup::group, nullptr, [](TeamRow& r) -> double& { return r.member; }                            \
    }

// List position is column order, so a new column goes in at its place in the table. Using the
// wrong macro for a field's type does not compile, since the reference cannot bind.
std::vector<TeamColumn> commonColumns()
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
    };
}

#undef TV_INT
#undef TV_REAL

using Field = std::int64_t& (*)(TeamRow&);

// A function pointer cannot carry a division index, so the index is a template argument and each
// division gets three functions of its own.
template <std::size_t I> std::array<Field, 3> versusFields()
{
    return {[](TeamRow& r) -> std::int64_t& { return r.vsDivision[I].wins; },
            [](TeamRow& r) -> std::int64_t& { return r.vsDivision[I].losses; },
            [](TeamRow& r) -> std::int64_t& { return r.vsDivision[I].ties; }};
}

// Row d of the result reaches vsDivision[d], which turns the compile-time index into one a loop
// can use.
template <std::size_t... I> std::array<std::array<Field, 3>, sizeof...(I)> allVersusFields(std::index_sequence<I...>)
{
    return {versusFields<I>()...};
}

// The record against each division, after the others, one stem per division of the layout.
std::vector<TeamColumn> makeColumns(const common::LeagueLayout& layout, std::deque<std::string>& names)
{
    // Sized for the largest layout; one with fewer divisions uses the leading rows. versus[d] is
    // not range-checked, so divisionColumns must not outgrow kMaxDivisionCount.
    static const auto versus = allVersusFields(std::make_index_sequence<common::kMaxDivisionCount>());
    std::vector<TeamColumn> columns = commonColumns();
    for (std::size_t d = 0; d < layout.divisionColumns.size(); ++d) {
        // Same order as versusFields: k = 1 pairs "Loss" with losses.
        const char* suffixes[] = {"Win", "Loss", "Tie"};
        for (std::size_t k = 0; k < 3; ++k) {
            // The string is stored before its pointer is taken, as c_str() must point into the
            // deque's own element and not a temporary.
            names.push_back(layout.divisionColumns[d].toStdString() + suffixes[k]);
            columns.push_back({names.back().c_str(), ColumnGroup::AllSeasons, versus[d][k], nullptr});
        }
    }
    // The 46 common columns plus three per division: a layout of six would give 64.
    return columns;
}

} // namespace

// The returned reference stays good for the rest of the run. Any league but Current gets the Y1997
// list.
const std::vector<TeamColumn>& teamColumns(common::League league)
{
    // The names live beside the lists for the whole run; a deque never moves them.
    static std::deque<std::string> names;
    // Both lists are built on the first call, whichever league is asked for, and share `names`;
    // appending the second layout's names leaves the first's pointers valid.
    static const std::vector<TeamColumn> y1997 = makeColumns(common::leagueLayout(common::League::Y1997), names);
    static const std::vector<TeamColumn> current = makeColumns(common::leagueLayout(common::League::Current), names);
    return league == common::League::Current ? current : y1997;
}

} // namespace tv::data
