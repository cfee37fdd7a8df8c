/*
 * Checks simulateOutlook on an eight-team league small enough to work out by hand. Tests start
 * from smallLeague, add results with post and open games through remaining, and read the outcome
 * with row and order. Seasons with no game left test the placing rules, since every simulated
 * season then ends alike. One with four open games is compared with the exact chances, which
 * enumerate gets by settling the season in each possible way and weighting the results. The
 * remaining tests cover the seed, games that are left out and the playoff formats.
 */
#include "outlook/season_outlook.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tv::outlook {
namespace {

// A small league of two conferences, each two divisions of two teams: two division winners and
// one wild card a conference, the top seed sitting out the first round.
const PlayoffFormat kSmallFormat{2, 1, 1};

// The season comes back with no game posted or remaining and no carried ratings; each test adds
// what it needs.
OutlookSeason smallLeague()
{
    OutlookSeason season;
    season.teams = {{"A1", "AFC East"}, {"A2", "AFC East"}, {"A3", "AFC West"}, {"A4", "AFC West"},
                    {"N1", "NFC East"}, {"N2", "NFC East"}, {"N3", "NFC West"}, {"N4", "NFC West"}};
    season.divisions = {"AFC East", "AFC West", "NFC East", "NFC West"};
    season.format = kSmallFormat;
    return season;
}

// Takes the away side first, in teams and in scores: "A2", "A1", 10, 20 is a home win for A1 by
// ten. All these games go into week 1.
void post(OutlookSeason& season, const QString& away, const QString& home, std::int64_t awayScore,
          std::int64_t homeScore)
{
    season.posted.push_back({1, away, home, awayScore, homeScore});
}

// The result refers into the outlook passed in, so that outlook must be a named object that
// outlives it. An unknown team throws, which fails the test instead of comparing a wrong row.
const TeamOutlook& row(const SeasonOutlook& outlook, const QString& team)
{
    for (const TeamOutlook& row : outlook.teams) {
        if (row.team == team)
            return row;
    }
    throw std::logic_error("no such team");
}

// Callers take the front of this list: with smallLeague's divisions the first four rows are the
// AFC teams.
QStringList order(const SeasonOutlook& outlook)
{
    QStringList teams;
    for (const TeamOutlook& row : outlook.teams)
        teams << row.team;
    return teams;
}

// Every chance of a settled season: 1 or 0, shown as settled.
void expectSettled(const SeasonOutlook& outlook, const QString& team, bool title, bool playoffs, bool bye)
{
    // Names the team in any failure below, since the same checks run for several teams.
    SCOPED_TRACE(team.toStdString());
    const TeamOutlook& r = row(outlook, team);
    EXPECT_EQ(r.divisionTitle.share, title ? 1 : 0);
    EXPECT_EQ(r.playoffs.share, playoffs ? 1 : 0);
    EXPECT_EQ(r.bye.share, bye ? 1 : 0);
    EXPECT_TRUE(r.divisionTitle.decided && r.playoffs.decided && r.bye.decided);
}

TEST(SeasonOutlook, ASeasonWithNothingLeftIsSettledByTheStandingsRule)
{
    OutlookSeason season = smallLeague();
    // A1 3-0; A2 1-2; A3 2-1 and A4 0-3; A3's loss is to A1, so A1 is the top seed.
    post(season, "A2", "A1", 10, 20);
    post(season, "A1", "A3", 17, 14);
    post(season, "A4", "A1", 3, 30);
    post(season, "A4", "A2", 6, 13);
    post(season, "A3", "A2", 21, 7);
    post(season, "A3", "A4", 24, 0);
    // With no game left the 500 runs are identical, so shares are exactly 0 or 1 and can be
    // compared without a tolerance.
    const SeasonOutlook outlook = simulateOutlook(season, 500);

    EXPECT_EQ(outlook.remainingGames, 0);
    EXPECT_EQ(outlook.postedGames, 6);
    // Rows go by division first, so A2 at 1-2 stands ahead of A3 at 2-1, which leads the other
    // division.
    EXPECT_EQ(order(outlook).mid(0, 4), (QStringList{"A1", "A2", "A3", "A4"}));
    expectSettled(outlook, "A1", true, true, true);
    // A3 wins its division too, but the format has one bye a conference and A1 at 3-0 takes it.
    expectSettled(outlook, "A3", true, true, false);
    expectSettled(outlook, "A2", false, true, false); // the wild card at 1-2 over 0-3
    expectSettled(outlook, "A4", false, false, false);
    const TeamOutlook& a2 = row(outlook, "A2");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{a2.wins, a2.losses, a2.ties}), (std::array<std::int64_t, 3>{1, 2, 0}));
    EXPECT_EQ(a2.expectedWins, 1);
}

