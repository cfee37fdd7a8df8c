/*
 * Checks the main window's captions, toolbar, starting geometry and screens, and how it handles
 * exit, reset and unreadable data. Tests trigger actions by object name, then look at the screen
 * that openScreen() returns, the number of windows with a given object name and the recorded
 * messages. A question is asked while the action runs, so its answer has to be queued with
 * answerNext() beforehand. Where nothing may change, a snapshot of the files is taken before and
 * compared after. Exit is observed by counting the exitRequested signal, so the test can carry on
 * past it.
 */
#include "common/placement.h"
#include "data/bookmark_commit.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <SQLiteCpp/Database.h>

#include <ostream>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

using test::find;

using test::MainWindowTest;

TEST_F(MainWindowTest, EveryMenuObjectCarriesItsNameAndCaption)
{
    // Pairs of object name and caption, where & marks the letter used with Alt. Captions repeat,
    // as "Team Reports" does for treports and wteamreports, so an action is identified by its
    // name, and the tests look it up that way. Both columns must match the window letter for
    // letter.
    const std::pair<const char*, const char*> menu[] = {
        {"file", "&File"},
        {"reset", "Reset Data for New Season"},
        {"exit", "&Exit"},
        {"Menu", "&Menu"},
        {"EnterStats", "Enter Statistics"},
        {"Matchups", "View Team Matchups"},
        {"Records", "View Records"},
        {"Scores", "View Scores"},
        {"mnuOutlook", "View Season &Outlook"},
        {"Maintainance", "M&aintainance"},
        {"Schedule", "Input Schedule"},
        {"Weather", "Weather Manager"},
        {"Line", "Line Manager"},
        {"print", "&Print"},
        {"pt", "Print to:"},
        {"p", "Printer"},
        {"treports", "Team Reports"},
        {"Scheduledgames", "Schedule"},
        {"mnuForecastsPrinter", "Week Forecasts"},
        {"mnuOutlookPrinter", "Season Outlook"},
        {"Trends", "NFL Trends"},
        {"Pass", "Passing"},
        {"rush", "Rushing"},
        {"pto", "Total Offense"},
        {"ptd", "Total Defense"},
        {"w", "Window"},
        {"wteamreports", "Team Reports"},
        {"wschedule", "Schedule"},
        {"mnuForecastsWindow", "Week Forecasts"},
        {"mnuOutlookWindow", "Season Outlook"},
        {"Wnfltrens", "NFL Trends"},
        {"ptow", "Passing"},
        {"rtow", "Rushing"},
        {"wto", "Total Offense"},
        {"wtd", "Total Defense"},
        {"help", "&Help"},
        {"hlp", "Help"},
        {"checkforpatch", "Check for Patch or Upgrade"},
        {"About", "About"},
    };
    for (const auto& [name, caption] : menu) {
        QAction* a = action(name);
        EXPECT_EQ(a->text(), caption) << name;
        // QKeySequence() is the empty sequence, so a shortcut given to a listed action other than
        // exit fails here.
        EXPECT_EQ(a->shortcut(), QString(name) == "exit" ? QKeySequence(Qt::CTRL | Qt::Key_X) : QKeySequence()) << name;
    }
    EXPECT_EQ(window.windowTitle(), "Tallyvane 2.0");
}

TEST_F(MainWindowTest, ToolbarHasFourButtonsAGapAndHelp)
{
    auto* toolbar = find<QToolBar>(&window, "Toolbar1");
    EXPECT_EQ(toolbar->iconSize(), QSize(32, 32));
    const auto actions = toolbar->actions();
    // Stops the test on a wrong count, because the loop below indexes the actions from 0 to 5.
    ASSERT_EQ(actions.size(), 6);
    const char* texts[] = {"Enter Statistics", "Head to Head Matchup", "Standings", "View Scores", "", "Help"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(actions[i]->isSeparator(), i == 4) << i;
        // QAction falls back to its text when no tooltip is set. An empty tooltip is compared as
        // an empty text, which fits the separator at 4 and fails for a button.
        EXPECT_EQ(actions[i]->toolTip().isEmpty() ? QString() : actions[i]->text(), texts[i]) << i;
        if (i != 4) {
            EXPECT_EQ(actions[i]->icon().availableSizes(), QList<QSize>{QSize(32, 32)}) << i;
        }
    }
}

