/*
 * Checks that the main window shows the league its season follows, once for each of the two
 * layouts, and that it switches when a restore brings in a season of the other one. The
 * parameter's league goes to the MainWindowTest fixture, so the window starts on it. The restore
 * test builds the other season in a folder of its own, backs it up, restores it over the open
 * store and then waits for the window to catch up.
 */
#include "exchange/data_actions.h"
#include "exchange/season_backup.h"
#include "support/main_window_fixture.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

struct LeagueCase {
    const char* name;
    common::League league;
    // This and the next field are whole texts, compared for equality.
    const char* status;
    const char* about;
};

void PrintTo(const LeagueCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueShown : public test::MainWindowTest, public ::testing::WithParamInterface<LeagueCase> {
protected:
    // GetParam is static and its value is set before the fixture is built, so it can be used here
    // although the base that provides it is not yet constructed.
    LeagueShown() : MainWindowTest(GetParam().league) {}
};

TEST_P(LeagueShown, InTheStatusBarAndTheAboutBox)
{
    auto* status = test::find<QLabel>(&window, "StatusLeague");
    EXPECT_EQ(status->text(), GetParam().status);
    EXPECT_TRUE(status->toolTip().startsWith("This season follows the ")) << status->toolTip().toStdString();
    action("About")->trigger();
    QWidget* about = nullptr;
    // Triggering the action returns no pointer, so the box is searched for by its object name.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frmAbout")
            about = top;
    }
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(test::find<QLabel>(about, "lblLeague")->text(), GetParam().about);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LeagueShown,
                         ::testing::Values(LeagueCase{"Y1997", common::League::Y1997, "League: 1997",
                                                      "This season follows the 1997 league: 30 teams in 6 divisions."},
                                           LeagueCase{
                                               "Current", common::League::Current, "League: current",
                                               "This season follows the current league: 32 teams in 8 divisions."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A restore of a backup of the other league: the window follows the season it brings, closing
// the screens laid out for the former league, so the next opening lays them out anew.
TEST_P(LeagueShown, FollowsARestoreOfTheOtherLeague)
{
    // The opposite of the current parameter, so the two runs cover both directions.
    const common::League other =
        GetParam().league == common::League::Y1997 ? common::League::Current : common::League::Y1997;
    QTemporaryDir otherFolder;
    QTemporaryDir backups;
    QString backup;
    {
        data::SeasonStore season(otherFolder.path(), other);
        data::BookmarkFile(QDir(otherFolder.path()).filePath(QLatin1String(data::BookmarkFile::kFileName)))
            .write({1, 1});
        backup = exchange::backUpSeason(season, backups.path()).folder;
    }
    action("Records")->trigger();
    // Without an open screen at this point, the later count of 0 would prove nothing.
    ASSERT_EQ(windowsNamed("Standings"), 1);

    const auto restored = exchange::restoreSeasonFrom(store(), backup, [](const QString&, bool) { return true; });
    ASSERT_EQ(restored.status, exchange::ActionResult::Status::Done) << restored.problems.join('\n').toStdString();
    const QString key = common::leagueLayout(other).key;
    auto* status = test::find<QLabel>(&window, "StatusLeague");
    // Keeps running events until the text matches or time runs out, so the window may update after
    // the restore has returned.
    QTRY_COMPARE(status->text(), QStringLiteral("League: %1").arg(key));
    EXPECT_EQ(status->toolTip(), QStringLiteral("This season follows %1.").arg(common::leagueLayout(other).title));
    QTRY_COMPARE(windowsNamed("Standings"), 0);

    action("Records")->trigger();
    ASSERT_EQ(windowsNamed("Standings"), 1);
    QWidget* standings = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // A closed window can stay in this list until it is deleted, so only a visible one counts
        // as newly opened.
        if (top->objectName() == "Standings" && top->isVisible())
            standings = top;
    }
    ASSERT_NE(standings, nullptr);
    // The grid exists only in the layout for the current league, so its presence or absence shows
    // that the screen was laid out anew.
    EXPECT_EQ(standings->findChild<QWidget*>("MSFlexGrid8") != nullptr, other == common::League::Current);
}

} // namespace
} // namespace tv::shell
