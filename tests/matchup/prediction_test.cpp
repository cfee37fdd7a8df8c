#include "matchup/prediction.h"

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using data::TeamRow;

TeamRow workedAway()
{
    return {.pointsFor = 96,
            .pointsAgainst = 80,
            .offensiveRushingYards = 480,
            .defensiveRushingYards = 440,
            .passing = 880,
            .passingAgainst = 800,
            .gamesPlayed = 4};
}

TeamRow workedHome()
{
    return {.pointsFor = 100,
            .pointsAgainst = 70,
            .offensiveRushingYards = 500,
            .defensiveRushingYards = 400,
            .passing = 900,
            .passingAgainst = 760,
            .gamesPlayed = 4};
}

TEST(Prediction, WorkedExampleGives20And24)
{
    EXPECT_EQ(predictionInputs(workedAway()), (PredictionInputs{340, 7, 310, 6}));
    EXPECT_EQ(predictionInputs(workedHome()), (PredictionInputs{350, 7, 290, 6}));
    const auto [away, home] = predictedTexts(workedAway(), workedHome(), true);
    EXPECT_EQ(away, "20");
    EXPECT_EQ(home, "24");
}

struct ScoreCase {
    const char* name;
    PredictionInputs away;
    PredictionInputs home;
    PredictedScores expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class PredictedScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(PredictedScore, RoundsHalfToEvenAfterTheHomeBonus)
{
    EXPECT_EQ(predictScores(GetParam().away, GetParam().home), GetParam().expected);
}

// Away estimates: home allowed yards x away gained rate, away gained yards x home allowed rate.
// Home estimates: home gained yards x away allowed rate, away allowed yards x home gained rate.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PredictedScore,
    ::testing::Values(
        // 300/100 x 7 = 21 and 400/100 x 6 = 24: (21 + 24) / 2 + 2 = 24.5 -> 24.
        ScoreCase{"home_21_and_24_gives_24", {0, 0, 400, 7}, {300, 6, 0, 0}, {0, 24}},
        // 400/100 x 5 = 20 and 300/100 x 7 = 21: 20.5 -> 20.
        ScoreCase{"away_20_and_21_gives_20", {300, 5, 0, 0}, {0, 0, 400, 7}, {20, 2}},
        // 21 and 22: 21.5 -> 22.
        ScoreCase{"away_21_and_22_gives_22", {200, 7, 0, 0}, {0, 0, 300, 11}, {22, 2}},
        // Each estimate is rounded on its own first: 2.9 x 7 = 20.3 -> 20.
        ScoreCase{"estimates_round_before_averaging", {340, 7, 310, 6}, {350, 7, 290, 6}, {20, 24}},
        ScoreCase{"nothing_known_gives_0_and_2", {}, {}, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Prediction, PointsRatesRoundHalfToEven)
{
    // 26 points on 400 yards: 6.5 per 100 -> 6; 30 points: 7.5 -> 8.
    const TeamRow sixAndAHalf{
        .pointsFor = 26, .pointsAgainst = 30, .passing = 400, .passingAgainst = 400, .gamesPlayed = 1};
    EXPECT_EQ(predictionInputs(sixAndAHalf), (PredictionInputs{400, 6, 400, 8}));
}

TEST(Prediction, TeamsThatHaveNotPlayedArePredicted0And2)
{
    EXPECT_EQ(predictionInputs(TeamRow{}), PredictionInputs{});
    EXPECT_EQ(predictedTexts(TeamRow{}, TeamRow{}, true), std::pair(QString("0"), QString("2")));
    // Only the away team has played: nothing to cross its rates with.
    EXPECT_EQ(predictedTexts(workedAway(), TeamRow{}, true), std::pair(QString("0"), QString("2")));
}

TEST(Prediction, InconsistentTotalsCountAsNothingKnown)
{
    EXPECT_EQ(predictionInputs(TeamRow{.pointsFor = 20, .passing = 300}), PredictionInputs{});
    // Rushing losses that cancel the passing yards leave no yards to divide by.
    const TeamRow cancelled{.pointsFor = 7, .offensiveRushingYards = -50, .passing = 50, .gamesPlayed = 1};
    EXPECT_EQ(predictionInputs(cancelled), PredictionInputs{});
}

TEST(Prediction, TeamNotFoundShowsNoDataForBothScores)
{
    EXPECT_EQ(predictedTexts(std::nullopt, workedHome(), true), std::pair(QString("No Data"), QString("No Data")));
    EXPECT_EQ(predictedTexts(workedAway(), std::nullopt, true), std::pair(QString("No Data"), QString("No Data")));
}

TEST(RecordRows, ShowTheStoredCountersZerosIncluded)
{
    const TeamRow team{
        .spreadSeason = {2, 1, 0}, .spreadAllSeasons = {40, 35, 3}, .grass = {5, 0, 1}, .turf = {0, 4, 0}};
    const RecordTexts expected = {TripleText{"40", "35", "3"}, TripleText{"2", "1", "0"}, TripleText{"5", "0", "1"},
                                  TripleText{"0", "4", "0"}};
    EXPECT_EQ(recordTexts(team), expected);
    EXPECT_EQ(recordTexts(std::nullopt), RecordTexts{});
}

TEST(VersusRow, ShowsTheRecordAgainstTheOpponentsDivision)
{
    TeamRow team{.division = "AFC East"};
    team.vsDivision[1] = {3, 2, 1}; // AFC Central
    team.vsDivision[0] = {6, 0, 0}; // AFC East
    EXPECT_EQ(versusTexts(team, TeamRow{.division = "AFC Central"}), (TripleText{"3", "2", "1"}));
    // Two teams of one division: each half shows that division.
    EXPECT_EQ(versusTexts(team, TeamRow{.division = "AFC East"}), (TripleText{"6", "0", "0"}));
}

TEST(VersusRow, UnknownDivisionKeepsThePanelsAndMissingTeamBlanksThem)
{
    const TeamRow team{.division = "AFC East"};
    EXPECT_EQ(versusTexts(team, TeamRow{.division = "afc central"}), std::nullopt);
    EXPECT_EQ(versusTexts(team, std::nullopt), TripleText{});
    EXPECT_EQ(versusTexts(std::nullopt, team), TripleText{});
}

} // namespace
} // namespace tv::matchup