// At 200 % scaling Qt draws each picture from its @2x twin, so it stays sharp.
TEST(ProgramPictures, EachHasATwinOfTwiceItsSize)
{
    for (const char* name : {"tallyvane", "enter_statistics", "matchup", "standings", "scores", "help"}) {
        // A picture missing from the resources loads as a null image of size 0 by 0, so the size
        // checks also catch a file that was left out.
        const QImage picture(QStringLiteral(":/icons/%1.png").arg(name));
        const QImage twin(QStringLiteral(":/icons/%1@2x.png").arg(name));
        EXPECT_EQ(picture.size(), QSize(32, 32)) << name;
        EXPECT_EQ(twin.size(), QSize(64, 64)) << name;
    }
}

TEST_F(MainWindowTest, StartsCentredAtItsDesignedSizeWithTheStatusBarBelow)
{
    // The designed size covers the area above the status bar, whose height is added to it. At 96
    // dots per inch 15 twips make a pixel, so 9360 twips are 624 pixels across.
    EXPECT_EQ(window.size(), ui::twipsSize(9360, 6444) + QSize(0, window.statusBar()->height()));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.x(), (display.width() - window.width()) / 2);
    EXPECT_EQ(window.y(), (display.height() - window.height()) / 2);
}

TEST_F(MainWindowTest, ASecondChoiceBringsTheOpenScreenToTheFront)
{
    action("Schedule")->trigger();
    QWidget* first = window.openScreen(MainWindow::Screen::ScheduleEntry);
    ASSERT_NE(first, nullptr);
    action("Schedule")->trigger();
    EXPECT_EQ(window.openScreen(MainWindow::Screen::ScheduleEntry), first);
    // Counting by object name catches a second window that openScreen() would not report.
    EXPECT_EQ(windowsNamed("Schedule_input"), 1);
    EXPECT_TRUE(first->isWindow()) << "a separate window, not a child of the frame";
}

// Each opening that stands on the season completes a GTL.tv left behind by a stopped posting.
class BookmarkAtOpeningTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BookmarkAtOpeningTest, ALaggingBookmarkIsCompletedWithANote)
{
    const QStringList teams = store().teamNames();
    // Five games, so that game 5, which the bookmark is to name next, exists in week 3.
    scheduleWeek(
        3,
        {{teams[0], teams[1]}, {teams[2], teams[3]}, {teams[4], teams[5]}, {teams[6], teams[7]}, {teams[8], teams[9]}});
    // Puts the file one game behind the store. It is written at week 3, game 4 and reconciled
    // there; then the store alone records game 5 as a posting would, and the file still says 4.
    ASSERT_TRUE(bookmark().write({3, 4}));
    data::reconcileBookmarkFile(store(), bookmark());
    store().inTransaction([&] { store().recordBookmark({3, 5}, data::BookmarkChange::Posting); });

    action(GetParam())->trigger();
    const ui::Message note = ui::information(
        "Game 4 of week 3 was saved, but the entry bookmark was not moved on past it. It now names the next game.");
    // The note is searched for among the messages, because this test does not fix how many others
    // an opening screen may give.
    EXPECT_NE(std::find(messenger.messages().begin(), messenger.messages().end(), note), messenger.messages().end())
        << "messages: " << ::testing::PrintToString(messenger.messages());
    // The file holds the week and then the game, a line for each with CRLF endings, so {3, 5} is
    // exactly these six bytes.
    EXPECT_EQ(test::readFile(bookmark().path()), "3\r\n5\r\n");
}

