/*
 * Plays a whole week through the main window as a user would, then compares the store with figures
 * worked out in the test. Games are typed into the schedule screen, the bookmark is put at the
 * first of them, and each box score is keyed in by following the keyboard focus, so the order of
 * the boxes is tested along with the saving. Two shorter tests cover cancelling and a slot without
 * a game.
 */
#include "entry/enter_statistics_screen.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "maintenance/schedule_week.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using tv::test::find;

// The names are typed into the schedule and also used to look teams up, so they must be the
// store's full team names.
struct WeekGame {
    QString away;
    QString home;
    BoxScore box;
};

// Changes and returns its own copy of the box. A generated box supplies the other figures, while
// the scores and the spread are set so that wins, ties and covers are known beforehand.
BoxScore withScores(BoxScore box, std::int64_t away, std::int64_t home, Spread spread)
{
    box.away.score = away;
    box.home.score = home;
    box.spread = spread;
    return box;
}

class WholeWeekTest : public tv::test::MainWindowTest {
protected:
    // Games count from 1, and each has an away and a home ordinal that scheduleBoxOfOrdinal turns
    // into the number in the combo box's name. A failed ASSERT leaves just this helper, so the
    // caller checks the stored week itself.
    void scheduleThroughTheScheduleScreen(const std::vector<WeekGame>& games)
    {
        action("Schedule")->trigger();
        QWidget* schedule = window.openScreen(shell::MainWindow::Screen::ScheduleEntry);
        ASSERT_NE(schedule, nullptr);
        for (std::size_t g = 0; g < games.size(); ++g) {
            const int game = static_cast<int>(g) + 1;
            for (const auto& [ordinal, team] : {std::pair{common::awayOrdinal(game), games[g].away},
                                                std::pair{common::homeOrdinal(game), games[g].home}}) {
                auto* box = find<QComboBox>(
                    schedule, QStringLiteral("DBCombo1(%1)").arg(maintenance::scheduleBoxOfOrdinal(ordinal)));
                // Typed keys are added to the text already in the edit, so it is emptied first.
                box->lineEdit()->clear();
                QTest::keyClicks(box->lineEdit(), team);
            }
        }
        QTest::mouseClick(find<QPushButton>(schedule, "SSCommand3"), Qt::LeftButton);
        schedule->close();
    }

    // Keys in a box score as a user would: each box typed and left with Enter, the option
    // reached with Enter and chosen with the space bar, then Enter on to "&Save" and Enter again.
    void keyIn(const BoxScore& box)
    {
        const BoxEntries entries = test::entriesFor(box);
        for (const QString& text : entries.texts) {
            // Asked again for every text, because the Enter at the end of each pass moves the
            // focus on.
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(qobject_cast<QLineEdit*>(focused)) << "focus is not in a box";
            QTest::keyClicks(focused, text);
            QTest::keyClick(focused, Qt::Key_Return);
        }
        // The Spread value is also the option's position: value 2 takes two Enters from the first
        // option and must arrive at Option3.
        const int option = static_cast<int>(*entries.spread);
        for (int i = 0; i < option; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Option%1").arg(option + 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Steps on until the save button has the focus, so the number of options still to pass
        // need not be worked out.
        while (QApplication::focusWidget()->objectName() != "SSCommand1")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

TEST_F(WholeWeekTest, AWeekScheduledThenKeyedInGameByGame)
{
    // An away win, a home win, a tie, and a home win in which the away team still covered.
    const std::vector<WeekGame> games = {
        {"Buffalo Bills", "Miami Dolphins", withScores(test::generatedBox(1, 1), 21, 17, Spread::AwayCovered)},
        {"Chicago Bears", "Dallas Cowboys", withScores(test::generatedBox(1, 2), 10, 24, Spread::HomeCovered)},
        {"New York Jets", "New England Patriots", withScores(test::generatedBox(1, 3), 13, 13, Spread::Push)},
        {"Denver Broncos", "Green Bay Packers", withScores(test::generatedBox(1, 4), 7, 21, Spread::AwayCovered)},
    };
    scheduleThroughTheScheduleScreen(games);
    ASSERT_EQ(store().week(1)->away(4), "Denver Broncos");
    // The empty fifth slot is what makes game 4 the last of the week.
    ASSERT_EQ(store().week(1)->away(5), common::kNoGame);
    // Taken before any box score is saved, as the base for the expected rows.
    const std::vector<data::TeamRow> before = store().teams();
    bookmark().write({1, 1});

    action("EnterStats")->trigger();
    // A QPointer turns null when the screen is destroyed, so the later checks can tell whether it
    // is gone.
    QPointer<QWidget> screen = window.openScreen(shell::MainWindow::Screen::EnterStatistics);
    ASSERT_FALSE(screen.isNull());
    EXPECT_FALSE(mainCommandsEnabled());
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(screen, "ScoreA"));
    for (std::size_t g = 0; g < games.size(); ++g) {
        ASSERT_FALSE(screen.isNull()) << "closed before game " << g + 1;
        EXPECT_EQ(find<QGroupBox>(screen, "SSFrame1")->title(), games[g].away);
        keyIn(games[g].box);
        // A failed ASSERT in keyIn returns from keyIn alone, so the loop has to stop the test
        // itself.
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(messenger.messages(), std::vector<ui::Message>{ui::information("That was the final game for the week!")});
    // The screen is deleted through a deferred delete, which must be processed before the pointer
    // can turn null.
    tv::test::processDeferredDeletes();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(mainCommandsEnabled());
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 1}));

