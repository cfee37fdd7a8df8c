/*
 * These tests check the texts of the main window's status bar: the next game to enter, the
 * progress of the season and the read-only mark. The next game comes from the bookmark looked up
 * in the schedule, the progress from the counts of posted and scheduled games. Most tests prepare
 * the store and the bookmark first and then construct a MainWindow, which reads them as it is
 * built. Two things come later, through the event loop, and are waited for: the read-only mark
 * after the first paint, and the new reading after a screen closes.
 */
#include "common/placement.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <optional>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

using test::find;

// A season as the status bar sees it: how many games each week holds, the bookmark (none: the
// file is missing) and how many games are posted. Game g of every week is team 2g-1 at team 2g
// in stored order, except that week 3, game 5 is "Buffalo Bills at Miami Dolphins".
struct StatusCase {
    const char* name;
    // Index 0 is week 1. A 0 stands for a week without games, and an empty list for no schedule at
    // all.
    std::vector<int> gamesPerWeek;
    std::optional<data::Bookmark> bookmark;
    int posted;
    const char* next;
    // Empty when nothing is scheduled, since there is then no total to count against.
    const char* progress;
};

void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << c.name;
}

// Sixteen weeks of 15 games, 240 in all. The round brackets matter: with braces this would be a
// list of the two numbers 16 and 15.
const std::vector<int> kFullSeason(16, 15);

// The cases cover the edges: the last game of a week of 11, the first game of the week after it, a
// bookmark past week 16, and a week that is empty while a later one is filled. The totals are sums
// of the weeks, such as 15 + 15 + 11 + 15 = 56.
const StatusCase kStatusCases[] = {
    {"EmptySchedule",
     {},
     data::Bookmark{1, 1},
     0,
     "No schedule yet: File > Import Schedule\u2026, or Maintainance > Input Schedule",
     ""},
    {"FreshSeason", kFullSeason, data::Bookmark{1, 1}, 0,
     "Next: week 1, game 1 \u2014 Arizona Cardinals at Atlanta Falcons", "0 of 240 scheduled games posted"},
    {"MidWeek", kFullSeason, data::Bookmark{3, 5}, 34, "Next: week 3, game 5 \u2014 Buffalo Bills at Miami Dolphins",
     "34 of 240 scheduled games posted"},
    {"LastGameOfTheWeek",
     {15, 15, 11, 15},
     data::Bookmark{3, 11},
     40,
     "Next: week 3, game 11 \u2014 Oakland Raiders at Philadelphia Eagles",
     "40 of 56 scheduled games posted"},
    {"EndOfWeek",
     {15, 15, 11, 15},
     data::Bookmark{4, 1},
     41,
     "Next: week 4, game 1 \u2014 Arizona Cardinals at Atlanta Falcons",
     "41 of 56 scheduled games posted"},
    {"LastGameOfTheSeason", kFullSeason, data::Bookmark{16, 15}, 239,
     "Next: week 16, game 15 \u2014 Tennessee Oilers at Washington Redskins", "239 of 240 scheduled games posted"},
    {"SeasonOver", kFullSeason, data::Bookmark{17, 1}, 240, "Next: nothing, every scheduled game is posted",
     "240 of 240 scheduled games posted"},
    {"NextWeekNotYetScheduled",
     {15, 15, 0, 15},
     data::Bookmark{3, 1},
     30,
     "Next: week 3, game 1 is not scheduled: File > Import Schedule\u2026, or Maintainance > Input Schedule",
     "30 of 45 scheduled games posted"},
    {"OneGameScheduled",
     {1},
     data::Bookmark{1, 1},
     0,
     "Next: week 1, game 1 \u2014 Arizona Cardinals at Atlanta Falcons",
     "0 of 1 scheduled game posted"},
    {"BookmarkMissing",
     {15},
     std::nullopt,
     0,
     "Next: not known, the bookmark GTL.tv cannot be read",
     "0 of 15 scheduled games posted"},
};

using StatusBarFolderTest = test::DataFolderTest;

class StatusBarTest : public test::DataFolderTest, public ::testing::WithParamInterface<StatusCase> {
protected:
    // Returns nothing because the ASSERT macros need a void function; a failed one leaves this
    // helper, not the test that called it.
    void enterSeason(const StatusCase& season)
    {
        const QStringList teams = store().teamNames();
        for (std::size_t w = 0; w < season.gamesPerWeek.size(); ++w) {
            std::vector<std::pair<QString, QString>> games;
            for (int g = 1; g <= season.gamesPerWeek[w]; ++g) {
                // w counts from 0 and weeks from 1. For the other games, game 1 takes the stored
                // teams 0 and 1, and game 15 the teams 28 and 29, the last of the 30.
                if (w + 1 == 3 && g == 5)
                    games.emplace_back("Buffalo Bills", "Miami Dolphins");
                else
                    games.emplace_back(teams[2 * g - 2], teams[2 * g - 1]);
            }
            scheduleWeek(static_cast<int>(w + 1), games);
        }
        // Progress depends on the number of scores, so the same two teams serve for all of them.
        // Fifteen go to each week: scores 0 to 14 to week 1, score 15 to week 2 and score 239 to
        // week 16.
        for (int i = 0; i < season.posted; ++i)
            store().appendScore({1 + i / 15, teams[0], 21, teams[1], 17});
        if (season.bookmark)
            ASSERT_TRUE(bookmark().write(*season.bookmark));
        else
            QFile::remove(bookmark().path());
    }
};

