/*
 * Checks the standings screen in the eight-division league: each grid lists the teams of its own
 * division, a team's saved record takes it to the top, and a button switches the visible panels
 * from one conference's four to the other's.
 */
#include "common/league_layout.h"
#include "common/placement.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"
#include "views/standings_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace tv::views {
namespace {

using test::find;

class CurrentStandingsTest : public test::DataFolderTest {
protected:
    CurrentStandingsTest() : DataFolderTest(common::League::Current) {}
    test::RecordingMessenger messenger;
};

TEST_F(CurrentStandingsTest, EightDivisionsOfFourStackedFourToAConference)
{
    // The percentage is set by hand to agree with three wins and no losses; the team should then
    // lead its division in grid 7.
    data::TeamRow texans = *store().team("Houston Texans");
    texans.season = {3, 0, 0};
    texans.perc = 1;
    store().saveTeam(texans);

    StandingsScreen screen(store(), messenger);
    test::showActive(&screen);
    EXPECT_EQ(screen.height(), ui::twipsSize(7800, 5748 + 1728).height());
    EXPECT_EQ(screen.findChild<QTableWidget*>("MSFlexGrid9"), nullptr);

    // The order is that of the grid numbers: index 6, AFC South, belongs to MSFlexGrid7.
    const char* const divisions[] = {"NFC East", "NFC North", "NFC South", "NFC West",
                                     "AFC East", "AFC North", "AFC South", "AFC West"};
    const common::LeagueLayout& layout = store().layout();
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(divisions[number - 1]);
        auto* grid = find<QTableWidget>(&screen, QStringLiteral("MSFlexGrid%1").arg(number));
        auto* panel = find<QLabel>(&screen, QStringLiteral("Grid%1").arg(number));
        EXPECT_EQ(grid->parentWidget(), panel);
        // The teams sit in rows 1 to 4 below row 0, hence five rows. A wrong count ends the test
        // here, before the loop reads items that may not exist.
        ASSERT_EQ(grid->rowCount(), 5);
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(layout.team(grid->item(row, 0)->text())->division, divisions[number - 1]);
        // Panels 5 to 8 exist from the start but stay hidden until the button is clicked, so they
        // can be checked in the same loop.
        EXPECT_EQ(panel->isVisible(), number <= 4);
        // Each conference's panels share their places, top to bottom, inside the window.
        if (number > 1 && number != 5) {
            // Numbers 1 and 5 are left out because each begins a conference's stack and has no
            // panel above it.
            EXPECT_GT(panel->y(), find<QLabel>(&screen, QStringLiteral("Grid%1").arg(number - 1))->y());
        }
        EXPECT_LE(panel->geometry().bottom(), screen.height());
    }
    EXPECT_EQ(find<QTableWidget>(&screen, "MSFlexGrid7")->item(1, 0)->text(), "Houston Texans");

    QTest::mouseClick(find<QPushButton>(&screen, "SSCommand2"), Qt::LeftButton);
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(find<QLabel>(&screen, QStringLiteral("Grid%1").arg(number))->isVisible(), number > 4) << number;
}

} // namespace
} // namespace tv::views
