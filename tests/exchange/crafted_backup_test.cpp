/*
 * Checks that a backup altered after it was made is refused on restore with a fitting reason, and
 * that the season's own files keep every byte. One table of alterations drives two suites: the
 * first restores inside the test process, the second runs the program under strace and swaps the
 * history file while the restore is under way. Both make a genuine backup, alter it or a copy of
 * it, take a snapshot of the live files, restore and compare. A further test puts a trigger into
 * the live files themselves and expects the store to open read-only.
 */
#include "exchange/data_actions.h"
#include "exchange/data_commands.h"
#include "exchange/season_backup.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// Agrees to every question, so a refusal in these tests comes from the checks and not from a
// missing confirmation.
const Confirm kYes = [](const QString&, bool) { return true; };

QString in(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QLatin1String(name));
}

// Opened without the create flag, so a wrong file name throws instead of leaving a new empty
// database. The connection closes on return, before a restore looks at the file. One call may hold
// several statements separated by semicolons.
void execIn(const QString& folder, const char* file, const std::string& sql)
{
    SQLite::Database db(in(folder, file).toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// Removes the file first because making a FIFO, a folder or a link fails where the name is already
// taken.
void replaceBy(const QString& folder, const char* name, const std::function<void(const QString&)>& make)
{
    QFile::remove(in(folder, name));
    make(in(folder, name));
}

// A backup the program made, changed by hand into something it would never make.
struct CraftedBackup {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; all they need comes in
    // as the two folders. The second is for files that must lie beyond the backup.
    void (*craft)(const QString& backup, const QString& outside);
    const char* reason; // found in the refusal
};

void PrintTo(const CraftedBackup& c, std::ostream* os)
{
    *os << c.name;
}

// Each reason begins with the name of the file at fault, and craftedHistories() selects rows by
// that beginning, so a new row has to keep to it.
const CraftedBackup kCrafted[] = {
    {"TriggerPointingTheAddressesElsewhere",
     [](const QString& backup, const QString&) {
         // A trigger is stored in the database file and would run inside the program's own later
         // inserts into scores, here rewriting every address.
         execIn(backup, "tv.db",
                "CREATE TRIGGER moved AFTER INSERT ON scores BEGIN UPDATE TeamURL SET URL = 'file:///etc/passwd'; END");
     },
     "tv.db holds the trigger moved, which Tallyvane does not make"},
    {"TriggerEmptyingTheTeams",
     [](const QString& backup, const QString&) {
         execIn(backup, "tv.db", "CREATE TRIGGER gone AFTER INSERT ON scores BEGIN DELETE FROM TeamInformation; END");
     },
     "tv.db holds the trigger gone, which Tallyvane does not make"},
    {"View", [](const QString& backup, const QString&) { execIn(backup, "tv.db", "CREATE VIEW teams AS SELECT 1"); },
     "tv.db holds the view teams, which Tallyvane does not make"},
    {"TableNamedLikeAPath",
     [](const QString& backup, const QString&) { execIn(backup, "tv.db", "CREATE TABLE \"../victim\" (x)"); },
     "tv.db holds the table ../victim, which Tallyvane does not make"},
    {"TeamsAsAViewWithATrigger",
     [](const QString& backup, const QString&) {
         // The view takes over the table's name, so reads still work, and the INSTEAD OF trigger
         // lets updates succeed while changing nothing. The refusal names the renamed table.
         execIn(backup, "tv.db",
                "ALTER TABLE TeamInformation RENAME TO Teams; CREATE VIEW TeamInformation AS SELECT * FROM Teams; "
                "CREATE TRIGGER kept INSTEAD OF UPDATE ON TeamInformation BEGIN SELECT 1; END");
     },
     "tv.db holds the table Teams, which Tallyvane does not make"},
    {"TableOfItsOwnChanged",
     [](const QString& backup, const QString&) {
         // The name is one the program makes, but the columns differ, so comparing names alone
         // would let it through.
         execIn(backup, "tv.db", "DROP TABLE RatingCarry; CREATE TABLE RatingCarry (TeamName TEXT, Rating)");
     },
     "tv.db holds a table RatingCarry that is not the one Tallyvane makes"},
    {"IndexAdded",
     [](const QString& backup, const QString&) { execIn(backup, "tv.db", "CREATE INDEX byWeek ON scores (Week)"); },
     "tv.db holds the index byWeek, which Tallyvane does not make"},
    {"TriggerInTheHistory",
     [](const QString& backup, const QString&) {
         execIn(backup, "Teamhist.db",
                "CREATE TRIGGER h AFTER UPDATE ON \"Chicago Bears\" BEGIN DELETE FROM \"Chicago Bears\"; END");
     },
     "Teamhist.db holds the trigger h, which Tallyvane does not make"},
    {"HistoryTableOfATeamChanged",
     [](const QString& backup, const QString&) {
         execIn(backup, "Teamhist.db",
                "DROP TABLE \"Chicago Bears\"; CREATE TABLE \"Chicago Bears\" (Opponent TEXT PRIMARY KEY, Wins, "
                "Losses, Ties)");
     },
     "Teamhist.db holds a table Chicago Bears that is not the one Tallyvane makes"},
    {"HistoryTableOfNoTeam",
     [](const QString& backup, const QString&) { execIn(backup, "Teamhist.db", "CREATE TABLE \"Nobody\" (x)"); },
     "Teamhist.db holds the table Nobody, which Tallyvane does not make"},
    {"HistoryACopyOfTheSeason",
     [](const QString& backup, const QString&) {
         // QFile::copy does not overwrite, so the old history goes first. The result is a sound
         // database with the tables of the wrong file.
         QFile::remove(in(backup, "Teamhist.db"));
         QFile::copy(in(backup, "tv.db"), in(backup, "Teamhist.db"));
     },
     "Teamhist.db holds the table TeamInformation, which Tallyvane does not make"},
    {"SwappedFiles",
     [](const QString& backup, const QString&) {
         // The swap goes through a third name because rename replaces its target: moving tv.db
         // straight onto Teamhist.db would lose the history.
         std::rename(qPrintable(in(backup, "tv.db")), qPrintable(in(backup, "x")));
         std::rename(qPrintable(in(backup, "Teamhist.db")), qPrintable(in(backup, "tv.db")));
         std::rename(qPrintable(in(backup, "x")), qPrintable(in(backup, "Teamhist.db")));
     },
     "tv.db holds the table Arizona Cardinals, which Tallyvane does not make"},
    {"BookmarkAFifo",
     [](const QString& backup, const QString&) {
         // Opening a FIFO for reading normally blocks until a writer comes, so a restore that
         // opened it before checking its type would hang.
         replaceBy(backup, "GTL.tv", [](const QString& path) { ::mkfifo(qPrintable(path), 0600); });
     },
     "GTL.tv is a special file, not a file"},
    {"SeasonAFolder",
     [](const QString& backup, const QString&) {
         replaceBy(backup, "tv.db", [](const QString& path) { QDir().mkpath(path); });
     },
     "tv.db is a folder, not a file"},
    {"SeasonALinkToAFileOutside",
     [](const QString& backup, const QString& outside) {
         // The link leads to a faithful copy of the season, so its being a link is the only thing
         // left to refuse.
         QFile::copy(in(backup, "tv.db"), in(outside, "tv.db"));
         replaceBy(backup, "tv.db", [&](const QString& path) { QFile::link(in(outside, "tv.db"), path); });
     },
     "tv.db is a link, not a file"},
    {"SeasonPaddedToTwoGigabytes",
     [](const QString& backup, const QString&) {
         QFile file(in(backup, "tv.db"));
         // The size is 2147483648 bytes, one more than a 32-bit int can hold, hence the qint64.
         // The database at the front of the file stays as it was; only the length is wrong.
         ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(qint64(2) * 1024 * 1024 * 1024));
     },
     "tv.db is larger than 8 MB, the most Tallyvane reads from such a file"},
    {"BookmarkOfAMegabyte",
     [](const QString& backup, const QString&) {
         QFile file(in(backup, "GTL.tv"));
         // Appends 1048576 spaces, so the bookmark's own text still stands at the start and the
         // size alone breaks the limit of 64 bytes.
         ASSERT_TRUE(file.open(QIODevice::Append) && file.write(QByteArray(1024 * 1024, ' ')) > 0);
     },
     "GTL.tv is larger than 64 bytes, the most Tallyvane reads from such a file"},
};

class CraftedBackupTest : public tv::test::DataFolderTest, public ::testing::WithParamInterface<CraftedBackup> {
protected:
    // Writes the bookmark before any test body runs, so that GTL.tv is there when the backup is
    // made.
    CraftedBackupTest() { bookmark().write({1, 1}); }

    QTemporaryDir m_backups;
    QTemporaryDir m_outside;
};

TEST_P(CraftedBackupTest, IsRefusedWithItsReasonAndTheSeasonIsUnchanged)
{
    const QString backup = backUpSeason(store(), m_backups.path()).folder;
    GetParam().craft(backup, m_outside.path());
    const QByteArray before = snapshotFiles();

    const ActionResult result = restoreSeasonFrom(store(), backup, kYes);

    ASSERT_EQ(result.status, ActionResult::Status::Refused);
    // Stops the test if it fails, since the next lines read the first problem.
    ASSERT_EQ(result.problems.size(), 1);
    EXPECT_TRUE(result.problems.front().contains(QLatin1String(GetParam().reason)))
        << result.problems.front().toStdString();
    EXPECT_TRUE(result.problems.front().endsWith(QStringLiteral("Nothing has been changed.")));
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_FALSE(QFileInfo::exists(ownBackupFolder(store())));
    // Closing a database can still write to its files, so they are compared once more afterwards.
    closeStore();
    EXPECT_EQ(snapshotFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Backups, CraftedBackupTest, ::testing::ValuesIn(kCrafted),
                         [](const auto& info) { return std::string(info.param.name); });

// A trigger written into the live files by hand, while the program is not running.
TEST_F(CraftedBackupTest, AHostileTriggerInTheLiveFilesOpensThemReadOnlyAndNeverRuns)
{
    // This test runs once and has no parameter, so GetParam() must not be used here.
    closeStore();
    execIn(folder(), "tv.db",
           "CREATE TRIGGER moved AFTER INSERT ON scores BEGIN UPDATE TeamURL SET URL = 'file:///etc/passwd'; END");
    // Taken with the trigger already in place, so the last comparison shows both that it never ran
    // and that the program did not remove it.
    const QByteArray before = snapshotFiles();
    reopenStore();

    EXPECT_TRUE(store().writeRefusal().contains(
        QStringLiteral("open read-only: tv.db holds the trigger moved, which Tallyvane does not make")))
        << store().writeRefusal().toStdString();
    ASSERT_EQ(importScheduleFile(store(), bookmark(), test::season1997Path(), kYes).status,
              ActionResult::Status::Refused);
    closeStore();
    EXPECT_EQ(snapshotFiles(), before);
}

// The crafted history files, swapped into a backup after the restore has looked at it: the
// program is stopped once it has read the backup's tv.db for its copy (strace, skipped without
// it), the crafted Teamhist.db is renamed into the backup, and the program goes on.
class SwappedWhileCopied : public CraftedBackupTest {};

// The crafted backups whose fault is in Teamhist.db alone.
std::vector<CraftedBackup> craftedHistories()
{
    // Yields four rows. SwappedFiles is left out although it changes the history too, because its
    // reason names tv.db.
    std::vector<CraftedBackup> histories;
    for (const CraftedBackup& crafted : kCrafted) {
        if (QLatin1String(crafted.reason).startsWith(QLatin1String("Teamhist.db")))
            histories.push_back(crafted);
    }
    return histories;
}

// The pid strace's record names as stopped by the signal it sent; 0 while there is none.
qint64 stoppedProcess(const QString& record)
{
    // Called again and again while strace is still writing, so a file that is not there yet simply
    // counts as no stop.
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // With -f and -o, strace starts each line with the process id: "4711 --- stopped by
        // SIGSTOP ---" gives 4711.
        if (line.contains("--- stopped by SIGSTOP ---"))
            return line.split(' ').front().toLongLong();
    }
    return 0;
}

TEST_P(SwappedWhileCopied, IsRefusedFromItsCopyAndTheSeasonIsUnchanged)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    const QString backup = backUpSeason(store(), m_backups.path()).folder;
    const QString crafted = m_outside.filePath("crafted");
    QDir().mkpath(crafted);
    // Both databases are copied because HistoryACopyOfTheSeason builds its history out of the
    // tv.db beside it.
    for (const char* name : {"tv.db", "Teamhist.db"})
        ASSERT_TRUE(QFile::copy(in(backup, name), in(crafted, name)));
    GetParam().craft(crafted, m_outside.path());
    // The program opens this season in a process of its own, so the test lets go of it before
    // taking the snapshot.
    closeStore();
    const QByteArray before = snapshotFiles();

    const QString record = m_outside.filePath("record");
    QProcess restore;
    restore.setProcessEnvironment(test::tracedEnvironment());
    // The option -P limits tracing to calls on the backup's tv.db, and trace=read matches the read
    // call but not pread64. With when=1 the signal comes with the first such call only, so the
    // program is stopped once.
    restore.start(strace, {"-f", "-qq", "-o", record, "-P", in(backup, "tv.db"), "-e", "trace=read", "-e",
                           "inject=read:signal=SIGSTOP:when=1", QStringLiteral(TV_PROGRAM), "--data-dir", folder(),
                           "--restore", backup, "--yes"});
    qint64 program = 0;
    // Looks for the stop about every 10 milliseconds. If the program ends without being stopped,
    // the loop ends with 0 and the assertion below shows what was said.
    while (program == 0 && !restore.waitForFinished(10))
        program = stoppedProcess(record);
    ASSERT_NE(program, 0) << restore.readAllStandardError().toStdString();
    // A rename puts the whole file in place in one step, but works only within one file system,
    // which both temporary folders share when they lie under the same temporary path.
    ASSERT_EQ(std::rename(qPrintable(in(crafted, "Teamhist.db")), qPrintable(in(backup, "Teamhist.db"))), 0);
    ::kill(static_cast<pid_t>(program), SIGCONT);
    ASSERT_TRUE(restore.waitForFinished(60'000));

    const QString said = QString::fromLocal8Bit(restore.readAllStandardError());
    // strace ends with the exit code of the program it ran, so this is the program's own.
    EXPECT_EQ(restore.exitCode(), kRefusedExitCode) << said.toStdString();
    // This wording ties the refusal to the check of the copied files, and the line after it asks
    // for the reason found in them.
    EXPECT_TRUE(said.contains(QStringLiteral("are not the ones that were checked"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String(GetParam().reason))) << said.toStdString();
    EXPECT_EQ(snapshotFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Backups, SwappedWhileCopied, ::testing::ValuesIn(craftedHistories()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
