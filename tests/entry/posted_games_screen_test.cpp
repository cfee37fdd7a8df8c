/*
 * Drives the list of posted games through the main window and checks what it shows, offers and
 * changes. The fixture builds one small season: a bare score row, two games posted with whole
 * entries, and a bookmark on the next game. Tests open the list by its menu action, choose rows by
 * number and click buttons by object name, then compare the grid, the store, the bookmark and the
 * recorded messages. Closing the form and rereading the list can wait for the event loop, so
 * pending events are run before such checks. The last test builds the screen alone, over files
 * that refuse writing.
 */
#include "data/stored_game.h"
#include "entry/posted_games_screen.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/recording_messenger.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <ostream>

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
    // The order of these steps fixes the positions the tests use: the week 1 game is row 1 and
    // allScores()[0], the Bears game row 2 and [1], the Jets game row 3 and [2].
    PostedGamesScreenTest()
    {
        scheduleWeek(2, {{kBears, kCowboys}, {kJets, kPatriots}, {"Buffalo Bills", "Miami Dolphins"}});
        // A score appended on its own has no box figures and no game number behind it, which is
        // what makes this game impossible to correct.
        store().appendScore({1, "Denver Broncos", 10, "Oakland Raiders", 7});
        // The last value is the game's number in its week; the Game column shows it.
        postGame(store(), {2, kBears, kCowboys, sampleBox(21, 17, Spread::AwayCovered), 1});
        postGame(store(), {2, kJets, kPatriots, sampleBox(13, 20, Spread::HomeCovered), 2});
        // Both posted games lie before the bookmark and game 3 lies on it. That lets the tests
        // tell a game taken back from a game not reached yet.
        bookmark().write({2, 3});
    }

    // Goes through the menu action each time, so a second call also shows whether the window
    // already open is used again.
    QWidget* list()
    {
        action("mnuCorrect")->trigger();
        return window.openScreen(MainWindow::Screen::PostedGames);
    }
    // Looks the form up without triggering anything. It gives null while the form is not open,
    // which is how the tests see that a save has closed it.
    QWidget* form() const { return window.openScreen(MainWindow::Screen::EnterStatistics); }
    QTableView* grid(QWidget* list) { return find<QTableView>(list, "GamesGrid"); }
    // Row 0 is the headings, row 1 the first game shown.
    int rowCount(QWidget* list) { return 1 + grid(list)->model()->rowCount(); }
    // Counts as row() does: 1 is the first game shown, at model row 0. The number is a position in
    // the present view, so after a sort, a filter or a take-back it may mean another game.
    void choose(QWidget* list, int number) { grid(list)->setCurrentIndex(grid(list)->model()->index(number - 1, 0)); }
    // Joins the cells with bars, so an empty cell shows as two bars together or as one at the end.
    // Number 0 reads the headings.
    std::string row(QWidget* list, int number)
    {
        const QAbstractItemModel* model = grid(list)->model();
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << (number == 0 ? model->headerData(column, Qt::Horizontal).toString()
                                  : model->index(number - 1, column).data().toString());
        }
        return texts.join('|').toStdString();
    }

    // Finds the button by object name, not by caption, and sends it a mouse click rather than
    // calling its handler.
    void click(QWidget* root, const char* button)
    {
        QTest::mouseClick(find<QPushButton>(root, QLatin1String(button)), Qt::LeftButton);
    }
    bool enabled(QWidget* root, const char* button)
    {
        return find<QPushButton>(root, QLatin1String(button))->isEnabled();
    }
};

// Four rows are the headings and three scores. The third game of week 2 is absent, because it
// stands at the bookmark and has not been passed over.
TEST_F(PostedGamesScreenTest, ListsThePostedGamesInPostingOrderOnce)
{
    QWidget* games = list();
    ASSERT_NE(games, nullptr);
    EXPECT_TRUE(games->isWindow());
    EXPECT_EQ(find<QAction>(&window, "mnuCorrect")->text(), "Correct a Posted Game...");
    ASSERT_EQ(rowCount(games), 4);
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
    choose(games, 1);
    EXPECT_FALSE(enabled(games, "cmdCorrect"));
    EXPECT_FALSE(enabled(games, "cmdDelete"));
    EXPECT_EQ(find<QLabel>(games, "lblNote")->text(),
              "This game was posted before whole entries were kept, so it cannot be corrected or taken back.");
    // The commands follow the row chosen, so moving on to a game with a stored entry turns them on
    // again.
    choose(games, 2);
    EXPECT_TRUE(enabled(games, "cmdCorrect"));
    EXPECT_TRUE(enabled(games, "cmdDelete"));
}

