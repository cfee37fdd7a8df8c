#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "exchange/data_commands.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// What the program is asked to write onto a small file system that is all but full.
struct FullDisk {
    const char* name;
    const char* command;  // --backup, --export-csv or --outlook, into the small file system
    qint64 freeKilobytes; // left free before the command runs; kRoomForTheDatabases: just tv.db and Teamhist.db
};

constexpr qint64 kRoomForTheDatabases = -1;

void PrintTo(const FullDisk& c, std::ostream* os)
{
    *os << c.name;
}

constexpr qint64 kDiskKilobytes = 1024;

// The program run in a mount namespace of its own over a small tmpfs, which needs root and
// unshare (skipped otherwise); the season itself lives on the ordinary disk.
class FullDiskTest : public ::testing::TestWithParam<FullDisk> {
protected:
    void SetUp() override
    {
        m_unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (::geteuid() != 0 || m_unshare.isEmpty())
            GTEST_SKIP() << "a small file system of its own needs root and unshare";
        // A season with every game posted, so each file is of real size.
        ASSERT_TRUE(test::writeFile(m_season.filePath("results.csv"), test::results1997()));
        for (const QStringList& arguments : {QStringList{"--import-schedule", test::season1997Path()},
                                             QStringList{"--import-results", m_season.filePath("results.csv")}}) {
            QProcess program;
            program.start(QStringLiteral(TV_PROGRAM), QStringList{"--data-dir", m_season.path()} + arguments);
            ASSERT_TRUE(program.waitForFinished(60'000));
            ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        }
    }

    // Runs `command` into the mounted folder with `freeKilobytes` left; gives its exit status,
    // what it said, and every file left on the small file system but the filler.
    struct Outcome {
        int status = -1;
        QString said;
        QString left;
    };
    Outcome runOnFullDisk(const char* command, qint64 freeKilobytes)
    {
        const QString mounted = m_scratch.filePath("small");
        QDir().mkpath(mounted);
        QProcess shell;
        shell.setProcessChannelMode(QProcess::SeparateChannels);
        const QString script = QStringLiteral("mount -t tmpfs -o size=%1k tmpfs \"$1\" || exit 99; "
                                              "head -c %2k /dev/zero > \"$1/filler\"; "
                                              "\"$2\" --data-dir \"$3\" %3 \"$1/out\"; status=$?; "
                                              "find \"$1\" -mindepth 1 ! -name filler; exit $status")
                                   .arg(kDiskKilobytes)
                                   .arg(kDiskKilobytes - freeKilobytes)
                                   .arg(QLatin1String(command));
        shell.start(m_unshare, {"-m", "sh", "-c", script, "sh", mounted, QStringLiteral(TV_PROGRAM), m_season.path()});
        EXPECT_TRUE(shell.waitForFinished(60'000));
        return {shell.exitCode(), QString::fromLocal8Bit(shell.readAllStandardError()),
                QString::fromLocal8Bit(shell.readAllStandardOutput())};
    }

    QByteArray seasonFiles() const
    {
        QByteArray all;
        for (const char* name : {"tv.db", "Teamhist.db", "GTL.tv"})
            all += ::tv::test::readFile(m_season.filePath(QLatin1String(name)));
        return all;
    }

    QString m_unshare;
    QTemporaryDir m_season;
    QTemporaryDir m_scratch;
};

TEST_P(FullDiskTest, SaysTheDiskIsFullAndLeavesNothingBehind)
{
    const FullDisk& c = GetParam();
    const QByteArray before = seasonFiles();
    qint64 free = c.freeKilobytes;
    if (free == kRoomForTheDatabases) {
        // tmpfs counts whole pages; the bookmark's few bytes then find none.
        free = 0;
        for (const char* name : {"tv.db", "Teamhist.db"})
            free += (QFileInfo(m_season.filePath(QLatin1String(name))).size() + 4095) / 4096 * 4;
    }
    const Outcome outcome = runOnFullDisk(c.command, free);
    if (outcome.status == 99)
        GTEST_SKIP() << "no tmpfs could be mounted here: " << outcome.said.toStdString();

    EXPECT_EQ(outcome.status, kRefusedExitCode) << outcome.said.toStdString();
    EXPECT_TRUE(outcome.said.contains(QStringLiteral("the disk is full"))) << outcome.said.toStdString();
    EXPECT_FALSE(outcome.said.contains(QStringLiteral("Unknown error"))) << outcome.said.toStdString();
    // The folder named on the command line may be left, empty; no file of the command is.
    EXPECT_TRUE(outcome.left.trimmed().isEmpty() || outcome.left.trimmed().endsWith(QStringLiteral("/out")))
        << outcome.left.toStdString();
    EXPECT_EQ(seasonFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FullDiskTest,
    ::testing::Values(FullDisk{"BackupWithNoRoom", "--backup", 0}, FullDisk{"BackupWithRoomForPart", "--backup", 160},
                      FullDisk{"BackupWithRoomForAllButTheBookmark", "--backup", kRoomForTheDatabases},
                      FullDisk{"ExportWithNoRoom", "--export-csv", 0},
                      FullDisk{"ExportWithRoomForPart", "--export-csv", 40},
                      FullDisk{"OutlookWithNoRoom", "--outlook", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A command that writes the season itself, run with the season on the small file system.
struct FullSeasonDisk {
    const char* name;
    QStringList arguments; // "results", "schedule" and "backup" stand for the files the test makes
    qint64 freeKilobytes;
};

void PrintTo(const FullSeasonDisk& c, std::ostream* os)
{
    *os << c.name;
}

// The 1997 schedule with week 1 posted, and a backup made before the posting.
class FullSeasonDiskTest : public ::testing::TestWithParam<FullSeasonDisk> {
protected:
    void SetUp() override
    {
        m_unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (::geteuid() != 0 || m_unshare.isEmpty())
            GTEST_SKIP() << "a small file system of its own needs root and unshare";
        ASSERT_TRUE(test::writeFile(m_files.filePath("week1.csv"), test::resultsOfWeek(1)));
        ASSERT_TRUE(test::writeFile(m_files.filePath("results"), test::resultsOfWeek(2)));
        ASSERT_TRUE(test::writeFile(m_files.filePath("schedule"),
                                    "week,date,away,home\n17,12/21/1997,Dallas Cowboys,Chicago Bears\n"));
        for (const QStringList& arguments :
             {QStringList{"--import-schedule", test::season1997Path()}, QStringList{"--backup", m_files.path()},
              QStringList{"--import-results", m_files.filePath("week1.csv")}}) {
            QProcess program;
            program.start(QStringLiteral(TV_PROGRAM), QStringList{"--data-dir", m_season.path()} + arguments);
            ASSERT_TRUE(program.waitForFinished(60'000));
            ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        }
        m_backup = QDir(m_files.path()).entryInfoList({"backup-*"}, QDir::Dirs).value(0).filePath();
        ASSERT_FALSE(m_backup.isEmpty());
    }

    // Copies the season onto a small tmpfs filled but for `freeKilobytes`, runs the program on
    // it, then copies what the season folder holds back out into m_after.
    std::pair<int, QString> runOnFullDisk(const QStringList& arguments, qint64 freeKilobytes)
    {
        const QString mounted = m_scratch.filePath("small");
        QDir().mkpath(mounted);
        QStringList given;
        for (const QString& argument : arguments)
            given << (argument == "backup"                        ? m_backup
                      : QFile::exists(m_files.filePath(argument)) ? m_files.filePath(argument)
                                                                  : argument);
        const QString script = QStringLiteral("mount -t tmpfs -o size=%1k tmpfs \"$1\" || exit 99; mkdir \"$1/s\"; "
                                              "cp \"$2\"/tv.db \"$2\"/Teamhist.db \"$2\"/GTL.tv \"$1/s\"; "
                                              "dd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null; "
                                              "truncate -s -%2k \"$1/filler\"; disk=$1; program=$3; after=$4; shift 4; "
                                              "\"$program\" --data-dir \"$disk/s\" \"$@\"; status=$?; "
                                              "rm \"$disk/filler\"; cp -a \"$disk/s/.\" \"$after\"; exit $status")
                                   .arg(kDiskKilobytes)
                                   .arg(freeKilobytes);
        QProcess shell;
        shell.start(m_unshare, QStringList{"-m", "sh", "-c", script, "sh", mounted, m_season.path(),
                                           QStringLiteral(TV_PROGRAM), m_after.path()} +
                                   given);
        EXPECT_TRUE(shell.waitForFinished(60'000));
        return {shell.exitCode(), QString::fromLocal8Bit(shell.readAllStandardError())};
    }

    QString m_unshare;
    QTemporaryDir m_season;
    QTemporaryDir m_files;
    QTemporaryDir m_scratch;
    QTemporaryDir m_after;
    QString m_backup;
};

// Refused with "the disk is full", the season as it was; or done, the change in every file.
// Either way the files agree at the next opening.
TEST_P(FullSeasonDiskTest, SaysTheDiskIsFullOrIsDoneAndTheFilesAgree)
{
    const FullSeasonDisk& c = GetParam();
    QString before;
    {
        const data::SeasonStore season(m_season.path());
        before = test::contentsOf(season);
    }
    const auto [status, said] = runOnFullDisk(c.arguments, c.freeKilobytes);
    if (status == 99)
        GTEST_SKIP() << "no tmpfs could be mounted here: " << said.toStdString();

    EXPECT_FALSE(said.contains(QStringLiteral("Unknown error"))) << said.toStdString();
    if (status != 0) {
        EXPECT_EQ(status, kRefusedExitCode) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("the disk is full"))) << said.toStdString();
    }
    data::SeasonStore after(m_after.path());
    EXPECT_EQ(after.writeRefusal(), "");
    if (!said.contains(QStringLiteral("could not be found out"))) {
        EXPECT_EQ(test::contentsOf(after) != before, status == 0) << said.toStdString();
    }
    const data::BookmarkFile bookmark(QDir(m_after.path()).filePath(QLatin1String(data::BookmarkFile::kFileName)));
    EXPECT_EQ(bookmark.read().bookmark, after.recordedBookmark()->bookmark);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FullSeasonDiskTest,
    ::testing::Values(FullSeasonDisk{"ResultsImportWithNoRoom", {"--import-results", "results"}, 0},
                      FullSeasonDisk{"ResultsImportWithRoomForPart", {"--import-results", "results"}, 16},
                      FullSeasonDisk{"ResultsImportWithRoom", {"--import-results", "results"}, 300},
                      FullSeasonDisk{"ScheduleImportWithNoRoom", {"--import-schedule", "schedule", "--yes"}, 0},
                      FullSeasonDisk{"ScheduleImportWithRoomForPart", {"--import-schedule", "schedule", "--yes"}, 8},
                      FullSeasonDisk{"RestoreWithNoRoom", {"--restore", "backup", "--yes"}, 0},
                      FullSeasonDisk{"RestoreWithRoomForTheKeptSeasonOnly", {"--restore", "backup", "--yes"}, 400}),
    [](const auto& info) { return std::string(info.param.name); });

// GTL.tv alone finds the disk full (strace fails its writes with ENOSPC; skipped without it):
// the change is saved and said to be, the bookmark's failure is named, and the next opening
// writes GTL.tv from tv.db's record.
class BookmarkOnAFullDisk : public FullSeasonDiskTest {};

TEST_P(BookmarkOnAFullDisk, TheChangeIsSavedAndTheFullDiskNamed)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments << (QFile::exists(m_files.filePath(argument)) ? m_files.filePath(argument) : argument);
    const QString bookmarkPath = QDir(m_season.path()).filePath(QLatin1String(data::BookmarkFile::kFileName));
    QProcess program;
    program.setProcessEnvironment(test::tracedEnvironment());
    program.start(strace,
                  QStringList{"-f", "-qq", "-o", "/dev/null", "-P", bookmarkPath, "-e", "trace=write", "-e",
                              "inject=write:error=ENOSPC", QStringLiteral(TV_PROGRAM), "--data-dir", m_season.path()} +
                      arguments);
    ASSERT_TRUE(program.waitForFinished(60'000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("could not be written (the disk is full)"))) << said.toStdString();

    data::SeasonStore season(m_season.path());
    const data::BookmarkFile bookmark(bookmarkPath);
    EXPECT_NE(data::reconcileBookmarkFile(season, bookmark), "");
    EXPECT_EQ(bookmark.read().bookmark, season.recordedBookmark()->bookmark);
}

INSTANTIATE_TEST_SUITE_P(Commands, BookmarkOnAFullDisk,
                         ::testing::Values(FullSeasonDisk{"ResultsImport", {"--import-results", "results"}, 0},
                                           FullSeasonDisk{
                                               "ScheduleImport", {"--import-schedule", "schedule", "--yes"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
