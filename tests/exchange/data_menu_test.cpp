/*
 * Triggers the data commands of a menu with recorders in place of the dialogs and message boxes,
 * then checks what was asked, what was reported and what became of the season's files. A test
 * fills the answer queues of RecordingDialogs, triggers an action by its object name, and reads
 * the messenger, the store or snapshotFiles() afterwards. The later tests use real widgets
 * instead: the results question, the system file dialogs and the reset screen, whose reset must
 * leave a backup behind.
 */
#include "exchange/data_dialogs.h"
#include "exchange/data_menu.h"
#include "exchange/results_import_dialog.h"
#include "exchange/season_backup.h"
#include "exchange_test_support.h"
#include "maintenance/reset_stats_screen.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// Answers the file dialogs and the results question from queues, and notes the titles asked.
class RecordingDialogs final : public DataDialogs {
public:
    // An empty queue stands for a user who cancels: next() then gives a null string and the other
    // two give nullopt. Each answer serves one dialog, so a repeated command needs its answers
    // queued again.
    std::deque<QString> paths;
    std::deque<std::optional<ResultsAnswer>> resultsAnswers;
    std::deque<std::optional<QString>> seasonAnswers;
    // Holds titles and the text of the results question in the order they came up, so a test can
    // check the sequence across different dialogs.
    QStringList asked;
    // Keeps just the latest list offered; a further season question overwrites it.
    QStringList seasonsOffered;

    QString csvFile(QWidget*, const QString& title) override { return next(title); }
    QString folder(QWidget*, const QString& title) override { return next(title); }
    std::optional<ResultsAnswer> confirmResults(QWidget*, const QString& question) override
    {
        asked << question;
        // The conditional yields a copy, which has to be made before pop_front destroys the
        // element.
        auto answer = resultsAnswers.empty() ? std::nullopt : resultsAnswers.front();
        if (!resultsAnswers.empty())
            resultsAnswers.pop_front();
        return answer;
    }

    std::optional<QString> season(QWidget*, const QString& title, const QStringList& seasons) override
    {
        asked << title;
        seasonsOffered = seasons;
        auto answer = seasonAnswers.empty() ? std::nullopt : seasonAnswers.front();
        if (!seasonAnswers.empty())
            seasonAnswers.pop_front();
        return answer;
    }

private:
    // csvFile and folder both draw on `paths`, so a test that opens both kinds must queue its
    // paths in the order of the calls. The title is noted even when the answer is a cancel.
    QString next(const QString& title)
    {
        asked << title;
        QString path = paths.empty() ? QString() : paths.front();
        if (!paths.empty())
            paths.pop_front();
        return path;
    }
};

class DataMenuTest : public tv::test::DataFolderTest {
protected:
    DataMenuTest()
    {
        bookmark().write({1, 1});
        auto owned = std::make_unique<RecordingDialogs>();
        // Taken before the move empties `owned`. Ownership passes to the menu, so the fixture must
        // not delete the dialogs.
        dialogs = owned.get();
        menu = new DataMenu(store(), bookmark(), messenger, std::move(owned), &window);
        auto* reset = new QAction(QStringLiteral("Reset Data for New Season"), &window);
        fileMenu.addAction(reset);
        menu->addTo(&fileMenu, reset);
    }

    // Searches below the window, not in fileMenu. The command has run to its end when this
    // returns, so its effects can be checked at once.
    void trigger(const char* name) { tv::test::find<QAction>(&window, QLatin1String(name))->trigger(); }

    QWidget window;
    QMenu fileMenu;
    tv::test::RecordingMessenger messenger;
    RecordingDialogs* dialogs = nullptr;
    DataMenu* menu = nullptr;
};

TEST_F(DataMenuTest, TheFiveCommandsStandBeforeTheReset)
{
    // Separators show as "-". The empty name at the end is the reset action, which the fixture
    // gives no object name.
    QStringList names;
    for (const QAction* action : fileMenu.actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(names,
              QStringList({"ImportSchedule", "ImportResults", "ExportCsv", "BackUpSeason", "RestoreSeason", "-", ""}));
}

TEST_F(DataMenuTest, AScheduleAndItsResultsComeInThroughTheMenu)
{
    dialogs->paths = {test::season1997Path()};
    trigger("ImportSchedule");
    // The first message is the Yes/No question and the second the outcome. No answer was queued,
    // yet the import went ahead: the recorder agrees unless told otherwise.
    ASSERT_EQ(messenger.messages().size(), 2u);
    EXPECT_EQ(messenger.messages()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(messenger.last(), ui::information(QStringLiteral("Imported the schedule of weeks 1 to 17: 240 games.")));

    ASSERT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), test::results1997()));
    dialogs->paths = {path(QStringLiteral("results.csv"))};
    dialogs->resultsAnswers = {DataDialogs::ResultsAnswer{false}};
    trigger("ImportResults");
    // The question about results goes through the dialogs, not the messenger, so it is looked for
    // in `asked`.
    EXPECT_EQ(dialogs->asked.back(), QStringLiteral("Post the results in results.csv, from week 1, game 1 on, as Enter "
                                                    "Statistics would? Either every game of the file is posted or, if "
                                                    "any of it is refused, none."));
    EXPECT_EQ(messenger.last().icon, ui::MessageIcon::Information);
    EXPECT_EQ(store().allScores().size(), 240u);
}

