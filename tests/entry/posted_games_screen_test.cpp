#include "data/stored_game.h"
#include "entry/posted_games_screen.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/recording_messenger.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using shell::MainWindow;
using tv::entry::test::sampleBox;
namespace test = tv::entry::test;
using tv::test::find;

const QString kBears = QStringLiteral("Chicago Bears");
const QString kCowboys = QStringLiteral("Dallas Cowboys");
const QString kJets = QStringLiteral("New York Jets");
const QString kPatriots = QStringLiteral("New England Patriots");

// Week 2 scheduled with three games; a game from before entries were kept, then games 1 and
// 2 posted through posting; the bookmark on game 3.
class PostedGamesScreenTest : public tv::test::MainWindowTest {
protected:
    PostedGamesScreenTest()
    {
        scheduleWeek(2, {{kBears, kCowboys}, {kJets, kPatriots}, {"Buffalo Bills", "Miami Dolphins"}});
        store().appendScore({1, "Denver Broncos", 10, "Oakland Raiders", 7});
        postGame(store(), {2, kBears, kCowboys, sampleBox(21, 17, Spread::AwayCovered), 1});
        postGame(store(), {2, kJets, kPatriots, sampleBox(13, 20, Spread::HomeCovered), 2});
        bookmark().write({2, 3});
    }

    QWidget* list()
    {
        action("mnuCorrect")->trigger();
        return window.openScreen(MainWindow::Screen::PostedGames);
    }
    QWidget* form() const { return window.openScreen(MainWindow::Screen::EnterStatistics); }
    QTableWidget* grid(QWidget* list) { return find<QTableWidget>(list, "GamesGrid"); }

    std::string row(QWidget* list, int number)
    {
        QStringList texts;
        for (int column = 0; column < grid(list)->columnCount(); ++column)
            texts << grid(list)->item(number, column)->text();
        return texts.join('|').toStdString();
    }

    void click(QWidget* root, const char* button)
    {
        QTest::mouseClick(find<QPushButton>(root, QLatin1String(button)), Qt::LeftButton);
    }
    bool enabled(QWidget* root, const char* button)
    {
        return find<QPushButton>(root, QLatin1String(button))->isEnabled();
    }
};

TEST_F(PostedGamesScreenTest, ListsThePostedGamesInPostingOrderOnce)
{
    QWidget* games = list();
    ASSERT_NE(games, nullptr);
    EXPECT_TRUE(games->isWindow());
    EXPECT_EQ(find<QAction>(&window, "mnuCorrect")->text(), "Correct a Posted Game...");
    ASSERT_EQ(grid(games)->rowCount(), 4);
    EXPECT_EQ(row(games, 0), "Week|Game|Away|Score|Home|Score");
    EXPECT_EQ(row(games, 1), "1||Denver Broncos|10|Oakland Raiders|7");
    EXPECT_EQ(row(games, 2), "2|1|Chicago Bears|21|Dallas Cowboys|17");
    EXPECT_EQ(row(games, 3), "2|2|New York Jets|13|New England Patriots|20");
    EXPECT_EQ(list(), games) << "opened once";
    EXPECT_EQ(windowsNamed("PostedGames"), 1);
}

// A game from before entries were kept is shown, plainly marked, and cannot be chosen.
TEST_F(PostedGamesScreenTest, AGamePostedBeforeEntriesWereKeptCannotBeCorrected)
{
    QWidget* games = list();
    grid(games)->setCurrentCell(1, 0);
    EXPECT_FALSE(enabled(games, "cmdCorrect"));
    EXPECT_FALSE(enabled(games, "cmdDelete"));
    EXPECT_EQ(find<QLabel>(games, "lblNote")->text(),
              "This game was posted before whole entries were kept, so it cannot be corrected or taken back.");
    grid(games)->setCurrentCell(2, 0);
    EXPECT_TRUE(enabled(games, "cmdCorrect"));
    EXPECT_TRUE(enabled(games, "cmdDelete"));
}