// The Bears go from a 21-17 win to a 10-17 loss. The old result has to come out as the new one
// goes in: their season must read 0-1-0, not 1-1-0, and the score must keep index 1 instead of
// moving to the end.
TEST_F(PostedGamesScreenTest, CorrectOpensTheFilledFormAndSaveCorrectsTheGameInItsPlace)
{
    // Renamed in the schedule since: the correction goes by the names stored with the game.
    store().saveWeekSlots(2, {{1, "Chicago Cardinals"}});
    QWidget* games = list();
    choose(games, 2);
    click(games, "cmdCorrect");
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->windowTitle(), "Enter Statistics - correction of week 2, game 1");
    EXPECT_EQ(form()->parentWidget()->windowTitle(), "Enter Statistics - correction of week 2, game 1");
    EXPECT_EQ(find<QLabel>(form(), "Label26")->text(), "2");
    EXPECT_EQ(find<QLabel>(form(), "Label23")->text(), "1");
    EXPECT_EQ(find<QLabel>(form(), "Label28")->text(), kBears);
    EXPECT_EQ(find<QLineEdit>(form(), "ScoreA")->text(), "21");
    EXPECT_EQ(find<QLineEdit>(form(), "YardsB")->text(), "-3");
    // The spread result comes back with the boxes: the fixture posted this game as
    // Spread::AwayCovered.
    EXPECT_TRUE(find<QRadioButton>(form(), "Option1")->isChecked());
    EXPECT_FALSE(mainCommandsEnabled());
    EXPECT_FALSE(enabled(games, "cmdCorrect")) << "no change through the list while the form is open";

    // The same checks as a new entry.
    find<QLineEdit>(form(), "PuntsB")->clear();
    click(form(), "SSCommand1");
    EXPECT_EQ(messenger.last().text, "You have left a blank entry please fix and try again!\r");
    // The refused save has written nothing, so the score is still the one first posted.
    EXPECT_EQ(store().allScores()[1].awayScore, 21);

    // 5 is the home side's punts in sampleBox, so this only restores the box cleared above. The
    // away score and the spread are the real changes.
    find<QLineEdit>(form(), "PuntsB")->setText("5");
    find<QLineEdit>(form(), "ScoreA")->setText("10");
    find<QRadioButton>(form(), "Option3")->click();
    click(form(), "SSCommand1");
    EXPECT_EQ(messenger.last(), ui::information("The correction of week 2, game 1 has been saved."));
    // The form's deletion is left to the event loop; until it has run, form() could still find the
    // closed form.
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
    choose(games, 3);
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    messenger.answerNext(ui::MessageAnswer::No);
    click(games, "cmdDelete");
    EXPECT_EQ(messenger.last(),
              (ui::Message{"Tallyvane",
                           "Take back week 2, game 2: New York Jets 13 at New England Patriots 20?\nEvery figure it "
                           "added is taken out again.",
                           ui::MessageIcon::Warning, ui::MessageButtons::YesNo}));
    EXPECT_EQ(store().allScores().size(), 3u);

    // An earlier game: the bookmark stays, and the game is listed as not posted.
    choose(games, 2);
    // No answer is queued from here on; the messenger's default lets the take-back through, as the
    // falling count of scores shows.
    click(games, "cmdDelete");
    EXPECT_EQ(store().allScores().size(), 2u);
    EXPECT_EQ(store().team(kBears)->gamesPlayed, 0);
    // Still the headings and three rows: the Bears game has left the scores, but its slot lies
    // before the bookmark, so it stays listed below the posted games.
    ASSERT_EQ(rowCount(games), 4);
    EXPECT_EQ(row(games, 2), "2|2|New York Jets|13|New England Patriots|20");
    EXPECT_EQ(row(games, 3), "2|1|Chicago Bears|not posted|Dallas Cowboys|");
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 3}));

    // The game of the last posted slot: the next game goes back to the first slot after the
    // posted ones, here the week's first game, which Enter Statistics offers again.
    choose(games, 2);
    click(games, "cmdDelete");
    // With the bookmark back on slot 1, neither game of week 2 lies before it, so both leave the
    // list instead of reading as not posted.
    ASSERT_EQ(rowCount(games), 2) << "the header and the game of week 1";
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 1}));
    EXPECT_EQ(store().recordedBookmark()->bookmark, (data::Bookmark{2, 1})) << "recorded with the take-back";
    EXPECT_EQ(messenger.messages().size(), 3u) << "no message beyond the three questions";
}

