/*
 * Checks the figures behind the graph tab. `graphValue` divides one team's season totals for a
 * chosen measure and returns nothing when the divisor is missing; `graphValues` does this for both
 * teams and returns nothing unless both have a value. The parameterised cases cover the measures
 * one team at a time, and the last test covers the pairing.
 */
#include "matchup/graph_measures.h"

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using data::TeamRow;

struct MeasureCase {
    const char* name;
    TeamRow team;
    GraphMeasure measure;
    // Holds nothing when the measure cannot be worked out for this team.
    std::optional<double> expected;
};

// Lets GoogleTest name the case in a failure rather than dump the bytes of the whole team row.
void PrintTo(const MeasureCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraphMeasureValue : public ::testing::TestWithParam<MeasureCase> {};

// Scoring measures are points per hundred yards: for kPlayed, Gained is 60 / (700 + 300) * 100 = 6
// and Against is 45 / (500 + 250) * 100 = 6. Yards per play is 1000 yards over 80 rushes plus 100
// attempts. It ignores the number of games, so 20 yards on 4 rushes give 5 without one, but passes
// without a rush give nothing.
TEST_P(GraphMeasureValue, IsTheUnroundedQuotientOrNothing)
{
    const MeasureCase& c = GetParam();
    const auto value = graphValue(c.team, c.measure);
    // Stops the test when only one side has a value, so that neither optional is dereferenced
    // while empty below.
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        // Allows only a few units in the last place, so 40.0 / 3 passes but a value rounded to
        // 13.33 would fail.
        EXPECT_DOUBLE_EQ(*value, *c.expected);
    }
}

// 60 points, 700 passing yards, 300 rushing yards on 80 rushes, 100 attempts, 2 games.
const TeamRow kPlayed{.pointsFor = 60,
                      .pointsAgainst = 45,
                      .offensiveRushes = 80,
                      .offensiveRushingYards = 300,
                      .defensiveRushingYards = 250,
                      .passing = 700,
                      .passingAgainst = 500,
                      .attempts = 100,
                      .gamesPlayed = 2};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphMeasureValue,
    ::testing::Values(
        MeasureCase{
            "points_per_game_48_in_2", {.pointsFor = 48, .gamesPlayed = 2}, GraphMeasure::PointsPerGame, 24},
        MeasureCase{"points_per_game_40_in_3",
                    {.pointsFor = 40, .gamesPlayed = 3},
                    GraphMeasure::PointsPerGame,
                    40.0 / 3},
        MeasureCase{"points_against_per_game", kPlayed, GraphMeasure::PointsAgainstPerGame, 22.5},
        MeasureCase{"yards_per_play", kPlayed, GraphMeasure::YardsPerPlay, 1000.0 / 180},
        MeasureCase{"gained", kPlayed, GraphMeasure::Gained, 6},
        MeasureCase{"passing", kPlayed, GraphMeasure::Passing, 60.0 / 7},
        MeasureCase{"rushed", kPlayed, GraphMeasure::Rushed, 20},
        MeasureCase{"against", kPlayed, GraphMeasure::Against, 6},
        MeasureCase{"rushed_against", kPlayed, GraphMeasure::RushedAgainst, 18},
        MeasureCase{"passing_against", kPlayed, GraphMeasure::PassingAgainst, 9},
        MeasureCase{"not_played", {}, GraphMeasure::PointsPerGame, std::nullopt},
        MeasureCase{"yards_per_play_passes_but_no_rushes",
                    {.pointsFor = 10, .passing = 200, .attempts = 30, .gamesPlayed = 1},
                    GraphMeasure::YardsPerPlay,
                    std::nullopt},
        MeasureCase{"played_without_passing_yards",
                    {.pointsFor = 10, .offensiveRushingYards = 90, .gamesPlayed = 1},
                    GraphMeasure::Passing,
                    std::nullopt},
        MeasureCase{"rushes_without_a_game",
                    {.offensiveRushes = 4, .offensiveRushingYards = 20},
                    GraphMeasure::YardsPerPlay,
                    5}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(GraphValues, NeedBothTeamsMeasurable)
{
    // 60 points in 2 games against 40 in 3: the two teams need not have played equally often.
    const auto both = graphValues(kPlayed, TeamRow{.pointsFor = 40, .gamesPlayed = 3}, GraphMeasure::PointsPerGame);
    ASSERT_TRUE(both);
    EXPECT_DOUBLE_EQ(both->away, 30);
    EXPECT_DOUBLE_EQ(both->home, 40.0 / 3);
    // A team without games spoils the pair on either side, and so does a home team that is absent
    // altogether.
    EXPECT_FALSE(graphValues(TeamRow{}, kPlayed, GraphMeasure::PointsPerGame));
    EXPECT_FALSE(graphValues(kPlayed, TeamRow{}, GraphMeasure::PointsPerGame));
    EXPECT_FALSE(graphValues(kPlayed, std::nullopt, GraphMeasure::PointsPerGame));
}

} // namespace
} // namespace tv::matchup
