/*
 * Checks how a new season's folder is made, both from the main window's menu and at a first
 * desktop start, by sending keys to the real dialogs and reading the files that result. A modal
 * dialog holds up the code that opens it, so a test hands over its keystrokes as a function first,
 * and a timer runs them inside the dialog's event loop. Afterwards the test reads the league from
 * the new database, the recorded messages and the programs the desktop was asked to start.
 * Listings of whole folders with their contents show where nothing was written.
 */
#include "shell/new_season/first_start_dialog.h"
#include "shell/new_season/new_season_folder_dialog.h"
#include "shell/new_season/season_folder.h"
#include "shell/season_data.h"
#include "support/failing_vfs.h"
#include "support/main_window_fixture.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

using common::League;

// The keys a user presses in a dialog, sent to whichever control has the focus (once the
// dialog is active again after another one closed over it).
QWidget* focused()
{
    // A fatal assertion cannot be used in a function that returns a value, hence EXPECT_TRUE.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    return QApplication::focusWidget();
}

// The focus is looked up again at each call, so after Tab or an Alt key the next press goes to the
// newly focused control.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

void type(const QString& text)
{
    // The focus is looked up once, so the whole text goes to one control.
    QTest::keyClicks(focused(), text);
}

// Answers the next modal dialog once it is up and active, as a user at the keyboard would.
void whenDialogShows(const char* objectName, std::function<void()> answer)
{
    // A zero timer fires when an event loop next runs, which is the dialog's own loop once it is
    // shown. This must therefore be called before the dialog is opened. The name is captured as a
    // bare pointer and has to outlive the timer, as a string literal does.
    QTimer::singleShot(0, [objectName, answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr) << "no dialog came up";
        EXPECT_EQ(dialog->objectName(), objectName);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // Keys go to the application's focused widget, so without this wait the first ones could
        // reach a control outside the dialog.
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }));
        answer();
        // A button's mnemonic clicks it a moment later; a failed expectation must not leave the
        // dialog waiting for ever.
        const auto closed = [dialog] { return QApplication::activeModalWidget() != dialog; };
        // Waits two seconds at most. The check compares the dialog's address without following it,
        // so it works even if the dialog has been destroyed by then.
        if (!QTest::qWaitFor(closed, 2000)) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->close();
        }
    });
}

// The league tv.db records: empty when it records none, as a 1997 season's does.
QString recordedLayout(const QString& folder)
{
    // Opened read-only, so that looking cannot create or alter anything: a missing tv.db throws
    // instead of being made.
    SQLite::Database db(QDir(folder).filePath("tv.db").toStdString(), SQLite::OPEN_READONLY);
    if (!db.tableExists("LeagueLayout"))
        return {};
    return QString::fromStdString(db.execAndGet("SELECT Layout FROM LeagueLayout").getString());
}

// Every file under `folder` with its bytes, for checks that nothing was written.
QStringList everything(const QString& folder)
{
    QStringList found;
    // Hidden and system entries are included, and folders are listed as well as files, so a
    // leftover dot file or an empty folder is noticed too.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Base64 turns arbitrary bytes into plain text, so a change of content alters the entry.
        found << path + "=" + QString::fromLatin1(test::readFile(path).toBase64());
    }
    // The iterator promises no order, and two listings are compared entry by entry.
    found.sort();
    return found;
}

// Works with two folders: folder() holds the season that is open in the main window, and elsewhere
// is where the new one is to go.
class NewSeasonFolder : public test::MainWindowTest {
protected:
    // Opens File > New Season Folder and runs `keys` in the dialog.
    void chooseByKeyboard(std::function<void()> keys)
    {
        // The keys must be set up before the trigger, which does not return until the dialog has
        // closed. Code after this call therefore sees the finished result.
        whenDialogShows("NewSeasonFolderDialog", std::move(keys));
        action("mnuNewFolder")->trigger();
    }

    // Exists and is empty when a test starts, and is removed with its contents when the fixture
    // goes.
    QTemporaryDir elsewhere;
};