    std::vector<data::ScoreRow> expectedScores;
    for (const WeekGame& game : games)
        expectedScores.push_back({1, game.away, game.box.away.score, game.home, game.box.home.score});
    EXPECT_EQ(store().allScores(), expectedScores);

    // Each team played once, so its row is its one game's figures on top of a fresh row.
    for (const WeekGame& game : games) {
        for (Side side : {Side::Away, Side::Home}) {
            const QString& name = side == Side::Away ? game.away : game.home;
            // Just the division of this row is used, so it does not matter that the row already
            // includes the game.
            const data::TeamRow opponent = *store().team(side == Side::Away ? game.home : game.away);
            data::TeamRow expected =
                *std::find_if(before.begin(), before.end(), [&](const data::TeamRow& r) { return r.name == name; });
            applySeasonFigures(expected, side, game.box);
            // The field is the home team's, so both sides are credited under the home team's field
            // type.
            applySplits(expected, resultFor(side, game.box), store().team(game.home)->fieldType, opponent.division);
            EXPECT_EQ(test::changedColumns(expected, *store().team(name)), (std::map<std::string, double>{}))
                << name.toStdString();
        }
    }
    // The loop above builds its rows with applySeasonFigures and applySplits, so it cannot show
    // whether those two count correctly. The values here are worked out by hand: the Bills won 21
    // to 17, which gives them 21 points, a mov of 4 and one spread covered.
    const data::TeamRow bills = *store().team("Buffalo Bills");
    EXPECT_EQ(bills.season, (data::WinLossTie{1, 0, 0}));
    EXPECT_EQ(bills.pointsFor, 21);
    EXPECT_EQ(bills.mov, 4);
    EXPECT_EQ(bills.spreadSeason.covered, 1);
    EXPECT_EQ(bills.grass.wins, 1);
    const data::TeamRow patriots = *store().team("New England Patriots");
    EXPECT_EQ(patriots.home, (data::WinLossTie{0, 0, 1}));
    EXPECT_EQ(patriots.spreadAllSeasons.pushes, 1);
    EXPECT_EQ(patriots.vsDivision[0].ties, 1);
    const data::TeamRow packers = *store().team("Green Bay Packers");
    EXPECT_EQ(packers.vsDivision[2].wins, 1);
    // The Packers won 21 to 7 but the away team covered, so a win stands beside a spread not
    // covered.
    EXPECT_EQ(packers.spreadSeason.notCovered, 1);
    // One game shows in two rows, one for each direction: a loss for the Broncos and a win for the
    // Packers.
    EXPECT_EQ(store().history("Denver Broncos", "Green Bay Packers"), (data::HistoryRow{0, 1, 0}));
    EXPECT_EQ(store().history("Green Bay Packers", "Denver Broncos"), (data::HistoryRow{1, 0, 0}));
}

TEST_F(WholeWeekTest, ToolbarOpensTheScreenAndCancelClosesItWritingNothing)
{
    scheduleWeek(1, {{"Buffalo Bills", "Miami Dolphins"}});
    bookmark().write({1, 1});
    const QByteArray before = snapshotFiles();
    find<QToolBar>(&window, "Toolbar1")->actions().at(0)->trigger();
    QPointer<QWidget> screen = window.openScreen(shell::MainWindow::Screen::EnterStatistics);
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->parentWidget()->isMaximized());
    EXPECT_FALSE(mainCommandsEnabled());
    // Leaves a figure typed but not saved, which Cancel must drop without a message or a write.
    QTest::keyClicks(find<QLineEdit>(screen, "ScoreA"), "21");
    QTest::mouseClick(find<QPushButton>(screen, "SSCommand2"), Qt::LeftButton);
    tv::test::processDeferredDeletes();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(mainCommandsEnabled());
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_EQ(snapshotFiles(), before);
}

TEST_F(WholeWeekTest, AnEmptySlotOpensNothingAndLeavesTheMenusUsable)
{
    // This test schedules nothing, so week 3, game 1 is an empty slot.
    bookmark().write({3, 1});
    action("EnterStats")->trigger();
    EXPECT_EQ(window.openScreen(shell::MainWindow::Screen::EnterStatistics), nullptr);
    EXPECT_EQ(messenger.last(), ui::information("There is no game scheduled for this week please check schedule!"));
    EXPECT_TRUE(mainCommandsEnabled());
}

} // namespace
} // namespace tv::entry