// The action name doubles as the test name, so a new entry must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Openings, BookmarkAtOpeningTest,
                         ::testing::Values("EnterStats", "Matchups", "Records", "Scores"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MainWindowTest, AScreenThatCannotReadItsDataSaysSoAndTheProgramGoesOn)
{
    {
        // Renaming a table through a second connection makes the screen's reading fail when it
        // opens. The block closes that connection before the command runs.
        SQLite::Database other(path("tv.db").toStdString(), SQLite::OPEN_READWRITE);
        other.exec("ALTER TABLE TeamInformation RENAME TO Broken");
    }
    action("Schedule")->trigger();
    EXPECT_EQ(window.openScreen(MainWindow::Screen::ScheduleEntry), nullptr);
    EXPECT_EQ(messenger.last().icon, ui::MessageIcon::Warning);
    // The fixed beginning is compared and the error text after it is left open, since that wording
    // comes from whatever failed.
    EXPECT_TRUE(messenger.last().text.startsWith("The screen could not be opened: "))
        << messenger.last().text.toStdString();
    // A failed opening must not leave the commands switched off, as an open screen may do.
    EXPECT_TRUE(mainCommandsEnabled());
}

TEST_F(MainWindowTest, AnsweringNoToTheResetQuestionChangesNothing)
{
    const QByteArray before = snapshotFiles();
    // Queued before the trigger, because the question is asked and answered before trigger()
    // returns.
    messenger.answerNext(ui::MessageAnswer::No);
    action("reset")->trigger();
    EXPECT_EQ(messenger.last(),
              (ui::Message{"Tallyvane",
                           QStringLiteral("Are You Sure you want to reset all Data for a new Season!\n\nA backup of "
                                          "the season is made first, in %1.")
                               .arg(QDir::toNativeSeparators(QDir(folder()).filePath("backups"))),
                           ui::MessageIcon::Warning, ui::MessageButtons::YesNo}));
    // Two checks, because a window that was created but not registered would escape openScreen()
    // and show up in the count by name.
    EXPECT_EQ(window.openScreen(MainWindow::Screen::ResetStats), nullptr);
    EXPECT_EQ(windowsNamed("ResetStats"), 0);
    EXPECT_EQ(snapshotFiles(), before);
}

TEST_F(MainWindowTest, CtrlXEndsTheProgramEvenFromATextBoxInsideTheFrame)
{
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exits.count(), 1);

    // A line edit takes Ctrl+X as Cut, and the selected text gives it something to cut, so this is
    // the hardest place for the shortcut to win. The MDI area owns the box once it is added, so
    // the test does not delete it.
    auto* box = new QLineEdit(QStringLiteral("typed"));
    QMdiSubWindow* frame = find<QMdiArea>(&window, "MDIArea")->addSubWindow(box);
    frame->show();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exits.count(), 2);
    EXPECT_EQ(box->text(), "typed") << "Ctrl+X must not cut the text";
}