// A game taken back from before the next one is entered again from the list; the bookmark
// stays where it is.
TEST_F(PostedGamesScreenTest, EnterKeysInAGameOfTheScheduleThatHasNoScore)
{
    QWidget* games = list();
    choose(games, 2);
    // Enter is for a game without a score, Correct and Delete for a posted one, so the commands
    // change over once the game is taken back.
    EXPECT_FALSE(enabled(games, "cmdEnter"));
    click(games, "cmdDelete");
    choose(games, 3);
    EXPECT_TRUE(enabled(games, "cmdEnter"));
    EXPECT_FALSE(enabled(games, "cmdCorrect"));
    EXPECT_FALSE(enabled(games, "cmdDelete"));
    click(games, "cmdEnter");
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->windowTitle(), "Enter Statistics - week 2, game 1 (not posted)");
    // A new entry starts with empty boxes, where a correction starts with the stored ones.
    EXPECT_EQ(find<QLineEdit>(form(), "ScoreA")->text(), "");

    // Turns the figures into the texts a user would type; texts and box names share one index,
    // from 0 up to kBoxCount.
    const BoxEntries entries = test::entriesFor(sampleBox(3, 9, Spread::Push));
    for (int i = 0; i < kBoxCount; ++i)
        find<QLineEdit>(form(), boxName(i))->setText(entries.texts[static_cast<std::size_t>(i)]);
    find<QRadioButton>(form(), "Option3")->click();
    click(form(), "SSCommand1");
    EXPECT_EQ(messenger.last(), ui::information("Week 2, game 1 has been saved."));
    tv::test::processDeferredDeletes();
    EXPECT_EQ(form(), nullptr);
    // Posting order is the order of saving, not of the schedule: game 1 now comes after game 2.
    EXPECT_EQ(store().allScores().back(), (data::ScoreRow{2, kBears, 3, kCowboys, 9}));
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 3}));
    // The count stays at 4 because the posted row replaces the one marked as not posted.
    ASSERT_EQ(rowCount(games), 4);
    EXPECT_EQ(row(games, 3), "2|1|Chicago Bears|3|Dallas Cowboys|9") << "at the end of the posting order";
}

// A change committed elsewhere while the list is open (here a game posted as an import posts
// it) is listed once the change has ended.
TEST_F(PostedGamesScreenTest, IsReadAgainWhenTheSeasonChanges)
{
    QWidget* games = list();
    ASSERT_EQ(rowCount(games), 4);
    // Goes straight to the store with no command of the list involved, so the new row can appear
    // only if the list reads the season again.
    postGame(store(), {2, "Buffalo Bills", "Miami Dolphins", sampleBox(7, 3, Spread::Push), 3});
    // Gives a reread that was put off until the change ended its chance to run.
    QCoreApplication::processEvents();
    ASSERT_EQ(rowCount(games), 5);
    EXPECT_EQ(row(games, 4), "2|3|Buffalo Bills|7|Miami Dolphins|3");
}

