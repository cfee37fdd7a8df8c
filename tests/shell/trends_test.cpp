/*
 * Checks team rankings built from per-game averages. Small helpers make team rows and flatten
 * ranked results into name and rank pairs, so one comparison covers order and ranks together. A
 * parameterized test then checks the value behind each measure on a single row.
 */
#include "shell/reports/trends.h"

#include <ostream>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

data::TeamRow team(const char* name, std::int64_t games, std::int64_t passing, std::int64_t passingAgainst = 0)
{
    data::TeamRow row;
    row.name = QString::fromLatin1(name);
    row.gamesPlayed = games;
    row.passing = passing;
    row.passingAgainst = passingAgainst;
    return row;
}

std::vector<std::pair<QString, int>> namesAndRanks(const std::vector<RankedTeam>& ranked)
{
    std::vector<std::pair<QString, int>> result;
    for (const RankedTeam& r : ranked)
        result.emplace_back(r.team.name, r.rank);
    return result;
}

TEST(TrendRanking, MostFirstLevelTeamsShareARankAndTeamsWithoutGamesComeLastUnranked)
{
    // Passing per game is 400 / 2 = 200 and 600 / 3 = 200, so those two share rank 2; Worst, at
    // 50, gets rank 4 because the tie uses up 3. Tied teams and idle teams are expected in input
    // order.
    const std::vector<data::TeamRow> teams{
        team("Idle", 0, 0),    team("Two hundred", 2, 400), team("Best", 1, 250), team("Also two hundred", 3, 600),
        team("Worst", 2, 100), team("Idle too", 0, 0),
    };
    const auto ranked = rankTeams(teams, TrendMeasure::Passing);
    EXPECT_EQ(
        namesAndRanks(ranked),
        (std::vector<std::pair<QString, int>>{
            {"Best", 1}, {"Two hundred", 2}, {"Also two hundred", 2}, {"Worst", 4}, {"Idle", 0}, {"Idle too", 0}}));
    EXPECT_DOUBLE_EQ(*ranked[0].value, 250);
    // Index 4 is the first team without games: it has no average, so the value is empty rather
    // than 0.
    EXPECT_FALSE(ranked[4].value.has_value());
}

TEST(TrendRanking, TotalDefenseRanksFewestYardsAllowedFirst)
{
    // Both teams allowed 400 yards in total, so only the division by games separates them. The
    // better one is passed second, so keeping the input order would not pass.
    data::TeamRow stingy = team("Stingy", 2, 0, 300);
    stingy.defensiveRushingYards = 100; // 200 a game
    data::TeamRow leaky = team("Leaky", 1, 0, 250);
    leaky.defensiveRushingYards = 150; // 400 a game
    const auto ranked = rankTeams({leaky, stingy}, TrendMeasure::TotalDefense);
    EXPECT_EQ(namesAndRanks(ranked), (std::vector<std::pair<QString, int>>{{"Stingy", 1}, {"Leaky", 2}}));
}

struct MeasureCase {
    std::string name;
    TrendMeasure measure;
    double expected;
};

// gtest finds this through argument-dependent lookup and shows the name when a case fails.
void PrintTo(const MeasureCase& c, std::ostream* os)
{
    *os << c.name;
}

class TrendValueTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(TrendValueTest, IsYardsPerGameOfItsKind)
{
    // Over 2 games: passing 425 / 2 = 212.5, total offense (425 + 241) / 2 = 333, total defense
    // (380 + 97) / 2 = 238.5. The halves would be lost in an integer division.
    data::TeamRow row = team("Team", 2, 425, 380);
    row.offensiveRushingYards = 241;
    row.defensiveRushingYards = 97;
    EXPECT_DOUBLE_EQ(*trendValue(row, GetParam().measure), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Measures, TrendValueTest,
                         ::testing::Values(MeasureCase{"Passing", TrendMeasure::Passing, 212.5},
                                           MeasureCase{"Rushing", TrendMeasure::Rushing, 120.5},
                                           MeasureCase{"TotalOffense", TrendMeasure::TotalOffense, 333},
                                           MeasureCase{"TotalDefense", TrendMeasure::TotalDefense, 238.5}),
                         [](const auto& info) { return info.param.name; });
// clang-format on

} // namespace
} // namespace tv::shell