TEST_F(NewSeasonFolder, MakesASeasonOfTheCurrentLeagueByDefaultAndOpensItInPlaceOfThisOne)
{
    // Neither "seasons" nor "2026" exists yet, so both levels have to be made.
    const QString made = elsewhere.filePath("seasons/2026");
    const QByteArray before = snapshotFiles();
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    chooseByKeyboard([&] {
        // Alt+F goes straight to the folder box and leaves the league choice alone, so the default
        // league is what gets made.
        press(Qt::Key_F, Qt::AltModifier);
        type(made);
        press(Qt::Key_Return);
    });

    EXPECT_EQ(recordedLayout(made), "current");
    EXPECT_EQ(data::SeasonStore(made).layout().league, League::Current);
    for (const char* file : {"tv.db", "Teamhist.db", "GTL.tv"})
        EXPECT_TRUE(QDir(made).exists(file)) << file;
    // No answer was queued for this question, so the expectations below rest on the messenger's
    // own reply, which opens the new season.
    ASSERT_EQ(messenger.messages().size(), 1u);
    EXPECT_EQ(messenger.last(),
              (ui::Message{"Tallyvane",
                           "A new season of the current league has been made in " + made +
                               ".\n\nOpen it now? This window closes, and Tallyvane starts again on the new season. "
                               "This season stays as it is, in " +
                               folder() + ".",
                           ui::MessageIcon::Information, ui::MessageButtons::YesNo}));
    ASSERT_EQ(desktop.startedPrograms.size(), 1u);
    // The list starts with the program itself, followed by its arguments.
    EXPECT_EQ(desktop.startedPrograms.front(),
              (QStringList{QCoreApplication::applicationFilePath(), "--data-dir", made}));
    EXPECT_EQ(exits.count(), 1);
    // The old season's files must stay as they were, even though the window has asked to exit.
    EXPECT_EQ(snapshotFiles(), before);
}

TEST_F(NewSeasonFolder, The1997LeagueIsADownArrowAwayAndTheSeasonIsKeptWhenNotOpened)
{
    // The folder already exists here and is empty, which is accepted just as a folder still to be
    // made is.
    const QString made = elsewhere.path();
    messenger.answerNext(ui::MessageAnswer::No);
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    chooseByKeyboard([&] {
        // The league choice has the focus when the dialog opens, so Down moves from the current
        // league to 1997 and Tab goes on to the folder box.
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
        type(made);
        // Key_Enter is the Enter key of the number pad, while the other tests send Key_Return;
        // both must accept the dialog.
        press(Qt::Key_Enter);
    });

    EXPECT_EQ(recordedLayout(made), "");
    EXPECT_EQ(data::SeasonStore(made).layout().league, League::Y1997);
    EXPECT_TRUE(messenger.last().text.startsWith("A new season of the 1997 league has been made in "));
    EXPECT_TRUE(desktop.startedPrograms.empty());
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(window.isVisible());
}

// Figures typed into Enter Statistics are not lost to the switch: it asks as Exit does.
TEST_F(NewSeasonFolder, UnsavedFiguresKeepThisSeasonOpenWhenTheUserSaysSo)
{
    scheduleWeek(1, {{"Chicago Bears", "Dallas Cowboys"}});
    // Names week 1, game 1, so Enter Statistics opens on the game just scheduled and can take a
    // score.
    ASSERT_TRUE(bookmark().write({1, 1}));
    action("EnterStats")->trigger();
    auto* score = test::find<QLineEdit>(window.openScreen(MainWindow::Screen::EnterStatistics), "ScoreA");
    QTest::keyClicks(score, "21");
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    messenger.answerNext(ui::MessageAnswer::Yes); // open it now
    messenger.answerNext(ui::MessageAnswer::No);  // but not at the cost of the figures
    const QString made = elsewhere.filePath("2026");
    chooseByKeyboard([&] {
        press(Qt::Key_F, Qt::AltModifier);
        type(made);
        press(Qt::Key_Return);
    });

    // The offer to open the new season comes first and the question about the figures second,
    // using up the two queued answers in that order.
    ASSERT_EQ(messenger.messages().size(), 2u);
    EXPECT_EQ(messenger.last().text, "The figures typed for this game are not saved. Exit anyway?");
    // The figures have to be settled before another program is started; otherwise No would leave
    // two programs running.
    EXPECT_TRUE(desktop.startedPrograms.empty());
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(score->text(), "21");
    EXPECT_EQ(recordedLayout(made), "current") << "the new season is made all the same";
}

