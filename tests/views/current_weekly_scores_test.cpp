/*
 * Checks that the weekly scores screen lists all sixteen games of a full week, fits them in its
 * height and shows no message.
 */
#include "common/league_layout.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"
#include "views/weekly_scores_screen.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace tv::views {
namespace {

class CurrentWeeklyScoresTest : public test::DataFolderTest {
protected:
    CurrentWeeklyScoresTest() : DataFolderTest(common::League::Current) {}
    test::RecordingMessenger messenger;
};

TEST_F(CurrentWeeklyScoresTest, AWeekOfSixteenGamesShowsEveryOne)
{
    const QStringList teams = store().teamNames();
    // Game i pairs names 2i and 2i + 1, so the sixteen games take the first 32 names once each.
    // Scores of 7 + i and i tell the games apart.
    for (int i = 0; i < 16; ++i)
        store().appendScore({1, teams[2 * i], 7 + i, teams[2 * i + 1], i});
    WeeklyScoresScreen screen(store(), messenger);
    test::showActive(&screen);
    auto* grid = test::find<QTableWidget>(&screen, "MSFlexGrid1");
    ASSERT_EQ(grid->rowCount(), 17);
    // The last game, i = 15, lands in row 16, with 7 + 15 = 22 points for the first team and 15
    // for the second.
    EXPECT_EQ(grid->item(16, 0)->text(), "Tennessee Titans");
    EXPECT_EQ(grid->item(16, 1)->text(), "22");
    EXPECT_EQ(grid->item(16, 3)->text(), "Washington Commanders");
    EXPECT_EQ(grid->item(16, 4)->text(), "15");
    EXPECT_LE(grid->geometry().bottom(), screen.height());
    EXPECT_TRUE(messenger.messages().empty());
}

} // namespace
} // namespace tv::views