TEST(SeasonOutlook, TwoTeamsLevelOnEverythingButTheirGameAreSeparatedByIt)
{
    OutlookSeason season = smallLeague();
    // A1 and A2 both 1-1; A2's points difference is far better, but A1 won their game.
    post(season, "A2", "A1", 20, 21);
    post(season, "A1", "A3", 10, 11);
    post(season, "A2", "A4", 40, 10);
    const SeasonOutlook outlook = simulateOutlook(season, 200);
    // Over their two games A1 stands at 0 points (+1 and -1) and A2 at +29 (-1 and +30), so
    // ranking by points ahead of the game between them would swap both shares.
    EXPECT_EQ(row(outlook, "A1").divisionTitle.share, 1);
    EXPECT_EQ(row(outlook, "A2").divisionTitle.share, 0);
    EXPECT_EQ(order(outlook).mid(0, 2), (QStringList{"A1", "A2"}));
}

TEST(SeasonOutlook, ATieDecidesAWildCard)
{
    OutlookSeason season = smallLeague();
    // A2 1-1-1 (.500) and A4 1-2 (.333) are the two teams that did not win a division.
    post(season, "A2", "A1", 10, 20);
    post(season, "A2", "A3", 14, 14);
    post(season, "A4", "A2", 3, 17);
    post(season, "A4", "A3", 0, 7);
    post(season, "A4", "A1", 9, 6);
    post(season, "A3", "A1", 0, 3);
    // This loss leaves A1 at 2-2, level with A2 at .500, so A1 holds the division through its win
    // over A2 and A2 has to come in as the wild card.
    post(season, "A1", "N1", 0, 30);
    const SeasonOutlook outlook = simulateOutlook(season, 200);
    expectSettled(outlook, "A2", false, true, false);
    expectSettled(outlook, "A4", false, false, false);
    // A tie counts as half a win: one win and one tie make 1.5.
    EXPECT_EQ(row(outlook, "A2").expectedWins, 1.5);
}

TEST(SeasonOutlook, ADivisionAlreadyDecidedIsShownSettledWhileTheRestIsOpen)
{
    OutlookSeason season = smallLeague();
    post(season, "A2", "A1", 0, 10);
    post(season, "A1", "A2", 3, 10);
    post(season, "N1", "A1", 0, 10);
    post(season, "N2", "A1", 0, 10);
    post(season, "N3", "A2", 10, 0);
    // A1 is finished at 3-1 (.750), while A2 at 1-2 can reach 2-2 (.500) at best, so their
    // division is decided. A2's wild card still hangs on its own game and on the two between A3
    // and A4.
    season.remaining = {{"A2", "N4"}, {"A3", "A4"}, {"A4", "A3"}, {"N1", "N2"}};
    const SeasonOutlook outlook = simulateOutlook(season, 2000);
    const TeamOutlook& a1 = row(outlook, "A1");
    const TeamOutlook& a2 = row(outlook, "A2");
    EXPECT_EQ(a1.divisionTitle.share, 1);
    EXPECT_TRUE(a1.divisionTitle.decided);
    EXPECT_TRUE(a1.playoffs.decided);
    EXPECT_EQ(a2.divisionTitle.share, 0);
    EXPECT_TRUE(a2.divisionTitle.decided);
    // Being out of the running for the division must not mark the playoff chance as settled.
    EXPECT_FALSE(a2.playoffs.decided);
    EXPECT_GT(a2.playoffs.share, 0);
    EXPECT_LT(a2.playoffs.share, 1);
    const TeamOutlook& a3 = row(outlook, "A3");
    EXPECT_FALSE(a3.divisionTitle.decided);
    // Each is at home once and neither has a posted game, so two games at even odds give 1 win.
    // The wins lie between 0 and 2, so the standard error over 2000 seasons is at most
    // 1/sqrt(2000), about 0.022, and 0.1 leaves ample room.
    EXPECT_NEAR(a3.expectedWins, 1, 0.1); // two games against A4, two even teams
}