TEST_F(NewSeasonFolder, AProgramThatCannotStartLeavesThisSeasonOpenAndSaysHowToOpenTheNewOne)
{
    // Makes the recording desktop report that the program could not be started.
    desktop.succeed = false;
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    const QString made = elsewhere.filePath("2026");
    chooseByKeyboard([&] {
        press(Qt::Key_F, Qt::AltModifier);
        type(made);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(messenger.last(), ui::warning("Tallyvane could not be started on the new season. Start it with: "
                                            "tallyvane --data-dir " +
                                            made));
    // Exit may follow a successful start alone. After a failed one it would leave the user with no
    // season open.
    EXPECT_EQ(exits.count(), 0);
}

// A disk that fills up while the files are made: the message says so, and neither the folder
// the dialog made nor any file of the new season is left behind.
TEST_F(NewSeasonFolder, ADiskThatFillsUpLeavesNothingBehind)
{
    test::FailingVfs vfs;
    vfs.arm(test::WriteFault{"tv.db.new", 1, test::WriteFault::Kind::DiskFull});
    const QString made = elsewhere.filePath("2026");
    chooseByKeyboard([&] {
        press(Qt::Key_F, Qt::AltModifier);
        type(made);
        press(Qt::Key_Return);
        // The failure leaves the dialog up, so Escape is needed to close it.
        press(Qt::Key_Escape);
    });
    // Proves that the armed fault was really met, so the message checked below stems from the full
    // disk.
    EXPECT_TRUE(vfs.fired());
    ASSERT_EQ(messenger.messages().size(), 1u);
    EXPECT_TRUE(messenger.last().text.startsWith("The new season could not be made in " + made + ": "))
        << messenger.last().text.toStdString();
    // The listing includes folders, so an empty one named 2026 would fail this too.
    EXPECT_TRUE(everything(elsewhere.path()).isEmpty());
    EXPECT_TRUE(desktop.startedPrograms.empty());
}

// Browse opens where the typed folder is (the home folder when none is typed) and puts the
// folder chosen there in the box.
TEST_F(NewSeasonFolder, BrowseFillsInTheFolderChosen)
{
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir("empty"));
    const QString chosen = elsewhere.filePath("empty");
    QString openedIn;
    chooseByKeyboard([&] {
        // The file dialog is modal as well and opens from inside the keys, so its answer is also
        // set up first. Space on the Browse button then does not return until that dialog has
        // closed.
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            openedIn = files->directory().absolutePath();
            files->selectFile(chosen);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(files)->accept();
        });
        // Two tabs lead from the league choice past the folder box to Browse, and Space presses
        // it.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        // Without a window manager nothing gives the dialog its activation back.
        QApplication::activeModalWidget()->activateWindow();
        EXPECT_EQ(test::find<QLineEdit>(nullptr, "txtFolder")->text(), chosen);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(openedIn, QDir::homePath());
}

TEST_F(NewSeasonFolder, EscapeMakesNothing)
{
    chooseByKeyboard([&] {
        press(Qt::Key_Tab);
        // A whole path to a new folder, which would be accepted, so Escape is what keeps it from
        // being made.
        type(elsewhere.filePath("new"));
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(everything(elsewhere.path()).isEmpty());
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_TRUE(desktop.startedPrograms.empty());
}

// A folder that cannot take a new season: each refused with its message, nothing written
// anywhere, and the dialog left open for another choice.
struct RefusedFolder {
    const char* name;
    std::function<QString(const QString& elsewhere, const QString& season)> prepare; // gives the text typed
    const char* message;                                                             // {folder}: what was typed
};

void PrintTo(const RefusedFolder& c, std::ostream* os)
{
    *os << c.name;
}

// The folder is prepared by a function and not given as a text, because this table is built before
// the temporary folders of a test exist.
const RefusedFolder kRefusedFolders[] = {
    {"NotEmpty",
     [](const QString& elsewhere, const QString&) {
         QFile notes(elsewhere + "/notes.txt");
         (void)notes.open(QIODevice::WriteOnly);
         // The QFile destructor writes out the buffer and closes the file on return, before the
         // dialog looks at the folder.
         notes.write("mine\n");
         return elsewhere;
     },
     "{folder} is not empty. A new season needs a folder of its own: choose an empty folder, or make a new one. "
     "Nothing has been written."},
    {"OnlyAHiddenFile",
     [](const QString& elsewhere, const QString&) {
         // An empty file whose name starts with a dot: a plain listing leaves it out, yet the
         // folder must count as not empty.
         QFile hidden(elsewhere + "/.keep");
         (void)hidden.open(QIODevice::WriteOnly);
         return elsewhere;
     },
     "{folder} is not empty. A new season needs a folder of its own: choose an empty folder, or make a new one. "
     "Nothing has been written."},
    {"ThisSeasonsFolder", [](const QString&, const QString& season) { return season; },
     "{folder} already holds a season. A new season needs a folder of its own: choose an empty folder, or make a "
     "new one. Nothing has been written."},
    {"HalfASeason",
     [](const QString& elsewhere, const QString& season) {
         // One file of a season is enough, even without tv.db. The expected text is "already holds
         // a season" and not "is not empty", so the season check has to win over the emptiness
         // check.
         QFile::copy(season + "/Teamhist.db", elsewhere + "/Teamhist.db");
         return elsewhere;
     },
     "{folder} already holds a season. A new season needs a folder of its own: choose an empty folder, or make a "
     "new one. Nothing has been written."},
    {"AFile",
     [](const QString& elsewhere, const QString&) {
         QFile file(elsewhere + "/season");
         (void)file.open(QIODevice::WriteOnly);
         return elsewhere + "/season";
     },
     "{folder} is a file, not a folder. Choose an empty folder for the new season. Nothing has been written."},
    {"NoFolderTyped", [](const QString&, const QString&) { return QString(); },
     "Type the whole path of the folder for the new season (for example ~/Seasons/2026), or choose one with "
     "Browse."},
    {"NotAWholePath", [](const QString&, const QString&) { return QStringLiteral("seasons/2026"); },
     "Type the whole path of the folder for the new season (for example ~/Seasons/2026), or choose one with "
     "Browse."},
};

class NewSeasonFolderRefuses : public NewSeasonFolder, public ::testing::WithParamInterface<RefusedFolder> {};

TEST_P(NewSeasonFolderRefuses, WithAClearMessageAndNothingWritten)
{
    // Runs before the two listings, so that the files it creates count as already there.
    const QString typed = GetParam().prepare(elsewhere.path(), folder());
    const QStringList beforeThere = everything(elsewhere.path());
    const QStringList beforeHere = everything(folder());
    bool stayedOpen = false;
    chooseByKeyboard([&] {
        press(Qt::Key_F, Qt::AltModifier);
        // With an empty text no key is sent and the folder box stays blank, which is the
        // NoFolderTyped case.
        type(typed);
        press(Qt::Key_Return);
        // Noted while the keys run, because Escape has closed the dialog by the time
        // chooseByKeyboard() returns.
        stayedOpen = QApplication::activeModalWidget() &&
                     QApplication::activeModalWidget()->objectName() == "NewSeasonFolderDialog";
        // The folder's text is chosen, ready to be typed over.
        EXPECT_EQ(test::find<QLineEdit>(nullptr, "txtFolder")->selectedText(), typed);
        press(Qt::Key_Escape);
    });

    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messenger.messages().size(), 1u);
    // The placeholder is replaced by the text exactly as typed. The last two cases have no
    // placeholder, so their messages stay unchanged.
    EXPECT_EQ(messenger.last(),
              ui::warning(QString::fromUtf8(GetParam().message).replace("{folder}", typed), "New Season Folder"));
    EXPECT_EQ(everything(elsewhere.path()), beforeThere);
    EXPECT_EQ(everything(folder()), beforeHere);
    EXPECT_TRUE(desktop.startedPrograms.empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, NewSeasonFolderRefuses, ::testing::ValuesIn(kRefusedFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewSeasonFolderDialogTest, TheFolderIsTypedWithTheHomeFolderAsTilde)
{
    // The result is a whole path or an empty string. Outer blanks and a closing slash are dropped,
    // and a tilde stands for the home folder when it is alone or followed by a slash, so
    // "~other/season" is refused just as the relative "season" is.
    const QString home = QDir::homePath();
    EXPECT_EQ(typedFolder("~/Seasons/2026/"), home + "/Seasons/2026");
    EXPECT_EQ(typedFolder("  /srv/season  "), "/srv/season");
    EXPECT_EQ(typedFolder("~"), home);
    EXPECT_EQ(typedFolder("~other/season"), "");
    EXPECT_EQ(typedFolder("season"), "");
    EXPECT_EQ(typedFolder(""), "");
}

// The desktop entry's first start, on the user's own data folder that holds no season yet.
class DesktopFirstStart : public ::testing::Test {
protected:
    // Passes no league and true for a desktop start, the combination that asks when the folder
    // holds no season. The call blocks in the dialog, so the keys are set up before it.
    StartLeague startAnswering(std::function<void()> keys)
    {
        whenDialogShows("FirstStartDialog", std::move(keys));
        return leagueForStart(userFolder.path(), std::nullopt, true);
    }

    // What the start then opens, as the program's start does.
    common::League openedLeague(const StartLeague& start)
    {
        const SeasonData opened = openSeasonData(userFolder.path(), start.league);
        EXPECT_NE(opened.store, nullptr) << opened.error.toStdString();
        // A failed EXPECT does not stop the function, so this avoids following a null store. The
        // test is already marked as failed, whichever league comes back.
        return opened.store ? opened.store->layout().league : League::Y1997;
    }

    QTemporaryDir userFolder;
};

TEST_F(DesktopFirstStart, AsksAndMakesASeasonOfTheCurrentLeagueAtEnter)
{
    const StartLeague start = startAnswering([] { press(Qt::Key_Return); });
    EXPECT_FALSE(start.quit);
    // Opening comes before recordedLayout(), because openSeasonData() makes the season in an empty
    // folder and recordedLayout() needs a tv.db to read.
    EXPECT_EQ(openedLeague(start), League::Current);
    EXPECT_EQ(recordedLayout(userFolder.path()), "current");
}

TEST_F(DesktopFirstStart, MakesThe1997LeagueWhenThatIsChosen)
{
    const StartLeague start = startAnswering([] {
        // Alt+1 picks the 1997 league and Alt+S presses the button that goes on, so this route
        // uses mnemonics where the test above uses Return.
        press(Qt::Key_1, Qt::AltModifier);
        press(Qt::Key_S, Qt::AltModifier);
    });
    EXPECT_EQ(openedLeague(start), League::Y1997);
    EXPECT_EQ(recordedLayout(userFolder.path()), "");
}

TEST_F(DesktopFirstStart, EscapeQuitsWithoutMakingAnything)
{
    const StartLeague start = startAnswering([] { press(Qt::Key_Escape); });
    EXPECT_TRUE(start.quit);
    EXPECT_TRUE(everything(userFolder.path()).isEmpty());
}

// Any other start makes its season as it always has, without a question: a dialog would stay up
// and the test would not end.
TEST_F(DesktopFirstStart, IsNotAskedOnAnyOtherStart)
{
    // The first call is not a desktop start, and the next two name a league, which comes back
    // unchanged. An empty league means that no choice was made.
    EXPECT_EQ(leagueForStart(userFolder.path(), std::nullopt, false).league, std::nullopt);
    EXPECT_EQ(leagueForStart(userFolder.path(), League::Y1997, true).league, League::Y1997);
    EXPECT_EQ(leagueForStart(userFolder.path(), League::Current, true).league, League::Current);
    // Makes a season in the folder, so the next call differs from the one in startAnswering() by
    // the folder's contents alone, and no question is asked.
    ASSERT_NE(openSeasonData(userFolder.path()).store, nullptr);
    const StartLeague again = leagueForStart(userFolder.path(), std::nullopt, true);
    EXPECT_FALSE(again.quit);
    EXPECT_EQ(again.league, std::nullopt);
}

} // namespace
} // namespace tv::shell