TEST_F(DataMenuTest, ARefusedFileIsShownWithItsProblemsAndNoAnswerOrNoFileChangesNothing)
{
    // Both data lines are bad, and both must be reported together instead of the import stopping
    // at the first.
    ASSERT_TRUE(test::writeFile(path(QStringLiteral("bad.csv")), "week,away,home\n1,Jetz,Ravens\n0,Jets,Bills\n"));
    const QByteArray before = snapshotFiles();
    dialogs->paths = {path(QStringLiteral("bad.csv"))};
    trigger("ImportSchedule");
    EXPECT_EQ(messenger.last(), ui::warning(QStringLiteral(
                                    "The schedule was not imported; nothing has been written:\n\nline 2, column 2: "
                                    "no team of the league is called \"Jetz\".\nline 3, column 1: the week \"0\" "
                                    "is not a week of the schedule, which has weeks 1 to 24.")));
    // Cleared so that the check for no messages below covers just the three commands that follow.
    messenger.clear();

    trigger("ImportSchedule"); // the file dialog cancelled
    // The import above used up its path, so this one is queued for ImportResults, which then finds
    // no answer to its question. That leaves `paths` empty again for RestoreSeason.
    dialogs->paths = {path(QStringLiteral("bad.csv"))};
    trigger("ImportResults"); // the question answered No
    trigger("RestoreSeason"); // the folder dialog cancelled
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_EQ(snapshotFiles(), before);
}

// The same week of two seasons: taken whole, the Dolphins would play twice in it.
TEST_F(DataMenuTest, AFileOfSeveralSeasonsAsksWhichOneAndTakesItsRowsAlone)
{
    const QString schedule = path(QStringLiteral("schedules.csv"));
    ASSERT_TRUE(test::writeFile(schedule, "season,week,away,home\n1997,1,Jets,Bills\n1996,1,Dolphins,Patriots\n"
                                          "1997,1,Dolphins,Patriots\n"));
    const QString results = path(QStringLiteral("results.csv"));
    ASSERT_TRUE(test::writeFile(results, "season,week,away,home,ScoreA,ScoreB,covered\n1996,1,Dolphins,Patriots,3,"
                                         "0,away\n1997,1,Jets,Bills,10,7,away\n"));
    const QByteArray before = snapshotFiles();
    dialogs->paths = {schedule};
    trigger("ImportSchedule"); // which season: cancelled
    // The file names 1997 first and twice; the offer is sorted and lists each season once.
    EXPECT_EQ(dialogs->seasonsOffered, (QStringList{"1996", "1997"}));
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_EQ(snapshotFiles(), before);

    // The cancelled attempt has already consumed the path, so it is queued a second time.
    dialogs->paths = {schedule};
    dialogs->seasonAnswers = {QStringLiteral("1997")};
    trigger("ImportSchedule");
    EXPECT_EQ(messenger.last(), ui::information(QStringLiteral("Imported the schedule of week 1: 2 games.")));
    // The Dolphins' 1997 game is the third row of the file but becomes game 2, because the row of
    // 1996 between them is not counted.
    EXPECT_EQ(store().week(1)->away(2), QStringLiteral("Miami Dolphins"));

    dialogs->paths = {results};
    dialogs->seasonAnswers = {QStringLiteral("1997")};
    dialogs->resultsAnswers = {DataDialogs::ResultsAnswer{true}};
    trigger("ImportResults");
    // The last three entries are the file dialog, the season dialog and the results question.
    // mid() takes the first two, which share a title.
    EXPECT_EQ(dialogs->asked.mid(dialogs->asked.size() - 3, 2),
              (QStringList{"Import Results from CSV", "Import Results from CSV"}));
    EXPECT_EQ(messenger.last().icon, ui::MessageIcon::Information) << messenger.last().text.toStdString();
    // The 1996 row comes first in the file with an away score of 3, so a single score of 10 shows
    // that the 1997 row was the one posted.
    ASSERT_EQ(store().allScores().size(), 1u);
    EXPECT_EQ(store().allScores().front().awayScore, 10);
}

TEST_F(DataMenuTest, ABackupRestoresAfterItsQuestion)
{
    QTemporaryDir backups;
    dialogs->paths = {backups.path()};
    trigger("BackUpSeason");
    EXPECT_TRUE(messenger.last().text.startsWith(QStringLiteral("Backed up the season to ")));
    // The test does not know the name given to the backup, so it takes the first folder found in
    // the otherwise empty directory.
    const QString backup =
        QDir(backups.path()).filePath(QDir(backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).front());
    const QByteArray backedUp = snapshotFiles();

    dialogs->paths = {test::season1997Path()};
    trigger("ImportSchedule");
    // The state that a declined restore must leave alone; `backedUp` is the one that an accepted
    // restore must bring back.
    const QByteArray scheduled = snapshotFiles();
    // Applies to the next question alone, so the second restore below is accepted.
    messenger.answerNext(ui::MessageAnswer::No);
    dialogs->paths = {backup};
    trigger("RestoreSeason");
    EXPECT_EQ(snapshotFiles(), scheduled);

    dialogs->paths = {backup};
    trigger("RestoreSeason");
    EXPECT_TRUE(messenger.last().text.startsWith(QStringLiteral("Restored the season from ")))
        << messenger.last().text.toStdString();
    EXPECT_EQ(snapshotFiles(), backedUp);
    // Checked through the store as well as the files: the store already open must show the
    // restored season, where game 1 is unscheduled.
    EXPECT_EQ(store().week(1)->away(1), QStringLiteral("No Game"));
}