// The AFC four play their round robin in a strict order (A4 beat every other, A3 the two
// below it ...), and so the NFC four, so that any level group is split by its games among
// itself; games across the conferences mix the records, and the four left are all across,
// so the three outcomes of each decide every placing and the simulation can be checked
// against the exact sum over the 3^4 outcomes.
OutlookSeason enumerableSeason()
{
    OutlookSeason season = smallLeague();
    // Carried ratings go into the forecasts together with the posted games, so they shift the odds
    // of the open games without touching the standings.
    season.carried = {{"A1", 3}, {"N1", 2}, {"A3", -1}};
    const QStringList afc = {"A4", "A3", "A2", "A1"};
    const QStringList nfc = {"N2", "N4", "N1", "N3"};
    for (const QStringList& conference : {afc, nfc}) {
        // Each team beats all those after it in the list, which makes six games a conference. The
        // better team is the away side and wins 20-17.
        for (qsizetype better = 0; better < conference.size(); ++better) {
            for (qsizetype worse = better + 1; worse < conference.size(); ++worse)
                post(season, conference[better], conference[worse], 20, 17);
        }
    }
    post(season, "N4", "A1", 10, 24);
    post(season, "N3", "A1", 13, 16);
    post(season, "A2", "N3", 20, 10);
    post(season, "A4", "N1", 7, 27);
    post(season, "A3", "N2", 0, 3);
    post(season, "A4", "N2", 13, 17);
    // The one extra game inside a conference. N4 has already beaten N1 in the round robin, so the
    // strict order holds.
    post(season, "N1", "N4", 3, 6);
    // Each of the eight teams appears once, so each has exactly one result still to come.
    season.remaining = {{"A1", "N1"}, {"N2", "A2"}, {"A3", "N4"}, {"N3", "A4"}};
    return season;
}

