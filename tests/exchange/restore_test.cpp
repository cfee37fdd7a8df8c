#include "exchange/data_actions.h"
#include "exchange/season_backup.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

const Confirm kYes = [](const QString&, bool) { return true; };

void runOnSeason(const QString& folder, const std::string& sql)
{
    SQLite::Database db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// The rollback journal of a save over tv.db as it stood before its commit, and tv.db put back
// as it was two saves earlier: a journal that belongs to another state of the file.
void leaveForeignJournal(const QString& folder)
{
    const QString season = QDir(folder).filePath(data::SeasonStore::kSeasonFile);
    const QByteArray older = tv::test::readFile(season);
    QByteArray journal;
    for (int version = 1; version <= 3; ++version) {
        SQLite::Database db(season.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA journal_mode = DELETE");
        db.exec("PRAGMA synchronous = OFF");
        db.exec("BEGIN IMMEDIATE");
        db.exec("PRAGMA user_version = " + std::to_string(version));
        journal = tv::test::readFile(season + "-journal");
        db.exec("COMMIT");
    }
    ASSERT_TRUE(exchange::test::writeFile(season, older));
    ASSERT_TRUE(exchange::test::writeFile(season + "-journal", journal));
}

struct Damage {
    const char* name;
    std::function<void(const QString& folder)> apply;
};

void PrintTo(const Damage& c, std::ostream* os)
{
    *os << c.name;
}

// A season opened read-only because its files are damaged or do not add up: the restore is
// the way back, and the files it replaces are kept aside first.
class RestoreOverAFaultySeason : public tv::test::DataFolderTest, public ::testing::WithParamInterface<Damage> {
protected:
    QTemporaryDir m_backups;
};

TEST_P(RestoreOverAFaultySeason, PutsTheBackupInPlaceAndKeepsTheFaultyFilesAside)
{
    scheduleWeek(1, {{QStringLiteral("Chicago Bears"), QStringLiteral("Dallas Cowboys")}});
    const QString backup = backUpSeason(store(), m_backups.path()).folder;
    const QByteArray good = snapshotFiles();
    closeStore();
    GetParam().apply(folder());
    const QByteArray faulty = tv::test::readFile(path(data::SeasonStore::kSeasonFile));
    const bool journal = QFile::exists(path("tv.db-journal"));
    reopenStore();
    ASSERT_FALSE(store().writeRefusal().isEmpty());

    const ActionResult restored = restoreSeasonFrom(store(), backup, kYes);
    ASSERT_EQ(restored.status, ActionResult::Status::Done) << restored.problems.join('\n').toStdString();
    EXPECT_EQ(store().writeRefusal(), "");
    EXPECT_EQ(snapshotFiles(), good);
    EXPECT_FALSE(QFile::exists(path("tv.db-journal")));

    const QStringList kept = QDir(path("backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    const QString aside = QDir(path("backups")).filePath(kept.front());
    EXPECT_NE(restored.report.indexOf(QStringLiteral("the season it replaced is kept in %1.").arg(aside)), -1)
        << restored.report.toStdString();
    EXPECT_EQ(tv::test::readFile(QDir(aside).filePath(data::SeasonStore::kSeasonFile)), faulty);
    EXPECT_EQ(QFile::exists(QDir(aside).filePath("tv.db-journal")), journal);

    reopenStore();
    EXPECT_EQ(store().writeRefusal(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RestoreOverAFaultySeason,
    ::testing::Values(Damage{"GarbagePages",
                             [](const QString& folder) {
                                 QFile file(QDir(folder).filePath(data::SeasonStore::kSeasonFile));
                                 ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                 file.seek(2 * 4096);
                                 file.write(QByteArray(2 * 4096, '\xa5'));
                             }},
                      Damage{"SeasonNotAddingUp",
                             [](const QString& folder) {
                                 runOnSeason(folder,
                                             "UPDATE TeamInformation SET Wins = 3 WHERE TeamName = 'Chicago Bears'");
                             }},
                      Damage{"JournalOfAnotherState", leaveForeignJournal}),
    [](const auto& info) { return std::string(info.param.name); });

class BackupWithoutBookmark : public tv::test::DataFolderTest {
protected:
    QTemporaryDir m_backups;
};

// GTL.tv gone while the program runs: the backup takes the two databases and says so, and a
// restore of it writes GTL.tv from the next game recorded in tv.db.
TEST_F(BackupWithoutBookmark, TakesWhatTheFolderHoldsAndARestoreWritesTheBookmarkFromTheRecord)
{
    store().inTransaction([&] { store().recordBookmark({3, 4}, data::BookmarkChange::Edited); });
    ASSERT_TRUE(QFile::remove(bookmark().path()));

    const ActionResult made = backUpSeasonTo(store(), m_backups.path());
    ASSERT_EQ(made.status, ActionResult::Status::Done) << made.problems.join('\n').toStdString();
    const QStringList folders = QDir(m_backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    const QString backup = QDir(m_backups.path()).filePath(folders.front());
    EXPECT_EQ(made.report, QStringLiteral("Backed up the season to %1. GTL.tv was not in %2, so the backup holds tv.db "
                                          "and Teamhist.db only; the next game to enter is recorded in tv.db, and a "
                                          "restore of the backup writes GTL.tv from it.")
                               .arg(backup, folder()));
    EXPECT_TRUE(QFile::exists(QDir(backup).filePath("tv.db")));
    EXPECT_FALSE(QFile::exists(QDir(backup).filePath("GTL.tv")));

    store().inTransaction([&] { store().recordBookmark({9, 1}, data::BookmarkChange::Edited); });
    ASSERT_TRUE(bookmark().write({9, 1}));
    EXPECT_EQ(backupProblem(backup), "");
    const ActionResult restored = restoreSeasonFrom(store(), backup, kYes);
    ASSERT_EQ(restored.status, ActionResult::Status::Done) << restored.problems.join('\n').toStdString();
    EXPECT_EQ(tv::test::readFile(bookmark().path()), QByteArray("3\r\n4\r\n"));
    EXPECT_EQ(store().recordedBookmark()->bookmark, (data::Bookmark{3, 4}));
}

TEST_F(BackupWithoutBookmark, TheResetsBackupTakesWhatTheFolderHoldsToo)
{
    ASSERT_TRUE(QFile::remove(bookmark().path()));
    const MadeBackup made = backUpSeason(store(), ownBackupFolder(store()), QStringLiteral("before-reset"));
    EXPECT_TRUE(made.note.startsWith("GTL.tv was not in ")) << made.note.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(made.folder).filePath("Teamhist.db")));
}

// The real program's restore under strace, of a backup of the season taken before a week was
// scheduled; `m_backedUp` and `m_changed` are the folder's contents then and now.
class TracedRestore : public tv::test::DataFolderTest {
protected:
    struct Run {
        QProcess::ExitStatus exitStatus;
        int exitCode;
        QString said;
    };

    void SetUp() override
    {
        if (m_strace.isEmpty())
            GTEST_SKIP() << "strace is not installed";
        m_backup = backUpSeason(store(), m_backups.path()).folder;
        m_backedUp = test::contentsOf(store());
        scheduleWeek(1, {{QStringLiteral("Chicago Bears"), QStringLiteral("Dallas Cowboys")}});
        m_changed = test::contentsOf(store());
        closeStore();
    }

    // `tracing`: strace's options that choose and fail the system calls. None when it did not end.
    std::optional<Run> restore(const QStringList& tracing) const
    {
        QProcess restore;
        restore.setProcessEnvironment(test::tracedEnvironment());
        restore.start(m_strace, QStringList{"-f", "-qq", "-o", "/dev/null"} + tracing +
                                    QStringList{QStringLiteral(TV_PROGRAM), "--data-dir", folder(), "--restore",
                                                m_backup, "--yes"});
        if (!restore.waitForFinished(60'000))
            return std::nullopt;
        return Run{restore.exitStatus(), restore.exitCode(),
                   QString::fromLocal8Bit(restore.readAllStandardOutput() + restore.readAllStandardError())};
    }

    QString m_backedUp;
    QString m_changed;

private:
    const QString m_strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    QTemporaryDir m_backups;
    QString m_backup;
};

// A restore whose renames fail (strace makes every rename from the N-th on fail with EIO; the
// first is the marker's, skipped without strace): it says what it did, and the next opening
// holds the backup whole either way.
struct FailingRenames {
    const char* name;
    const char* from; // strace's when=
    const char* said; // in its output
    int exitCode;
};

void PrintTo(const FailingRenames& c, std::ostream* os)
{
    *os << c.name;
}

class RestoreWithFailingRenames : public TracedRestore, public ::testing::WithParamInterface<FailingRenames> {};

TEST_P(RestoreWithFailingRenames, SaysWhatItDidAndTheNextOpeningHoldsTheBackup)
{
    const FailingRenames& c = GetParam();
    ASSERT_NE(m_changed, m_backedUp);

    const auto run = restore(
        {"-e", "trace=rename", "-e", QStringLiteral("inject=rename:error=EIO:when=%1").arg(QLatin1String(c.from))});
    ASSERT_TRUE(run);
    const QString& said = run->said;
    EXPECT_EQ(run->exitCode, c.exitCode) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String(c.said))) << said.toStdString();
    if (c.exitCode != 0) {
        EXPECT_TRUE(said.contains(QStringLiteral("The season as it was is kept in %1")
                                      .arg(QDir(folder()).filePath(QStringLiteral("backups/backup-")))))
            << said.toStdString();
    }

    reopenStore();
    EXPECT_EQ(store().writeRefusal(), "");
    EXPECT_EQ(test::contentsOf(store()), m_backedUp);
    EXPECT_EQ(bookmark().read().bookmark, store().recordedBookmark()->bookmark);
}

INSTANTIATE_TEST_SUITE_P(Renames, RestoreWithFailingRenames,
                         ::testing::Values(
                             // The one failed rename is made again by the reopening.
                             FailingRenames{"OneFails", "3", "Restored the season from", 0},
                             FailingRenames{"AllButTheFirstFail", "3+",
                                            "Teamhist.db and GTL.tv could not be put in place. The rest of the "
                                            "backup is put in place the next time the season is opened",
                                            2},
                             FailingRenames{"AllFail", "2+",
                                            "tv.db, Teamhist.db and GTL.tv could not be put in place. The rest of the "
                                            "backup is put in place the next time the season is opened",
                                            2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A restore on a disk that fails every opening of tv.db from the N-th on (strace): the program
// is never ended by it, says the backup is in place exactly when it is, and the next opening
// holds one of the two seasons whole. From the third, the files are put in place and then cannot
// be opened again.
class RestoreOnAFailingDisk : public TracedRestore, public ::testing::WithParamInterface<int> {};

TEST_P(RestoreOnAFailingDisk, NeverEndsTheProgramAndLeavesOneSeasonWhole)
{
    const auto run = restore({"-P", QDir(folder()).filePath("tv.db"), "-e", "trace=openat", "-e",
                              QStringLiteral("inject=openat:error=EIO:when=%1+").arg(GetParam())});
    ASSERT_TRUE(run);
    const QString& said = run->said;
    ASSERT_EQ(run->exitStatus, QProcess::NormalExit) << said.toStdString();
    ASSERT_TRUE(run->exitCode == 0 || run->exitCode == 2) << said.toStdString();

    reopenStore();
    const QString now = test::contentsOf(store());
    EXPECT_TRUE(now == m_backedUp || now == m_changed);
    if (run->exitCode == 0)
        EXPECT_EQ(now, m_backedUp);
    else
        EXPECT_EQ(said.contains(QLatin1String("in place")), now == m_backedUp) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Restores, RestoreOnAFailingDisk, ::testing::Range(1, 5));

} // namespace
} // namespace tv::exchange
