/*
 * Checks the texts that overviewTexts builds from an optional team row and an optional history
 * row. Single figures go through a table of cases and one parameterized test, which reads one
 * member of the result per case. The plain tests after it cover the season and series triples, and
 * what is shown when a row holds only defaults or is absent.
 */
#include "matchup/overview_figures.h"

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using data::TeamRow;

// One table row. The designated initializers set only the counters a case depends on and leave the
// rest at their defaults. Points are expected as whole numbers per game played, halves going up:
// 61 / 3 gives "20", 62 / 3 gives "21" and 50 / 4 = 12.5 gives "13". Home and away points are also
// divided by all games played.
struct OverviewCase {
    const char* name;
    TeamRow team;
    // A pointer to member lets one table address different figures. It accepts only QString
    // members, so the season and series triples need tests of their own.
    QString OverviewTexts::*figure;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OverviewCase. Failures then show the case name.
void PrintTo(const OverviewCase& c, std::ostream* os)
{
    *os << c.name;
}

class OverviewFigure : public ::testing::TestWithParam<OverviewCase> {};

TEST_P(OverviewFigure, ShowsTheExactText)
{
    const OverviewCase& c = GetParam();
    // The parentheses are required because .* binds more loosely than the call to toStdString.
    EXPECT_EQ((overviewTexts(c.team, data::HistoryRow{}).*c.figure).toStdString(), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewFigure,
    ::testing::Values(
        OverviewCase{"home_record_3_1_0", {.home = {3, 1, 0}}, &OverviewTexts::homeRecord, ".750"},
        OverviewCase{"home_record_0_2_0", {.home = {0, 2, 0}}, &OverviewTexts::homeRecord, ".000"},
        OverviewCase{"home_record_unbeaten", {.home = {2, 0, 0}}, &OverviewTexts::homeRecord, "1.000"},
        OverviewCase{"home_record_no_home_games", {.away = {2, 0, 0}}, &OverviewTexts::homeRecord, "No Data"},
        OverviewCase{"away_record_2_of_3", {.away = {2, 0, 1}}, &OverviewTexts::awayRecord, ".667"},
        OverviewCase{"away_record_no_away_games", {.home = {1, 0, 0}}, &OverviewTexts::awayRecord, "No Data"},
        OverviewCase{
            "points_61_in_3", {.pointsFor = 61, .gamesPlayed = 3}, &OverviewTexts::pointsScored, "20"},
        OverviewCase{
            "points_62_in_3", {.pointsFor = 62, .gamesPlayed = 3}, &OverviewTexts::pointsScored, "21"},
        OverviewCase{"played_but_no_points", {.gamesPlayed = 3}, &OverviewTexts::pointsScored, "No Data"},
        OverviewCase{"points_without_games", {.pointsFor = 20}, &OverviewTexts::pointsScored, "No Data"},
        OverviewCase{"points_against_7_in_2",
                     {.pointsAgainst = 7, .gamesPlayed = 2},
                     &OverviewTexts::pointsAgainst,
                     "4"},
        OverviewCase{"home_points_over_all_games",
                     {.gamesPlayed = 4, .scoredHome = 50},
                     &OverviewTexts::scoredHome,
                     "13"},
        OverviewCase{"away_points_over_all_games",
                     {.gamesPlayed = 4, .scoredAway = 41},
                     &OverviewTexts::scoredAway,
                     "10"},
        OverviewCase{
            "no_away_points", {.gamesPlayed = 4, .scoredHome = 50}, &OverviewTexts::scoredAway, "No Data"},
        OverviewCase{
            "margin_minus_7_thirds", {.mov = -7.0 / 3.0}, &OverviewTexts::margin, "-2.33333333333333"},
        OverviewCase{"margin_3_5", {.mov = 3.5}, &OverviewTexts::margin, "3.5"},
        OverviewCase{"margin_zero", {}, &OverviewTexts::margin, "0"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(OverviewTexts, ShowsRecordsAndSeriesAsStored)
{
    const OverviewTexts texts = overviewTexts(TeamRow{.season = {3, 1, 0}}, data::HistoryRow{7, 12, 1});
    EXPECT_EQ(texts.season, (TripleText{"3", "1", "0"}));
    EXPECT_EQ(texts.series, (TripleText{"7", "12", "1"}));
}

TEST(OverviewTexts, UnplayedTeamShowsNoDataInEveryComputedRow)
{
    // Both rows exist here with default counters, so the triples show zeros, and the margin, taken
    // from the stored mov, shows "0".
    const OverviewTexts texts = overviewTexts(TeamRow{}, data::HistoryRow{});
    EXPECT_EQ(texts.season, (TripleText{"0", "0", "0"}));
    EXPECT_EQ(texts.series, (TripleText{"0", "0", "0"}));
    EXPECT_EQ(texts.margin, "0");
    for (const QString* figure : {&texts.homeRecord, &texts.awayRecord, &texts.pointsScored, &texts.pointsAgainst,
                                  &texts.scoredHome, &texts.scoredAway})
        EXPECT_EQ(*figure, "No Data");
}

TEST(OverviewTexts, TeamNotFoundShowsNoDataAndBlankCounters)
{
    // Without a row even the margin becomes "No Data", and the triples equal a default TripleText
    // instead of zeros.
    const OverviewTexts texts = overviewTexts(std::nullopt, std::nullopt);
    EXPECT_EQ(texts.season, TripleText{});
    EXPECT_EQ(texts.series, TripleText{});
    for (const QString* figure : {&texts.homeRecord, &texts.awayRecord, &texts.margin, &texts.pointsScored,
                                  &texts.pointsAgainst, &texts.scoredHome, &texts.scoredAway})
        EXPECT_EQ(*figure, "No Data");
}

TEST(OverviewTexts, MissingHistoryRowLeavesTheSeriesBlank)
{
    // The team is present, so only the absent history row can blank the series.
    EXPECT_EQ(overviewTexts(TeamRow{.season = {1, 0, 0}}, std::nullopt).series, TripleText{});
}

} // namespace
} // namespace tv::matchup