// The chance that a standard normal value falls below x; it is 0.5 at x = 0.
double normalBelow(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// Sums over the outcomes by team, each term weighted by the outcome's chance. The squared wins are
// kept so that the spread of the wins can be worked out from them.
struct Exact {
    std::map<QString, double> title, playoffs, bye, wins, winsSquared;
};

// Works out the exact chances: for each combination of results it posts the open games as played,
// lets simulateOutlook place the settled season, and adds the placings weighted by how likely that
// combination is.
Exact enumerate(const OutlookSeason& season)
{
    QStringList names;
    for (const OutlookTeam& team : season.teams)
        names << team.name;
    const forecast::Parameters parameters;
    // Rated once from the season as it stands, before any outcome is added, so the made-up results
    // below cannot shift their own odds.
    const forecast::SeasonRatings ratings(names, season.posted, season.carried);
    Exact exact;
    // Three results for each of four games, 3^4. The number must change if the fixture gets more
    // or fewer open games.
    const int outcomes = 81;
    for (int outcome = 0; outcome < outcomes; ++outcome) {
        OutlookSeason played = season;
        played.remaining.clear();
        double weight = 1;
        // The outcome is read as a base-3 number, one digit a game, lowest digit first: 5 is 2 +
        // 1*3, so the first game is an away win, the second a tie and the other two home wins.
        int code = outcome;
        for (const Pairing& game : season.remaining) {
            const double margin = ratings.forecast(game.away, game.home).margin;
            // The margin counts for the home team. Whole scores make anything between -0.5 and 0.5
            // a tie, below it an away win and above it a home win. With a margin of 0 and a spread
            // of, say, 10, that is about 0.48 for either side and 0.04 for a tie.
            const double awayWins = normalBelow((-0.5 - margin) / parameters.marginSpread);
            const double notHomeWin = normalBelow((0.5 - margin) / parameters.marginSpread);
            const int result = code % 3; // 0 home win, 1 tie, 2 away win
            code /= 3;
            // The three chances of a game add up to 1, so the weights of all 81 outcomes do too.
            weight *= result == 0 ? 1 - notHomeWin : result == 1 ? notHomeWin - awayWins : awayWins;
            played.posted.push_back({2, game.away, game.home, result == 2 ? 7 : 0, result == 0 ? 7 : 0});
        }
        // One run is enough, as nothing remains to be drawn and the shares are 0 or 1.
        for (const TeamOutlook& row : simulateOutlook(played, 1).teams) {
            exact.title[row.team] += weight * row.divisionTitle.share;
            exact.playoffs[row.team] += weight * row.playoffs.share;
            exact.bye[row.team] += weight * row.bye.share;
            exact.wins[row.team] += weight * row.expectedWins;
            exact.winsSquared[row.team] += weight * row.expectedWins * row.expectedWins;
        }
    }
    return exact;
}

TEST(SeasonOutlook, SimulatedChancesAgreeWithTheExactSumOverEveryOutcome)
{
    const OutlookSeason season = enumerableSeason();
    const Exact exact = enumerate(season);
    const SeasonOutlook outlook = simulateOutlook(season);
    ASSERT_EQ(outlook.remainingGames, 4);
    const double n = outlook.simulations;
    int open = 0;
    for (const TeamOutlook& row : outlook.teams) {
        SCOPED_TRACE(row.team.toStdString());
        for (const auto& [simulated, expected] : {std::pair{row.divisionTitle.share, exact.title.at(row.team)},
                                                  std::pair{row.playoffs.share, exact.playoffs.at(row.team)},
                                                  std::pair{row.bye.share, exact.bye.at(row.team)}}) {
            // Counts the chances that are really in doubt, out of 24. Without enough of them the
            // comparison would hold trivially, which the last check guards against.
            open += expected > 0.01 && expected < 0.99;
            // The standard error of a share over n seasons. For a chance of 0.5 and n = 20,000 it
            // is about 0.0035, so the tolerance is about 0.011. A chance of 0 has no error at all,
            // hence the floor of 1e-12. The draws follow from the season, so the result does not
            // vary from run to run.
            const double error = std::sqrt(expected * (1 - expected) / n);
            EXPECT_NEAR(simulated, expected, std::max(3 * error, 1e-12));
        }
        const double mean = exact.wins.at(row.team);
        // Variance as the mean square less the square of the mean. Rounding can take it just below
        // zero when the wins hardly vary, and the square root would then not be a number.
        const double spread = std::sqrt(std::max(exact.winsSquared.at(row.team) - mean * mean, 0.0));
        EXPECT_NEAR(row.expectedWins, mean, std::max(3 * spread / std::sqrt(n), 1e-12));
    }
    EXPECT_GE(open, 8) << "the fixture should leave many placings open";
}

TEST(SeasonOutlook, TheSameSeasonGivesTheSameFiguresAndAnotherSeasonOtherDraws)
{
    const OutlookSeason season = enumerableSeason();
    const SeasonOutlook first = simulateOutlook(season, 3000);
    const SeasonOutlook second = simulateOutlook(season, 3000);
    for (std::size_t t = 0; t < first.teams.size(); ++t) {
        EXPECT_EQ(first.teams[t].playoffs.share, second.teams[t].playoffs.share);
        EXPECT_EQ(first.teams[t].expectedWins, second.teams[t].expectedWins);
    }
    OutlookSeason changed = season;
    // One more point for the home team changes no result, yet the seed must differ: it depends on
    // the scores, not just on who won.
    changed.posted.back().homeScore += 1;
    EXPECT_NE(outlookSeed(season), outlookSeed(changed));
    OutlookSeason reordered = season;
    // The same ratings listed in another order must leave the seed as it is.
    reordered.carried = {{"A3", -1}, {"N1", 2}, {"A1", 3}};
    EXPECT_EQ(outlookSeed(season), outlookSeed(reordered));
}

TEST(SeasonOutlook, GamesNamingNoTeamOfTheLeagueAreLeftOut)
{
    OutlookSeason season = smallLeague();
    post(season, "A1", "Nobody", 10, 20);
    // Both names are known here, but a team cannot play itself, so this game is left out as well.
    post(season, "A1", "A1", 10, 20);
    season.remaining = {{"Nobody", "A2"}};
    const SeasonOutlook outlook = simulateOutlook(season, 10);
    EXPECT_EQ(outlook.postedGames, 0);
    EXPECT_EQ(outlook.remainingGames, 0);
    EXPECT_EQ(outlook.teams.size(), 8u);
}

TEST(PlayoffFormat, EachLayoutHasItsOwn)
{
    // Division winners, wild cards and byes of one conference: 1997 sends 3 + 3 = 6 teams and the
    // current layout 4 + 3 = 7. An unknown name gives no format instead of a default.
    EXPECT_EQ(playoffFormat("1997"), (PlayoffFormat{3, 3, 2}));
    EXPECT_EQ(playoffFormat("current"), (PlayoffFormat{4, 3, 1}));
    EXPECT_EQ(playoffFormat("2030"), std::nullopt);
}

} // namespace
} // namespace tv::outlook
