/*
 * Runs the season reset once for each league layout and checks that the layout itself survives.
 * Each case logs one game and plants one division loss, resets, reopens the store and then
 * compares what was cleared with what was carried over.
 */
#include "common/league_layout.h"
#include "maintenance/new_season_reset.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tv::maintenance {
namespace {

struct LayoutCase {
    const char* name;
    common::League league;
    const char* division; // one the home team's row keeps a record against
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueResetTest : public test::DataFolderTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    LeagueResetTest() : DataFolderTest(GetParam().league) {}
};

TEST_P(LeagueResetTest, KeepsTheLayoutItsAllSeasonsRecordsAndCarriesEveryTeamsRating)
{
    logGame({1, "Dallas Cowboys", 24, "New York Giants", 10});
    data::TeamRow giants = *store().team("New York Giants");
    // This changes only the local row; saveTeam below is what puts the loss into the store.
    giants.versus(GetParam().division)->losses = 1;
    store().saveTeam(giants);

    resetSeason(store(), bookmark(), [](ResetStep) {});
    // Reopening makes the checks below read what reached the files.
    reopenStore();

    EXPECT_EQ(store().layout().league, GetParam().league);
    const int teams = store().layout().teamCount();
    EXPECT_EQ(store().teamNames().size(), teams);
    EXPECT_EQ(store().week(1)->games, store().layout().gamesPerWeek);
    giants = *store().team("New York Giants");
    EXPECT_EQ(giants.season, data::WinLossTie{});
    EXPECT_EQ(giants.versus(GetParam().division)->losses, 1);
    const auto carried = store().carriedRatings();
    ASSERT_EQ(carried.size(), static_cast<std::size_t>(teams));
    // Dallas won 24 to 10, so its rating must be above 0 and New York's below.
    for (const data::CarriedRating& rating : carried) {
        if (rating.team == "Dallas Cowboys") {
            EXPECT_GT(rating.rating, 0);
        }
        if (rating.team == "New York Giants") {
            EXPECT_LT(rating.rating, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LeagueResetTest,
                         ::testing::Values(LayoutCase{"Y1997", common::League::Y1997, "NFC East"},
                                           LayoutCase{"Current", common::League::Current, "NFC South"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::maintenance