TEST(ResultsImportDialogTest, BlankFiguresCountAsZeroOnlyWhenTicked)
{
    // A new dialog for either value, so the box starts unticked both times.
    for (const bool tick : {false, true}) {
        ResultsImportDialog dialog(QStringLiteral("Post?"));
        dialog.show();
        auto* box = tv::test::find<QCheckBox>(&dialog, QStringLiteral("BlankAsZero"));
        EXPECT_FALSE(box->isChecked());
        if (tick)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QTest::mouseClick(tv::test::find<QPushButton>(&dialog, QStringLiteral("Yes")), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.blankAsZero(), tick);
    }
}

// Answers the next file dialog once it is open: notes the folder it opened in and picks `path`
// (a file or a folder), or cancels for an empty path.
void answerFileDialog(QString& openedIn, const QString& path)
{
    // Call this before the dialog is opened: opening blocks the caller, and the dialog's own event
    // loop then runs the timer. `openedIn` is captured by reference and must outlive that call,
    // while `path` is copied.
    QTimer::singleShot(0, [&openedIn, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        openedIn = dialog->directory().absolutePath();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog, so the cast gives access.
        // The call is virtual and still reaches the override.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the choice
    });
}

TEST(SystemDataDialogsTest, EachFileDialogOpensWhereTheLastOneWasLeft)
{
    QTemporaryDir top;
    const QDir folder(top.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("schedules")) && folder.mkpath(QStringLiteral("backups")));
    const QString schedule = folder.filePath(QStringLiteral("schedules/1997.csv"));
    // The file has to exist, since accepting a choice that is missing would be turned down by the
    // dialog.
    ASSERT_TRUE(test::writeFile(schedule, "week,away,home\n"));
    const QString backups = folder.filePath(QStringLiteral("backups"));

    SystemDataDialogs dialogs;
    QString openedIn;
    answerFileDialog(openedIn, schedule);
    EXPECT_EQ(dialogs.csvFile(nullptr, QStringLiteral("Import")), schedule);
    EXPECT_EQ(openedIn, QDir::currentPath());

    // Picking a file moves the starting point to the file's folder, and csvFile and folder share
    // it: this folder dialog opens in "schedules".
    answerFileDialog(openedIn, backups);
    EXPECT_EQ(dialogs.folder(nullptr, QStringLiteral("Back Up")), backups);
    EXPECT_EQ(openedIn, folder.filePath(QStringLiteral("schedules")));

    // Picking a folder makes that folder itself the next starting point, not its parent. The
    // dialog is then cancelled, and another is opened to see that the place has not moved.
    answerFileDialog(openedIn, QString());
    EXPECT_EQ(dialogs.csvFile(nullptr, QStringLiteral("Import")), QString());
    EXPECT_EQ(openedIn, backups);
    answerFileDialog(openedIn, QString());
    dialogs.csvFile(nullptr, QStringLiteral("Import"));
    EXPECT_EQ(openedIn, backups) << "a cancelled dialog moves nothing";
}

class ResetBackupTest : public tv::test::DataFolderTest {};

TEST_F(ResetBackupTest, TheResetKeepsTheSeasonAsItWasInABackupFirst)
{
    bookmark().write({1, 1});
    // Gives the reset something to wipe, so the backup can be told apart from the season after the
    // reset.
    scheduleWeek(1, {{QStringLiteral("Chicago Bears"), QStringLiteral("Dallas Cowboys")}});
    const QByteArray before = snapshotFiles();
    tv::test::RecordingMessenger messenger;
    maintenance::ResetStatsScreen screen(store(), bookmark(), messenger);
    screen.show();
    QTest::mouseClick(tv::test::find<QPushButton>(&screen, QStringLiteral("SSCommand1")), Qt::LeftButton);
    EXPECT_EQ(store().week(1)->away(1), QStringLiteral("No Game"));

    const QDir backups(ownBackupFolder(store()));
    const QStringList made = backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.front().endsWith(QStringLiteral("-before-reset")));
    const QDir backup(backups.filePath(made.front()));
    // The file order and the "|" between the files must match what snapshotFiles() builds, or the
    // comparison fails even for a perfect backup.
    EXPECT_EQ(tv::test::readFile(backup.filePath("tv.db")) + "|" + tv::test::readFile(backup.filePath("Teamhist.db")) +
                  "|" + tv::test::readFile(backup.filePath("GTL.tv")),
              before);
}

} // namespace
} // namespace tv::exchange
