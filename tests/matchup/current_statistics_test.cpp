/*
 * Pins the text that `currentStatistics` makes of a team's season totals. Each parameterised case
 * starts from a row with three games, lets its function set the totals it needs, and compares the
 * text of one row picked by index. The cases cover ordinary quotients, rounding, zero results and
 * zero divisors, which the rows write in different ways. A separate test fixes the captions, and
 * with them the row order that the indices rely on.
 */
#include "matchup/current_statistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tv::matchup {
namespace {

struct FigureCase {
    std::string name;
    // Receives a row that already has three games played, so a case sets gamesPlayed only when it
    // needs another divisor.
    std::function<void(data::TeamRow&)> totals;
    int row; // 0 is "First Downs/Game"
    QString expected;
};

class CurrentStatisticsTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(CurrentStatisticsTest, ShowsTheFigureInItsPattern)
{
    // The default of three games has to be set before the case's function runs, or it would
    // overwrite the 0, 1 or 2 games that some cases choose.
    data::TeamRow team;
    team.gamesPlayed = 3;
    GetParam().totals(team);
    EXPECT_EQ(currentStatistics(team)[static_cast<std::size_t>(GetParam().row)].text, GetParam().expected);
}

using T = data::TeamRow;
// A zero result looks different by row: 3 rushes for no yards give ".", 1 penalty yard in 3 games
// rounds to an empty text, and 12 attempts without a completion give "0". A zero divisor gives "No
// Data", and so do zero fumbles in 3 games.
INSTANTIATE_TEST_SUITE_P(
    Figures, CurrentStatisticsTest,
    ::testing::Values(
        FigureCase{"FirstDownsInGeneralForm", [](T& t) { t.firstDowns = 61; }, 0, "20.3333333333333"},
        FigureCase{"SacksInGeneralForm", [](T& t) { t.sacks = 7; }, 6, "2.33333333333333"},
        FigureCase{"HalfAnInterceptionHasALeadingZero",
                   [](T& t) {
                       t.interceptions = 1;
                       t.gamesPlayed = 2;
                   },
                   5, "0.5"},
        FigureCase{"WholePuntsHaveNoPoint", [](T& t) { t.punts = 6; }, 7, "2"},
        FigureCase{"NoFumblesIsNoData", [](T& t) { t.punts = 6; }, 8, "No Data"},
        FigureCase{"RushingAverageTwoDecimals",
                   [](T& t) {
                       // 137 / 30 is 4.566..., cut to two decimals by rounding.
                       t.offensiveRushes = 30;
                       t.offensiveRushingYards = 137;
                   },
                   2, "4.57"},
        FigureCase{"RushesForNoYardsGiveALonePoint", [](T& t) { t.offensiveRushes = 3; }, 2, "."},
        FigureCase{"NoRushesForNoYardsIsNoData", [](T&) {}, 2, "No Data"},
        FigureCase{"DefensiveAverageUsesOpponentsRushes",
                   [](T& t) {
                       // 18 / 4 is 4.5, with no trailing zero. The single offensive rush would
                       // turn the figure into 18 if it were taken as the divisor.
                       t.defensiveRushes = 4;
                       t.defensiveRushingYards = 18;
                       t.offensiveRushes = 1;
                   },
                   1, "4.5"},
        FigureCase{"YardsWithoutRushesIsNoDataNotInfinite", [](T& t) { t.offensiveRushingYards = 10; }, 2,
                   "No Data"},
        FigureCase{"PassingYardsWhole",
                   [](T& t) {
                       t.passing = 212;
                       t.gamesPlayed = 1;
                   },
                   3, "212"},
        FigureCase{"PassingYardsHalfRoundsAway",
                   [](T& t) {
                       // 425 / 2 is 212.5, a tie that goes up to 213; rounding ties to even would
                       // give 212.
                       t.passing = 425;
                       t.gamesPlayed = 2;
                   },
                   3, "213"},
        FigureCase{"PenaltyYardsWhole", [](T& t) { t.yardsPenalized = 14; }, 9, "5"},
        FigureCase{"PenaltyYardsBelowHalfAreEmpty", [](T& t) { t.yardsPenalized = 1; }, 9, ""},
        FigureCase{"TotalWithoutGamesIsNoData",
                   [](T& t) {
                       t.passing = 100;
                       t.gamesPlayed = 0;
                   },
                   3, "No Data"},
        FigureCase{"CompletionsTwentyOfThirty",
                   [](T& t) {
                       t.completions = 20;
                       t.attempts = 30;
                   },
                   4, "66.7"},
        FigureCase{"CompletionsRoundedBeforeTimesHundred",
                   [](T& t) {
                       // 49 / 80 is 0.6125, which becomes 0.613 at three decimals and then 61.3.
                       t.completions = 49;
                       t.attempts = 80;
                   },
                   4, "61.3"},
        FigureCase{"CompletionsAll",
                   [](T& t) {
                       t.completions = 30;
                       t.attempts = 30;
                   },
                   4, "100"},
        FigureCase{"AttemptsWithoutCompletionsGiveZero", [](T& t) { t.attempts = 12; }, 4, "0"},
        FigureCase{"NoAttemptsIsNoData", [](T& t) { t.completions = 0; }, 4, "No Data"}),
    [](const auto& info) { return info.param.name; });

TEST(CurrentStatisticsRows, ATeamWithoutGamesShowsNoDataInEveryRowInScreenOrder)
{
    // A default row has no games, rushes or attempts, so each figure lacks its divisor.
    const auto rows = currentStatistics(data::TeamRow{});
    const char* captions[] = {"First Downs/Game",   "Defensive Rushing Average", "Offensive Rushing Average",
                              "Passing Yards/Game", "Completion Percentage",     "Interceptions/Game",
                              "Sacks/Game",         "Punts/Game",                "Fumbles/Game",
                              "Yards Penalized/Game"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].caption, captions[i]);
        EXPECT_EQ(rows[i].text, kNoData) << rows[i].caption.toStdString();
    }
}

} // namespace
} // namespace tv::matchup