// Figures typed into Enter Statistics and not saved are not lost to Ctrl+X without a question.
TEST_F(MainWindowTest, CtrlXAsksFirstOnlyWhileEnterStatisticsHoldsUnsavedFigures)
{
    scheduleWeek(1, {{"Chicago Bears", "Dallas Cowboys"}, {"New York Jets", "New England Patriots"}});
    // Names week 1, game 1, so the form opens on the first of the two scheduled games.
    ASSERT_TRUE(bookmark().write({1, 1}));
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    action("EnterStats")->trigger();
    auto* form = window.openScreen(MainWindow::Screen::EnterStatistics);
    ASSERT_NE(form, nullptr);
    auto* score = find<QLineEdit>(form, "ScoreA");

    QTest::keyClick(score, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exits.count(), 1) << "nothing typed: ends at once";
    EXPECT_TRUE(messenger.messages().empty());

    QTest::keyClicks(score, "21");
    messenger.answerNext(ui::MessageAnswer::No);
    QTest::keyClick(score, Qt::Key_X, Qt::ControlModifier);
    const ui::Message question{"Tallyvane", "The figures typed for this game are not saved. Exit anyway?",
                               ui::MessageIcon::Warning, ui::MessageButtons::YesNo};
    // Comparing the whole list proves that the question was asked once, and not at all for the
    // first key press.
    EXPECT_EQ(messenger.messages(), std::vector<ui::Message>{question});
    EXPECT_EQ(exits.count(), 1) << "No keeps the program and the figures";
    EXPECT_EQ(score->text(), "21");

    // Goes through the menu action this time, so both the key and the menu are shown to ask. The
    // message count then stands at two, one for No and one for Yes.
    messenger.answerNext(ui::MessageAnswer::Yes);
    action("exit")->trigger();
    EXPECT_EQ(messenger.messages().size(), 2u);
    EXPECT_EQ(exits.count(), 2);

    // Typed back to what the game was shown with: nothing to lose.
    score->clear();
    // Drops the two earlier questions, so the empty list below speaks for the next key press
    // alone.
    messenger.clear();
    QTest::keyClick(score, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_EQ(exits.count(), 3);
}

TEST_F(MainWindowTest, ClosingTheFrameLeavesSeparateWindowsOpen)
{
    action("Schedule")->trigger();
    // Held as a QPointer, so a window deleted along with the frame shows up as null and not as a
    // dangling pointer.
    QPointer<QWidget> schedule = window.openScreen(MainWindow::Screen::ScheduleEntry);
    window.close();
    // A widget given to deleteLater() lives on until deferred deletes are handled. Without this
    // step a wrong deletion would go unnoticed.
    test::processDeferredDeletes();
    EXPECT_FALSE(window.isVisible());
    ASSERT_FALSE(schedule.isNull());
    EXPECT_TRUE(schedule->isVisible());
}

TEST_F(MainWindowTest, AnsweringYesOpensTheResetScreenWhichChangesNothingYet)
{
    const QByteArray before = snapshotFiles();
    messenger.answerNext(ui::MessageAnswer::Yes);
    action("reset")->trigger();
    QWidget* reset = window.openScreen(MainWindow::Screen::ResetStats);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->objectName(), "ResetStats");
    EXPECT_EQ(windowsNamed("ResetStats"), 1);
    // Yes has opened the screen, yet the files must still match the snapshot taken before the
    // question.
    EXPECT_EQ(snapshotFiles(), before);
}

// The action, the screen and the object name can all differ: Records opens Screen::Standings,
// whose window is called "Standings", while Scores opens "Scoresweekly". The object name also
// becomes the test name, so it must be unique in the table.
struct WindowCommand {
    const char* action;
    MainWindow::Screen screen;
    const char* objectName;
};

void PrintTo(const WindowCommand& c, std::ostream* os)
{
    *os << c.action << " opens " << c.objectName;
}

class SeparateWindowCommand : public MainWindowTest, public ::testing::WithParamInterface<WindowCommand> {};

TEST_P(SeparateWindowCommand, OpensItsWindowOnce)
{
    action(GetParam().action)->trigger();
    QWidget* first = window.openScreen(GetParam().screen);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), GetParam().objectName);
    EXPECT_TRUE(first->isWindow());
    // The first window is still open here, so the same pointer and a count of one show that it was
    // reused.
    action(GetParam().action)->trigger();
    EXPECT_EQ(window.openScreen(GetParam().screen), first);
    EXPECT_EQ(windowsNamed(GetParam().objectName), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, SeparateWindowCommand,
                         ::testing::Values(WindowCommand{"Records", MainWindow::Screen::Standings, "Standings"},
                                           WindowCommand{"Scores", MainWindow::Screen::WeeklyScores, "Scoresweekly"},
                                           WindowCommand{"Weather", MainWindow::Screen::WeatherManager,
                                                         "Weather_Manager"},
                                           WindowCommand{"Line", MainWindow::Screen::LineManager, "Line_Manager"},
                                           WindowCommand{"mnuOutlook", MainWindow::Screen::Outlook, "OutlookWindow"}),
                         [](const auto& info) { return std::string(info.param.objectName); });
// clang-format on

} // namespace
} // namespace tv::shell