TEST_P(StatusBarTest, SaysWhatComesNextAndHowFarTheSeasonHasGone)
{
    const StatusCase& season = GetParam();
    // Must come before the window is constructed, as the labels are checked without any later
    // refresh.
    enterSeason(season);
    test::RecordingMessenger messenger;
    test::RecordingDesktop desktop;
    QSettings settings(path("settings.ini"), QSettings::IniFormat);
    MainWindow window(store(), bookmark(), messenger, desktop, settings);

    // The expected texts hold a dash and an ellipsis outside ASCII, hence the explicit conversion
    // from UTF-8.
    EXPECT_EQ(find<QLabel>(&window, "StatusNext")->text(), QString::fromUtf8(season.next));
    EXPECT_EQ(find<QLabel>(&window, "StatusProgress")->text(), QString::fromUtf8(season.progress));
}

INSTANTIATE_TEST_SUITE_P(Season, StatusBarTest, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The mark that the files are open read-only shows only then, with the reason as its tooltip.
TEST_F(StatusBarFolderTest, MarksFilesOpenReadOnly)
{
    test::RecordingMessenger messenger;
    test::RecordingDesktop desktop;
    QSettings settings(path("settings.ini"), QSettings::IniFormat);
    {
        // This window has its own block so that it is gone before the store it refers to is
        // closed.
        MainWindow window(store(), bookmark(), messenger, desktop, settings);
        // The window is not shown, so isVisible() would be false in either case; isVisibleTo()
        // tells whether the label would appear along with the window.
        EXPECT_FALSE(find<QLabel>(&window, "StatusReadOnly")->isVisibleTo(&window));
    }
    // The store is closed while the permissions change, because a connection already open would
    // keep its right to write.
    closeStore();
    ASSERT_TRUE(QFile::setPermissions(path("tv.db"), QFile::ReadOwner | QFile::ReadGroup));
    reopenStore();
    MainWindow window(store(), bookmark(), messenger, desktop, settings);
    const auto* mark = find<QLabel>(&window, "StatusReadOnly");
    // Known once the opening checks have run, after the window's first paint.
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark->isVisibleTo(&window); }));
    EXPECT_EQ(mark->text(), "Read-only");
    EXPECT_EQ(mark->toolTip(), store().writeRefusal());
    EXPECT_FALSE(mark->toolTip().isEmpty());

    // However narrow the window, the mark lies beside the next game's text, never over it.
    window.resize(300, window.height());
    // Lets the layout take up the new width before the positions are compared.
    QCoreApplication::processEvents();
    EXPECT_LE(find<QLabel>(&window, "StatusNext")->geometry().right(), mark->geometry().left());
}

using test::MainWindowTest;

TEST_F(MainWindowTest, StatusBarIsReadAgainWhenAScreenCloses)
{
    ASSERT_EQ(find<QLabel>(&window, "StatusNext")->text(),
              "No schedule yet: File > Import Schedule\u2026, or Maintainance > Input Schedule");
    action("Schedule")->trigger();
    // The data changes while the screen is open, so the window still shows the old texts until the
    // close makes it read them again.
    ASSERT_TRUE(bookmark().write({1, 1}));
    scheduleWeek(1, {{"Buffalo Bills", "Miami Dolphins"}});
    find<QWidget>(nullptr, "Schedule_input")->close();
    // The progress text was empty without a schedule, so any text in it shows that the new reading
    // has taken place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return find<QLabel>(&window, "StatusProgress")->text() != ""; }));
    EXPECT_EQ(find<QLabel>(&window, "StatusNext")->text(),
              "Next: week 1, game 1 \u2014 Buffalo Bills at Miami Dolphins");
    // With a total of one the text says "game" and not "games".
    EXPECT_EQ(find<QLabel>(&window, "StatusProgress")->text(), "0 of 1 scheduled game posted");
}

TEST_F(MainWindowTest, StatusBarTakesNothingFromTheWorkspace)
{
    const QSize designed = ui::twipsSize(9360, 6444);
    const auto* mdi = find<QMdiArea>(&window, "MDIArea");
    EXPECT_EQ(mdi->width(), designed.width());
    // The menu bar and the toolbar are taken off the designed height but the status bar is not:
    // the window has to be taller by it.
    EXPECT_EQ(mdi->height(),
              designed.height() - window.menuBar()->height() - find<QToolBar>(&window, "Toolbar1")->height());
    // QRect::bottom() is the last row inside the rectangle, so the status bar starts one below it,
    // with no gap and no overlap.
    EXPECT_EQ(window.statusBar()->geometry().top(), mdi->geometry().bottom() + 1);
}

} // namespace
} // namespace tv::shell
