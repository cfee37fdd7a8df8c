/*
 * Checks that storedOutlook takes its teams, divisions, games and playoff format from the league
 * layout of the store, once for each layout. The test saves a single week of pairings without
 * scores, so the whole season is still open, and then compares totals that hold whatever the draws
 * are.
 */
#include "common/league_layout.h"
#include "data/season_store.h"
#include "outlook/stored_outlook.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::outlook {
namespace {

struct LayoutCase {
    const char* name;
    common::League league;
    PlayoffFormat format;
};

class StoredOutlookLayouts : public ::testing::TestWithParam<LayoutCase> {};

// A fresh season of the layout with one week in which every team plays, the last game in the
// layout's last slot: the outlook reads the layout's teams, divisions, games and format.
TEST_P(StoredOutlookLayouts, FollowTheSeasonsLeague)
{
    QTemporaryDir folder;
    data::SeasonStore store(folder.path(), GetParam().league);
    const common::LeagueLayout& layout = store.layout();
    std::vector<data::WeekSlot> slots;
    // Slots count from 1 and teams from 0, so slot 1 takes the first team. The remainder starts
    // again at the first team if there are more slots than teams.
    for (int ordinal = 1; ordinal <= layout.slotsPerWeek(); ++ordinal)
        slots.push_back({ordinal, layout.teams[static_cast<std::size_t>(ordinal - 1) % layout.teams.size()].name});
    store.saveWeekSlots(1, slots);

    const StoredOutlook stored = storedOutlook(store, 4000);
    const SeasonOutlook& outlook = stored.outlook;
    ASSERT_EQ(outlook.teams.size(), layout.teams.size());
    EXPECT_EQ(outlook.remainingGames, layout.gamesPerWeek);
    std::vector<QString> divisions;
    double titles = 0, places = 0, byes = 0;
    for (const TeamOutlook& team : outlook.teams) {
        // Notes a division when it differs from the row before. A division whose teams were not
        // next to each other would be listed twice and fail the comparison.
        if (divisions.empty() || divisions.back() != team.division)
            divisions.push_back(team.division);
        titles += team.divisionTitle.share;
        places += team.playoffs.share;
        byes += team.bye.share;
    }
    EXPECT_EQ(divisions, layout.divisions);
    const PlayoffFormat& format = GetParam().format;
    // Each simulated season hands out a fixed number of places, so the shares add up to it: 12
    // playoff places and 4 byes for the 1997 format, 14 and 2 for the current one. The tolerance
    // covers rounding in the sums.
    EXPECT_NEAR(titles, layout.divisionCount(), 1e-9);
    EXPECT_NEAR(places, 2 * (format.divisionWinners + format.wildCards), 1e-9);
    EXPECT_NEAR(byes, 2 * format.byes, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Leagues, StoredOutlookLayouts,
                         ::testing::Values(LayoutCase{"y1997", common::League::Y1997, {3, 3, 2}},
                                           LayoutCase{"current", common::League::Current, {4, 3, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::outlook