// The chosen row stays the same throughout, so the commands going off and coming back on is due to
// the form alone. SSCommand2 closes it without saving.
TEST_F(PostedGamesScreenTest, NoChangesWhileEnterStatisticsIsOpen)
{
    QWidget* games = list();
    choose(games, 2);
    action("EnterStats")->trigger();
    ASSERT_NE(form(), nullptr);
    EXPECT_FALSE(enabled(games, "cmdCorrect"));
    EXPECT_FALSE(enabled(games, "cmdDelete"));
    EXPECT_EQ(find<QLabel>(games, "lblNote")->text(),
              "While Enter Statistics or Team Matchup is open in the main window, games are only listed here.");
    click(form(), "SSCommand2");
    tv::test::processDeferredDeletes();
    EXPECT_TRUE(enabled(games, "cmdCorrect"));
}

// The away team of each game shown, top to bottom.
std::vector<QString> awayTeams(QTableView* view)
{
    std::vector<QString> teams;
    // Reads through the view's own model, so the teams come as sorted and filtered. The headings
    // are not counted, unlike in rowCount().
    for (int i = 0; i < view->model()->rowCount(); ++i)
        teams.push_back(view->model()->index(i, 2).data().toString());
    return teams;
}

// One heading, a number of clicks on it and the order they should give. The away team is enough to
// identify a game, since no team plays twice in the fixture.
struct SortCase {
    const char* name;
    int column;
    int clicks; // on its heading: 1 ascending, 2 descending, 3 back to posting order
    // The home scores 7, 17 and 20 show that scores sort as numbers: descending gives 20, 17, 7,
    // so Jets, Bears, Broncos, while sorting as text would put 7 first.
    std::vector<QString> awayTeams;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

class SortedList : public PostedGamesScreenTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortedList, FollowsTheHeadingClicked)
{
    QWidget* games = list();
    QHeaderView* header = grid(games)->horizontalHeader();
    EXPECT_EQ(awayTeams(grid(games)), (std::vector<QString>{"Denver Broncos", kBears, kJets})) << "posting order";
    for (int i = 0; i < GetParam().clicks; ++i) {
        // The point is in the coordinates of the header's viewport, which receives the clicks: 4
        // pixels in from the left edge of the section and halfway down.
        const QPoint at(header->sectionViewportPosition(GetParam().column) + 4, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(awayTeams(grid(games)), GetParam().awayTeams);
}

// The old game has no number: it counts below game 1.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Columns, SortedList, ::testing::Values(
    SortCase{"week", 0, 1, {"Denver Broncos", kBears, kJets}},
    SortCase{"game", 1, 1, {"Denver Broncos", kBears, kJets}},
    SortCase{"game_descending", 1, 2, {kJets, kBears, "Denver Broncos"}},
    SortCase{"away", 2, 1, {kBears, "Denver Broncos", kJets}},
    SortCase{"away_descending", 2, 2, {kJets, "Denver Broncos", kBears}},
    SortCase{"away_score_by_number", 3, 1, {"Denver Broncos", kJets, kBears}},
    SortCase{"home", 4, 1, {kBears, kJets, "Denver Broncos"}},
    SortCase{"home_score_descending", 5, 2, {kJets, kBears, "Denver Broncos"}},
    SortCase{"third_click_gives_posting_order", 3, 3, {"Denver Broncos", kBears, kJets}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A game taken back, not posted, sorts below every score.
TEST_F(PostedGamesScreenTest, AGameNotPostedSortsBelowEveryScore)
{
    QWidget* games = list();
    choose(games, 2);
    click(games, "cmdDelete");
    // As text, "not posted" would come after the digits. It has to come before 10 and 13 here.
    grid(games)->sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(awayTeams(grid(games)), (std::vector<QString>{kBears, "Denver Broncos", kJets}));
}

// Filtered to one team or week, the commands act on the game chosen among those shown.
TEST_F(PostedGamesScreenTest, ShowsOneTeamOrOneWeek)
{
    QWidget* games = list();
    auto* team = find<QComboBox>(games, "cboTeam");
    auto* week = find<QComboBox>(games, "cboWeek");
    EXPECT_EQ(team->currentText(), "All teams");
    EXPECT_EQ(week->currentText(), "All weeks");
    team->setCurrentText(kPatriots);
    EXPECT_EQ(awayTeams(grid(games)), std::vector<QString>{kJets}) << "the home team counts too";
    // The two filters work together: the Patriots have no game in week 1, so nothing is left to
    // choose and the commands go off.
    week->setCurrentText("1");
    EXPECT_EQ(awayTeams(grid(games)), std::vector<QString>{});
    EXPECT_FALSE(enabled(games, "cmdDelete"));
    // Index 0 is "All teams"; the week filter still stands at 1.
    team->setCurrentIndex(0);
    EXPECT_EQ(awayTeams(grid(games)), std::vector<QString>{"Denver Broncos"});
    week->setCurrentText("2");
    EXPECT_EQ(awayTeams(grid(games)), (std::vector<QString>{kBears, kJets}));

    // Number 2 of the filtered list is number 3 of the full one. Were the row not mapped back, the
    // question would name the Bears game.
    choose(games, 2);
    click(games, "cmdDelete");
    EXPECT_TRUE(messenger.last().text.startsWith("Take back week 2, game 2: New York Jets 13"));
    EXPECT_EQ(store().allScores().size(), 2u);
    EXPECT_EQ(store().allScores().back().away, kBears);
}

// Each command of the list has its own access key, and the form it opens comes in front of it.
TEST_F(PostedGamesScreenTest, AccessKeysAreDistinctAndTheFormComesInFront)
{
    QWidget* games = list();
    QStringList keys;
    // The letter after the first ampersand is the access key. It is put in lower case because
    // access keys ignore case.
    for (const auto* button : games->findChildren<QPushButton*>())
        keys << button->text().section('&', 1).left(1).toLower();
    for (const auto* label : games->findChildren<QLabel*>()) {
        // A label's ampersand makes an access key only if the label has a buddy to hand the focus
        // to, so other labels are left out.
        if (label->buddy())
            keys << label->text().section('&', 1).left(1).toLower();
    }
    EXPECT_EQ(keys.size(), 6);
    // removeDuplicates returns how many entries it removed, so 0 means that the six keys all
    // differ.
    EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(',').toStdString();

    // The list has to be the active window first, or the wait below could succeed without the main
    // window having come forward.
    tv::test::showActive(games);
    choose(games, 2);
    click(games, "cmdCorrect");
    ASSERT_NE(form(), nullptr);
    // The window system may activate a window some time after the request, so the test waits for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
        << "the list waits behind the main window";
}

// Files opened read-only (here for damage found at opening): the list says why, and its
// commands change nothing.
class ReadOnlyPostedGamesTest : public tv::test::DataFolderTest {};

TEST_F(ReadOnlyPostedGamesTest, CommandsSayWhyAndChangeNothing)
{
    postGame(store(), {1, kBears, kCowboys, sampleBox(21, 17, Spread::Push), 1});
    closeStore();
    {
        // The block closes this connection before the store opens again. SQLite accepts text in a
        // numeric column, so the damage goes in and is met at opening; it sits in a team that has
        // no part in the posted game.
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE TeamInformation SET Pointsfor = 'abc' WHERE TeamName = 'Buffalo Bills'");
    }
    reopenStore();
    const QString refusal = store().writeRefusal();
    ASSERT_FALSE(refusal.isEmpty());
    // Taken after reopening, so that only what the commands do can make a difference.
    const QByteArray before = snapshotFiles();

    tv::test::RecordingMessenger messenger;
    PostedGamesScreen games(store(), bookmark(), messenger);
    tv::test::showActive(&games);
    auto* view = find<QTableView>(&games, "GamesGrid");
    view->setCurrentIndex(view->model()->index(0, 0));
    EXPECT_EQ(find<QLabel>(&games, "lblNote")->text(), refusal);
    for (const char* button : {"cmdCorrect", "cmdDelete"}) {
        // Cleared for each button, so the comparison proves exactly one warning for each click.
        messenger.clear();
        QTest::mouseClick(find<QPushButton>(&games, QLatin1String(button)), Qt::LeftButton);
        EXPECT_EQ(messenger.messages(), (std::vector<ui::Message>{ui::warning(refusal)})) << button;
    }
    EXPECT_EQ(snapshotFiles(), before);
}

} // namespace
} // namespace tv::entry