TEST_F(PostedGamesScreenTest, CorrectOpensTheFilledFormAndSaveCorrectsTheGameInItsPlace)
{
    // Renamed in the schedule since: the correction goes by the names stored with the game.
    store().saveWeekSlots(2, {{1, "Chicago Cardinals"}});
    QWidget* games = list();
    grid(games)->setCurrentCell(2, 0);
    click(games, "cmdCorrect");
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->windowTitle(), "Enter Statistics - correction of week 2, game 1");
    EXPECT_EQ(form()->parentWidget()->windowTitle(), "Enter Statistics - correction of week 2, game 1");
    EXPECT_EQ(find<QLabel>(form(), "Label26")->text(), "2");
    EXPECT_EQ(find<QLabel>(form(), "Label23")->text(), "1");
    EXPECT_EQ(find<QLabel>(form(), "Label28")->text(), kBears);
    EXPECT_EQ(find<QLineEdit>(form(), "ScoreA")->text(), "21");
    EXPECT_EQ(find<QLineEdit>(form(), "YardsB")->text(), "-3");
    EXPECT_TRUE(find<QRadioButton>(form(), "Option1")->isChecked());
    EXPECT_FALSE(mainCommandsEnabled());
    EXPECT_FALSE(enabled(games, "cmdCorrect")) << "no change through the list while the form is open";

    // The same checks as a new entry.
    find<QLineEdit>(form(), "PuntsB")->clear();
    click(form(), "SSCommand1");
    EXPECT_EQ(messenger.last().text, "You have left a blank entry please fix and try again!\r");
    EXPECT_EQ(store().allScores()[1].awayScore, 21);

    find<QLineEdit>(form(), "PuntsB")->setText("5");
    find<QLineEdit>(form(), "ScoreA")->setText("10");
    find<QRadioButton>(form(), "Option3")->click();
    click(form(), "SSCommand1");
    EXPECT_EQ(messenger.last(), ui::information("The correction of week 2, game 1 has been saved."));
    tv::test::processDeferredDeletes();
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(mainCommandsEnabled());
    EXPECT_EQ(store().allScores()[1], (data::ScoreRow{2, kBears, 10, kCowboys, 17}));
    EXPECT_EQ(store().team(kBears)->season, (data::WinLossTie{0, 1, 0}));
    EXPECT_EQ(row(games, 2), "2|1|Chicago Bears|10|Dallas Cowboys|17") << "the list read again";
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 3})) << "the bookmark does not move";
}

TEST_F(PostedGamesScreenTest, DeleteAsksNamingTheGameAndTakesItBack)
{
    QWidget* games = list();
    grid(games)->setCurrentCell(3, 0);
    messenger.answerNext(ui::MessageAnswer::No);
    click(games, "cmdDelete");
    EXPECT_EQ(messenger.last(),
              (ui::Message{"Tallyvane",
                           "Take back week 2, game 2: New York Jets 13 at New England Patriots 20?\nEvery figure it "
                           "added is taken out again.",
                           ui::MessageIcon::Warning, ui::MessageButtons::YesNo}));
    EXPECT_EQ(store().allScores().size(), 3u);

    // An earlier game: the bookmark stays, and the game is listed as not posted.
    grid(games)->setCurrentCell(2, 0);
    click(games, "cmdDelete");
    EXPECT_EQ(store().allScores().size(), 2u);
    EXPECT_EQ(store().team(kBears)->gamesPlayed, 0);
    ASSERT_EQ(grid(games)->rowCount(), 4);
    EXPECT_EQ(row(games, 2), "2|2|New York Jets|13|New England Patriots|20");
    EXPECT_EQ(row(games, 3), "2|1|Chicago Bears|not posted|Dallas Cowboys|");
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 3}));

    // The game of the last posted slot: the next game goes back to the first slot after the
    // posted ones, here the week's first game, which Enter Statistics offers again.
    grid(games)->setCurrentCell(2, 0);
    click(games, "cmdDelete");
    ASSERT_EQ(grid(games)->rowCount(), 2) << "the header and the game of week 1";
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 1}));
    EXPECT_EQ(store().recordedBookmark()->bookmark, (data::Bookmark{2, 1})) << "recorded with the take-back";
    EXPECT_EQ(messenger.messages().size(), 3u) << "no message beyond the three questions";
}

