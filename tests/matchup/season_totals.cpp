/*
 * Produces repeatable season totals by integer arithmetic and writes them to a store.
 * withSeasonTotals works on its own copy of a row, and postSeason applies it to every stored team,
 * using the team's position as seed, then adds the head-to-head rows.
 */
#include "season_totals.h"

#include "data/season_store.h"

namespace tv::test {

data::TeamRow withSeasonTotals(data::TeamRow team, int games, int seed)
{
    const auto g = static_cast<std::int64_t>(games);
    // Seeds that differ by 7 give the same totals; a seed from 0 up keeps s within 0 to 6.
    const std::int64_t s = seed % 7;
    // At most 8/9 of the games are won, so losses never go negative. With 16 games and s = 3: 80 /
    // 9 gives 8 wins, 1 tie and 7 losses.
    const std::int64_t wins = (g * (2 + s)) / 9;
    const std::int64_t ties = g > 8 && s == 3 ? 1 : 0;
    team.season = {wins, g - wins - ties, ties};
    team.perc = g ? static_cast<double>(wins) / static_cast<double>(g) : 0;
    team.pointsFor = g * (17 + s * 2);
    team.pointsAgainst = g * (24 - s);
    team.firstDowns = g * (16 + s);
    team.offensiveRushes = g * (26 + s);
    team.offensiveRushingYards = g * (95 + 6 * s);
    team.defensiveRushes = g * (29 - s);
    team.defensiveRushingYards = g * (120 - 5 * s);
    team.passing = g * (190 + 9 * s);
    team.passingAgainst = g * (215 - 4 * s);
    team.puntReturns = g * 3;
    team.kickoffReturns = g * 4;
    team.attempts = g * (31 + s);
    team.completions = team.attempts * (55 + s) / 100;
    team.interceptions = g + s;
    team.sacks = 2 * g + s;
    team.punts = g * (5 - s % 3);
    team.fumbles = g + s % 2;
    team.penalties = g * 6;
    team.yardsPenalized = g * (48 + s);
    team.gamesPlayed = g;
    team.home = {wins / 2, (g - wins - ties) / 2, 0};
    // Away takes what the halving left over, so both records add up to the season: 8-7-1 splits
    // into 4-3-0 and 4-4-1.
    team.away = {wins - wins / 2, g - wins - ties - (g - wins - ties) / 2, ties};
    team.scoredHome = team.pointsFor / 2 + s;
    team.scoredAway = team.pointsFor - team.scoredHome;
    // Dividing by 1 when there are no games avoids 0 / 0.
    team.mov = static_cast<double>(team.pointsFor - team.pointsAgainst) / static_cast<double>(g ? g : 1);
    team.spreadSeason = {wins, g - wins - ties, ties};
    team.totalGames = g + 16 * (1 + s);
    team.spreadAllSeasons = {team.totalGames / 2, team.totalGames / 2 - s, s};
    team.grass = {wins / 2 + s, 3, 0};
    team.turf = {wins - wins / 2, 2 + s, ties};
    for (std::size_t d = 0; d < team.vsDivision.size(); ++d)
        team.vsDivision[d] = {static_cast<std::int64_t>(d) + s, 1 + s, static_cast<std::int64_t>(d % 2)};
    return team;
}

void postSeason(data::SeasonStore& store, int games)
{
    store.inTransaction([&] {
        const std::vector<data::TeamRow> teams = store.teams();
        for (std::size_t i = 0; i < teams.size(); ++i) {
            store.saveTeam(withSeasonTotals(teams[i], games, static_cast<int>(i)));
            for (std::size_t j = 0; j < teams.size(); ++j) {
                // A team gets no history against itself; other pairs are visited in both orders.
                if (i != j)
                    store.addToHistory(teams[i].name, teams[j].name, {static_cast<std::int64_t>((i + j) % 4), 1, 0});
            }
        }
    });
}

} // namespace tv::test
