#include "season_totals.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using shell::MainWindow;
using test::find;

class MatchupInMainWindowTest : public test::MainWindowTest {
protected:
    MatchupInMainWindowTest()
    {
        test::postSeason(store(), 4);
        const QStringList teams = store().teamNames();
        scheduleWeek(3, {{teams[0], teams[1]}, {teams[2], teams[3]}});
        bookmark().write({3, 2});
    }

    QWidget* screen() const { return window.openScreen(MainWindow::Screen::Matchup); }
};

TEST_F(MatchupInMainWindowTest, OpensMaximisedWithTheMainCommandsDisabledUntilItCloses)
{
    find<QAction>(&window, "Matchups")->trigger();
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(screen()->parentWidget())->isMaximized());
    EXPECT_FALSE(mainCommandsEnabled());
    QTest::mouseClick(find<QPushButton>(screen(), "SSCommand2"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>(screen(), "Label39")->text(), "2");

    QTest::mouseClick(find<QPushButton>(screen(), "SSCommand4"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(mainCommandsEnabled());

    // A new opening starts afresh at game 1 of the bookmarked week.
    find<QAction>(&window, "Matchups")->trigger();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(find<QLabel>(screen(), "Label39")->text(), "1");
    EXPECT_EQ(find<QLabel>(screen(), "Label40")->text(), "3");
    EXPECT_FALSE(mainCommandsEnabled());
    EXPECT_TRUE(messenger.messages().empty());
}

} // namespace
} // namespace tv::matchup