// A game taken back from before the next one is entered again from the list; the bookmark
// stays where it is.
TEST_F(PostedGamesScreenTest, EnterKeysInAGameOfTheScheduleThatHasNoScore)
{
    QWidget* games = list();
    grid(games)->setCurrentCell(2, 0);
    EXPECT_FALSE(enabled(games, "cmdEnter"));
    click(games, "cmdDelete");
    grid(games)->setCurrentCell(3, 0);
    EXPECT_TRUE(enabled(games, "cmdEnter"));
    EXPECT_FALSE(enabled(games, "cmdCorrect"));
    EXPECT_FALSE(enabled(games, "cmdDelete"));
    click(games, "cmdEnter");
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->windowTitle(), "Enter Statistics - week 2, game 1 (not posted)");
    EXPECT_EQ(find<QLineEdit>(form(), "ScoreA")->text(), "");

    const BoxEntries entries = test::entriesFor(sampleBox(3, 9, Spread::Push));
    for (int i = 0; i < kBoxCount; ++i)
        find<QLineEdit>(form(), boxName(i))->setText(entries.texts[static_cast<std::size_t>(i)]);
    find<QRadioButton>(form(), "Option3")->click();
    click(form(), "SSCommand1");
    EXPECT_EQ(messenger.last(), ui::information("Week 2, game 1 has been saved."));
    tv::test::processDeferredDeletes();
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(store().allScores().back(), (data::ScoreRow{2, kBears, 3, kCowboys, 9}));
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 3}));
    ASSERT_EQ(grid(games)->rowCount(), 4);
    EXPECT_EQ(row(games, 3), "2|1|Chicago Bears|3|Dallas Cowboys|9") << "at the end of the posting order";
}

TEST_F(PostedGamesScreenTest, NoChangesWhileEnterStatisticsIsOpen)
{
    QWidget* games = list();
    grid(games)->setCurrentCell(2, 0);
    action("EnterStats")->trigger();
    ASSERT_NE(form(), nullptr);
    EXPECT_FALSE(enabled(games, "cmdCorrect"));
    EXPECT_FALSE(enabled(games, "cmdDelete"));
    EXPECT_EQ(find<QLabel>(games, "lblNote")->text(), "Close Enter Statistics or Team Matchup to correct a game.");
    click(form(), "SSCommand2");
    tv::test::processDeferredDeletes();
    EXPECT_TRUE(enabled(games, "cmdCorrect"));
}

// Files opened read-only (here for damage found at opening): the list says why, and its
// commands change nothing.
class ReadOnlyPostedGamesTest : public tv::test::DataFolderTest {};

TEST_F(ReadOnlyPostedGamesTest, CommandsSayWhyAndChangeNothing)
{
    postGame(store(), {1, kBears, kCowboys, sampleBox(21, 17, Spread::Push), 1});
    closeStore();
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE TeamInformation SET Pointsfor = 'abc' WHERE TeamName = 'Buffalo Bills'");
    }
    reopenStore();
    const QString refusal = store().writeRefusal();
    ASSERT_FALSE(refusal.isEmpty());
    const QByteArray before = snapshotFiles();

    tv::test::RecordingMessenger messenger;
    PostedGamesScreen games(store(), bookmark(), messenger);
    tv::test::showActive(&games);
    find<QTableWidget>(&games, "GamesGrid")->setCurrentCell(1, 0);
    EXPECT_EQ(find<QLabel>(&games, "lblNote")->text(), refusal);
    for (const char* button : {"cmdCorrect", "cmdDelete"}) {
        messenger.clear();
        QTest::mouseClick(find<QPushButton>(&games, QLatin1String(button)), Qt::LeftButton);
        EXPECT_EQ(messenger.messages(), (std::vector<ui::Message>{ui::warning(refusal)})) << button;
    }
    EXPECT_EQ(snapshotFiles(), before);
}

} // namespace
} // namespace tv::entry
