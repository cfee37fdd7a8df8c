/*
 * Changes a season through the screens and the exchange actions and checks that the next-game and
 * progress texts in the status bar follow. Each row of kLiveCases makes one change through the
 * helpers of LiveStatusBarTest and returns the screen that made it, or null if there is none to
 * check. The test first confirms the common starting text, runs the change, lets pending events
 * run with settle, and then compares both texts. A further test narrows the window and checks how
 * a long text is cut.
 */
#include "common/elided_label.h"
#include "entry/box_score.h"
#include "exchange/data_actions.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

// The status bar follows each change as it is committed, while the screen that made it is
// still open.
namespace tv::shell {
namespace {

using test::find;

// Answers yes to any question an exchange action asks, so no dialog holds up the test.
const auto kYes = [](const QString&, bool) { return true; };

// Weeks 1 and 2 scheduled with four games; the bookmark on the first.
class LiveStatusBarTest : public test::MainWindowTest {
public:
    LiveStatusBarTest()
    {
        // Three games here and one in week 2 make up the "of 4" in the expected progress texts.
        scheduleWeek(1, {{"Chicago Bears", "Dallas Cowboys"},
                         {"New York Jets", "New England Patriots"},
                         {"Denver Broncos", "Oakland Raiders"}});
        scheduleWeek(2, {{"Buffalo Bills", "Miami Dolphins"}});
        bookmark().write({1, 1});
    }
    using MainWindowTest::action;
    using MainWindowTest::bookmark;
    using MainWindowTest::path;
    using MainWindowTest::store;
    // The functions in kLiveCases are not members of the fixture, so all they use has to be
    // public: this accessor, the names listed above and the helpers below.
    MainWindow& mainWindow() { return window; }

    QString next() { return find<QLabel>(&window, "StatusNext")->text(); }
    QString progress() { return find<QLabel>(&window, "StatusProgress")->text(); }

    // Asked for anew at each use instead of being kept, since saving or closing may end the form;
    // postThroughTheForm relies on getting null then.
    QWidget* form() { return window.openScreen(MainWindow::Screen::EnterStatistics); }
    QWidget* list()
    {
        action("mnuCorrect")->trigger();
        return window.openScreen(MainWindow::Screen::PostedGames);
    }
    void click(QWidget* root, const char* button)
    {
        QTest::mouseClick(find<QPushButton>(root, QLatin1String(button)), Qt::LeftButton);
    }
    // Row 1 is the first game listed.
    void choose(QWidget* games, int row)
    {
        auto* view = find<QTableView>(games, "GamesGrid");
        // Rows are counted from 1 here and from 0 in the model, so row 1 becomes index 0.
        view->setCurrentIndex(view->model()->index(row - 1, 0));
    }

    // Keys in a game on the open form and saves it.
    void typeAndSave()
    {
        for (int i = 0; i < entry::kBoxCount; ++i)
            find<QLineEdit>(form(), entry::boxName(i))->setText(QStringLiteral("10"));
        // Set after the loop, so this value stands whatever the loop put in the box.
        find<QLineEdit>(form(), "ScoreA")->setText(QStringLiteral("21"));
        find<QRadioButton>(form(), "Option1")->click();
        click(form(), "SSCommand1");
    }
    void postThroughTheForm(int games)
    {
        action("EnterStats")->trigger();
        for (int i = 0; i < games; ++i)
            typeAndSave();
        // The form is closed only if it is still open after the last save.
        if (form())
            click(form(), "SSCommand2");
        // Lets deletions requested by the closing take place now, so that a screen opened next is
        // not confused with the old one. processEvents alone does not carry out deferred
        // deletions.
        test::processDeferredDeletes();
    }
    // What the status bar shows once the change's own action has ended.
    void settle() { QCoreApplication::processEvents(); }

