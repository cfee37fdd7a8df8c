/*
 * Checks the texts statisticsTexts returns for a team, one array element per statistic. Each table
 * case fills the few counters its statistic needs, picks the element through Row and compares the
 * exact text. A final test covers a default row and an absent one.
 */
#include "matchup/statistics_figures.h"

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using data::TeamRow;

// The enumerators are used as indexes into the result, so their order must match the order of the
// rows in StatisticsTexts. The enum is unscoped so that it converts to an index without a cast.
enum Row {
    FirstDowns,
    DefensiveRushing,
    OffensiveRushing,
    PassingYards,
    CompletionPercentage,
    Interceptions,
    Sacks,
    Punts,
    Fumbles,
    YardsPenalized,
};

// One table row; counters not named in a case keep their defaults. Number formats differ by
// statistic. Rushing is yards per rush with up to two decimals and no leading zero: 137 / 30 gives
// "4.57", 15 / 20 gives ".75" and 0 / 3 gives just ".". Completions are a percentage with up to
// one decimal: 49 / 80 = 61.25 gives "61.3". First downs per game keep 15 significant digits.
struct StatisticsCase {
    const char* name;
    TeamRow team;
    Row row;
    const char* expected;
};

// Must share a namespace with StatisticsCase for GoogleTest to find it and print the case name.
void PrintTo(const StatisticsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds no state of its own; it ties the test body to the table, which must name the same suite.
class StatisticsFigure : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsFigure, ShowsTheExactText)
{
    const StatisticsCase& c = GetParam();
    // Converting to std::string makes the comparison with expected one of contents, not of
    // pointers.
    EXPECT_EQ(statisticsTexts(c.team)[c.row].toStdString(), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticsFigure,
    ::testing::Values(
        StatisticsCase{
            "first_downs_61_in_3", {.firstDowns = 61, .gamesPlayed = 3}, FirstDowns, "20.3333333333333"},
        StatisticsCase{"first_downs_none", {.gamesPlayed = 3}, FirstDowns, "No Data"},
        StatisticsCase{
            "rushing_3_for_0_yards", {.offensiveRushes = 3, .gamesPlayed = 1}, OffensiveRushing, "."},
        StatisticsCase{"rushing_0_for_0_yards", {.gamesPlayed = 1}, OffensiveRushing, "No Data"},
        StatisticsCase{"rushing_137_on_30",
                       {.offensiveRushes = 30, .offensiveRushingYards = 137},
                       OffensiveRushing,
                       "4.57"},
        StatisticsCase{
            "rushing_yards_without_rushes", {.offensiveRushingYards = 12}, OffensiveRushing, "No Data"},
        StatisticsCase{
            "rushing_loss", {.offensiveRushes = 2, .offensiveRushingYards = -4}, OffensiveRushing, "-2."},
        StatisticsCase{"defensive_rushing_90_on_20",
                       {.defensiveRushes = 20, .defensiveRushingYards = 90},
                       DefensiveRushing,
                       "4.5"},
        StatisticsCase{"defensive_rushing_15_on_20",
                       {.defensiveRushes = 20, .defensiveRushingYards = 15},
                       DefensiveRushing,
                       ".75"},
        StatisticsCase{"passing_212_in_1", {.passing = 212, .gamesPlayed = 1}, PassingYards, "212"},
        StatisticsCase{"passing_425_in_2", {.passing = 425, .gamesPlayed = 2}, PassingYards, "213"},
        StatisticsCase{"passing_without_games", {.passing = 425}, PassingYards, "No Data"},
        StatisticsCase{
            "completions_20_of_30", {.completions = 20, .attempts = 30}, CompletionPercentage, "66.7"},
        StatisticsCase{
            "completions_25_of_40", {.completions = 25, .attempts = 40}, CompletionPercentage, "62.5"},
        StatisticsCase{
            "completions_49_of_80", {.completions = 49, .attempts = 80}, CompletionPercentage, "61.3"},
        StatisticsCase{
            "completions_30_of_30", {.completions = 30, .attempts = 30}, CompletionPercentage, "100"},
        StatisticsCase{"completions_0_of_12", {.attempts = 12}, CompletionPercentage, "0"},
        StatisticsCase{"completions_no_attempts", {.gamesPlayed = 2}, CompletionPercentage, "No Data"},
        StatisticsCase{"interceptions_1_in_2", {.interceptions = 1, .gamesPlayed = 2}, Interceptions, "0.5"},
        StatisticsCase{"sacks_7_in_3", {.sacks = 7, .gamesPlayed = 3}, Sacks, "2.33333333333333"},
        StatisticsCase{"punts_6_in_3", {.punts = 6, .gamesPlayed = 3}, Punts, "2"},
        StatisticsCase{"no_fumbles", {.gamesPlayed = 3}, Fumbles, "No Data"},
        StatisticsCase{
            "penalty_yards_14_in_3", {.yardsPenalized = 14, .gamesPlayed = 3}, YardsPenalized, "5"},
        StatisticsCase{"penalty_yard_1_in_3", {.yardsPenalized = 1, .gamesPlayed = 3}, YardsPenalized, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(StatisticsTexts, UnplayedOrUnknownTeamShowsNoDataInAllTenRows)
{
    // Every element is set to the same text, so one comparison covers the whole array.
    StatisticsTexts noData;
    noData.fill("No Data");
    EXPECT_EQ(statisticsTexts(TeamRow{}), noData);
    // An absent team gives the same result as a row with nothing played.
    EXPECT_EQ(statisticsTexts(std::nullopt), noData);
}

} // namespace
} // namespace tv::matchup