    // Separate from the season's own folder, so a backup never lies among the files it copies.
    QTemporaryDir backups;
};

struct LiveCase {
    const char* name;
    // Makes the change; gives the screen that made it, which must still be open.
    std::function<QWidget*(LiveStatusBarTest&)> change;
    // Both expected texts are whole and in UTF-8, because of the dash; the test converts them with
    // fromUtf8.
    const char* next;
    const char* progress;
};

void PrintTo(const LiveCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveStatus : public LiveStatusBarTest, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(LiveStatus, FollowsTheChangeWhileItsScreenIsOpen)
{
    settle();
    // All cases start from this text, so a different one afterwards can only come from the change.
    ASSERT_EQ(next(), "Next: week 1, game 1 \u2014 Chicago Bears at Dallas Cowboys");
    // A QPointer turns null if the events run by settle delete the screen, where a plain pointer
    // would be left dangling.
    const QPointer<QWidget> screen = GetParam().change(*this);
    settle();
    EXPECT_EQ(next(), QString::fromUtf8(GetParam().next));
    EXPECT_EQ(progress(), QString::fromUtf8(GetParam().progress));
    if (screen) {
        EXPECT_TRUE(screen->isVisible()) << "the screen that made the change is still open";
    }
}

const LiveCase kLiveCases[] = {
    {"SaveInEnterStatistics",
     [](LiveStatusBarTest& t) -> QWidget* {
         // Saving game 1 moves the text on to game 2 and the count from 0 to 1.
         t.action("EnterStats")->trigger();
         t.typeAndSave();
         return t.form();
     },
     "Next: week 1, game 2 \u2014 New York Jets at New England Patriots", "1 of 4 scheduled games posted"},
    {"SecondSaveInARow",
     [](LiveStatusBarTest& t) -> QWidget* {
         t.action("EnterStats")->trigger();
         t.typeAndSave();
         t.typeAndSave();
         return t.form();
     },
     "Next: week 1, game 3 \u2014 Denver Broncos at Oakland Raiders", "2 of 4 scheduled games posted"},
    // A correction changes neither text; what another program renamed meanwhile is read with it.
    {"Correction",
     [](LiveStatusBarTest& t) -> QWidget* {
         t.postThroughTheForm(1);
         {
             // Opened past the program's own store, as another program would do, and closed by the
             // end of the block before the correction is saved.
             SQLite::Database db(t.path("tv.db").toStdString(), SQLite::OPEN_READWRITE);
             // Columns count from none: Away is the first game of the week, Away1 the second. The
             // next game therefore changes from New York Jets to Denver Broncos at New England
             // Patriots, which shows that the schedule is read again.
             db.exec("UPDATE Schedule SET Away1 = 'Denver Broncos' WHERE Week = 1");
         }
         QWidget* games = t.list();
         t.choose(games, 1);
         t.click(games, "cmdCorrect");
         find<QLineEdit>(t.form(), "ScoreA")->setText(QStringLiteral("3"));
         t.typeAndSave();
         return games;
     },
     "Next: week 1, game 2 \u2014 Denver Broncos at New England Patriots", "1 of 4 scheduled games posted"},
    {"TakeBackInTheList",
     [](LiveStatusBarTest& t) -> QWidget* {
         t.postThroughTheForm(1);
         QWidget* games = t.list();
         t.choose(games, 1);
         // Taking back the only posted game returns both texts to where they began: game 1 next, 0
         // of 4 posted.
         t.click(games, "cmdDelete");
         return games;
     },
     "Next: week 1, game 1 \u2014 Chicago Bears at Dallas Cowboys", "0 of 4 scheduled games posted"},
    {"LateEntry",
     [](LiveStatusBarTest& t) -> QWidget* {
         // Two games are posted, the first is taken back, which leaves one, and the game then
         // chosen in row 2 is entered. That makes two again, and with games 1 and 2 both posted,
         // game 3 is next.
         t.postThroughTheForm(2);
         QWidget* games = t.list();
         t.choose(games, 1);
         t.click(games, "cmdDelete");
         t.choose(games, 2);
         t.click(games, "cmdEnter");
         t.typeAndSave();
         return games;
     },
     "Next: week 1, game 3 \u2014 Denver Broncos at Oakland Raiders", "2 of 4 scheduled games posted"},
    {"ScheduleEntry",
     [](LiveStatusBarTest& t) -> QWidget* {
         t.action("Schedule")->trigger();
         QWidget* schedule = t.mainWindow().openScreen(MainWindow::Screen::ScheduleEntry);
         t.click(schedule, "SSCommand1");
         t.click(schedule, "SSCommand1");
         for (const auto& [box, team] :
              {std::pair{"DBCombo1(0)", "Seattle Seahawks"}, {"DBCombo1(1)", "Kansas City Chiefs"}}) {
             // Emptied first and then typed key by key, so the box gets the same edit signals as
             // from a user; setText would not send textEdited. The total rises from 4 to 5, so the
             // game is added and replaces none.
             find<QComboBox>(schedule, QLatin1String(box))->lineEdit()->clear();
             QTest::keyClicks(find<QComboBox>(schedule, QLatin1String(box))->lineEdit(), QLatin1String(team));
         }
         t.click(schedule, "SSCommand3");
         return schedule;
     },
     "Next: week 1, game 1 \u2014 Chicago Bears at Dallas Cowboys", "0 of 5 scheduled games posted"},
    // Posted games whose slots were edited away by hand count no longer.
    {"ScheduleEditedOverPostedGames",
     [](LiveStatusBarTest& t) -> QWidget* {
         t.postThroughTheForm(3);
         {
             SQLite::Database db(t.path("tv.db").toStdString(), SQLite::OPEN_READWRITE);
             // Clears the second and third games of week 1, and the next statement the only game
             // of week 2. Of the three posted games just Chicago Bears at Dallas Cowboys is still
             // scheduled, hence "1 of 1" and the singular "game".
             db.exec("UPDATE Schedule SET Away1 = 'No Game', Home1 = 'No Game', Away2 = 'No Game', "
                     "Home2 = 'No Game' WHERE Week = 1");
             db.exec("UPDATE Schedule SET Away = 'No Game', Home = 'No Game' WHERE Week = 2");
         }
         t.action("Schedule")->trigger();
         QWidget* schedule = t.mainWindow().openScreen(MainWindow::Screen::ScheduleEntry);
         // The edit above went past the program, so a save on the screen gives the status bar a
         // change to follow.
         t.click(schedule, "SSCommand3");
         return schedule;
     },
     "Next: nothing, every scheduled game is posted", "1 of 1 scheduled game posted"},
    // The File menu's commands run these over the same store.
    {"ScheduleImport",
     [](LiveStatusBarTest& t) -> QWidget* {
         QFile file(t.path("schedule.csv"));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // Two games in weeks that had none: 4 and 2 make 6. Week 1, game 1 still comes first, so
         // the next game stays the same.
         file.write("week,away,home\n3,Seattle Seahawks,Kansas City Chiefs\n4,Seattle Seahawks,Kansas City Chiefs\n");
         // Closed before the import so that the buffered text is in the file when it is read.
         file.close();
         const auto result = exchange::importScheduleFile(t.store(), t.bookmark(), file.fileName(), kYes);
         EXPECT_EQ(result.status, exchange::ActionResult::Status::Done) << result.problems.join('\n').toStdString();
         return nullptr;
     },
     "Next: week 1, game 1 \u2014 Chicago Bears at Dallas Cowboys", "0 of 6 scheduled games posted"},
    {"Restore",
     [](LiveStatusBarTest& t) -> QWidget* {
         // Made before any game is posted, so restoring it has to bring the count back from 2 to
         // 0.
         EXPECT_EQ(exchange::backUpSeasonTo(t.store(), t.backups.path()).status, exchange::ActionResult::Status::Done);
         t.postThroughTheForm(2);
         t.settle();
         EXPECT_EQ(t.progress(), "2 of 4 scheduled games posted");
         // The folder was empty before, so the first subfolder is the backup just made.
         const QString backup =
             QDir(t.backups.path()).filePath(QDir(t.backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)[0]);
         const auto result = exchange::restoreSeasonFrom(t.store(), backup, kYes);
         EXPECT_EQ(result.status, exchange::ActionResult::Status::Done) << result.problems.join('\n').toStdString();
         return nullptr;
     },
     "Next: week 1, game 1 \u2014 Chicago Bears at Dallas Cowboys", "0 of 4 scheduled games posted"},
    {"Reset",
     [](LiveStatusBarTest& t) -> QWidget* {
         // One game is posted first, so the reset has both a result and a schedule to clear; the
         // progress text then becomes empty.
         t.postThroughTheForm(1);
         t.action("reset")->trigger();
         t.click(t.mainWindow().openScreen(MainWindow::Screen::ResetStats), "SSCommand1");
         return nullptr;
     },
     "No schedule yet: File > Import Schedule\u2026, or Maintainance > Input Schedule", ""},
};

INSTANTIATE_TEST_SUITE_P(Change, LiveStatus, ::testing::ValuesIn(kLiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text longer than the bar is cut with "…", whole in its tooltip, and the read-only mark
// keeps its own place beside it.
TEST_F(LiveStatusBarTest, LongTextIsElidedAndWholeInItsTooltip)
{
    scheduleWeek(1, {{"San Francisco 49ers", "Tampa Bay Buccaneers"}});
    settle();
    // Narrow enough that the long team names no longer fit; the height stays as it is.
    window.resize(360, window.height());
    settle();
    auto* label = find<ui::ElidedLabel>(&window, "StatusNext");
    const QString whole = QStringLiteral("Next: week 1, game 1 \u2014 San Francisco 49ers at Tampa Bay Buccaneers");
    // text() gives the whole text even when the label shows less; shownText() gives what is drawn,
    // ending in the ellipsis.
    EXPECT_EQ(label->text(), whole);
    EXPECT_EQ(label->toolTip(), whole);
    EXPECT_TRUE(label->shownText().endsWith(QStringLiteral("\u2026"))) << label->shownText().toStdString();
    // QRect::right() is the last column inside the label, one less than its left edge plus its
    // width, so labels that touch still pass and overlapping ones fail.
    EXPECT_LE(label->geometry().right(), find<QLabel>(&window, "StatusProgress")->geometry().left());
}

} // namespace
} // namespace tv::shell
