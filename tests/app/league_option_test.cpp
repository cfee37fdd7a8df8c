/*
 * Runs the built program with and without --league and checks its exit status, its messages and
 * the number of teams in the database it leaves. Each test owns a temporary folder, and run()
 * points the program at a season folder inside it that does not exist at first. The team count
 * tells the leagues apart: 30 for 1997 and 32 for the current one. Runs within a test build on
 * what the earlier ones left on disk, so their order matters.
 */
#include "program_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::test {
namespace {

int teamsIn(const QString& folder)
{
    // Read-only opening cannot create a database, so a missing file throws and fails the test
    // instead of counting in an empty one. The connection closes on return, before the next run of
    // the program.
    SQLite::Database db(QDir(folder).filePath("tv.db").toStdString(), SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT count(*) FROM TeamInformation").getInt();
}

class LeagueOption : public ::testing::Test {
protected:
    ProgramRun run(const QStringList& arguments)
    {
        // The data folder goes in front of the test's own arguments. The program works in the
        // parent folder because the season folder may not exist yet.
        return runProgram(QStringList{"--data-dir", season()} + arguments, environmentWithoutDisplay(), m_dir.path());
    }
    QString season() const { return m_dir.filePath("season"); }
    QString inFolder(const char* name) const { return m_dir.filePath(name); }
    QString exported() const { return m_dir.filePath("export"); }
    // A schedule of one game: the data command that may create a season in an empty folder.
    QString schedule() const
    {
        // Each call writes the same file anew, so a test may call this more than once. Both teams
        // are known to either league, so the one schedule serves for both.
        QString path = m_dir.filePath("schedule.csv");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("week,away,home\n1,Chicago Bears,Dallas Cowboys\n");
        // The QFile closes when the function returns, so the rows are on disk before the caller
        // starts the program.
        return path;
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(LeagueOption, CreatesASeasonOfTheCurrentLeagueAndKeepsItForLaterRuns)
{
    // Asserted, because the steps that follow need the season this run creates.
    ASSERT_EQ(run({"--league", "current", "--import-schedule", schedule()}).exitStatus, 0);
    EXPECT_EQ(teamsIn(season()), 32);
    // Asking again for the league the folder holds, or for none, uses it as it is.
    EXPECT_EQ(run({"--league", "current", "--export-csv", exported()}).exitStatus, 0);
    EXPECT_EQ(run({"--export-csv", exported()}).exitStatus, 0);
    // Still 32: the two exports neither rebuilt the season nor moved it to the default league.
    EXPECT_EQ(teamsIn(season()), 32);
}

TEST_F(LeagueOption, RefusesAFolderOfTheOtherLeagueInOneLineAndChangesNothing)
{
    // Without --league a new season follows the 1997 league, which is what makes the next run a
    // mismatch.
    ASSERT_EQ(run({"--import-schedule", schedule()}).exitStatus, 0);
    const ProgramRun refused = run({"--league", "current", "--export-csv", exported()});
    EXPECT_EQ(refused.exitStatus, 1);
    // Compared in full, so a further line on standard error would fail the test too.
    EXPECT_EQ(refused.err, QDir::toNativeSeparators(season()) +
                               " holds a season of the 1997 league, not of the current league; --league current "
                               "creates a season only in a folder that holds none.\n");
    EXPECT_EQ(teamsIn(season()), 30);
}

TEST_F(LeagueOption, NamesTheLeaguesItKnows)
{
    const ProgramRun wrong = run({"--league", "2002"});
    EXPECT_EQ(wrong.exitStatus, 1);
    EXPECT_EQ(wrong.err, "tallyvane: --league takes 1997 or current, not '2002'.\n");
    // The bad value is refused before a database is made in the season folder.
    EXPECT_FALSE(QDir(season()).exists("tv.db"));
}

// A backup of a current season put back in a folder of the 1997 league: asked first, naming the
// change; with --yes the folder follows the current league, and --league 1997 then refuses it.
TEST_F(LeagueOption, ARestoreOfABackupOfTheOtherLeagueSaysSoAndTheFolderFollowsIt)
{
    ASSERT_EQ(run({"--league", "current", "--import-schedule", schedule()}).exitStatus, 0);
    ASSERT_EQ(run({"--backup", inFolder("backups")}).exitStatus, 0);
    // The program picks the name of the backup's folder, so the test takes the first entry it
    // finds. NoDotAndDotDot keeps "." from being that entry.
    const QString backup =
        QDir(inFolder("backups"))
            .filePath(QDir(inFolder("backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).front());
    const QString other = inFolder("other");
    // Like run(), but on a second data folder beside the first; inFolder(".") stands for the
    // temporary folder, which is private to the fixture.
    const auto runOther = [&](const QStringList& arguments) {
        return runProgram(QStringList{"--data-dir", other} + arguments, environmentWithoutDisplay(), inFolder("."));
    };
    ASSERT_EQ(runOther({"--import-schedule", schedule()}).exitStatus, 0);
    ASSERT_EQ(teamsIn(other), 30);

    const ProgramRun asked = runOther({"--restore", backup});
    // Without --yes the program only asks: it exits with 2, and the count of 30 below shows that
    // the folder was left as it was.
    EXPECT_EQ(asked.exitStatus, 2);
    EXPECT_TRUE(asked.err.contains("The backup holds a season of the current league (32 teams in 8 divisions), not of "
                                   "the 1997 league, which this season follows: restored, the folder follows the "
                                   "current league."))
        << asked.err.toStdString();
    EXPECT_EQ(teamsIn(other), 30);

    const ProgramRun restored = runOther({"--restore", backup, "--yes"});
    EXPECT_EQ(restored.exitStatus, 0) << restored.err.toStdString();
    EXPECT_TRUE(restored.out.endsWith("The season now follows the current league.\n")) << restored.out.toStdString();
    // The count going from 30 to 32 shows that the restore replaced the teams along with the
    // league.
    EXPECT_EQ(teamsIn(other), 32);
    EXPECT_EQ(runOther({"--league", "1997", "--export-csv", exported()}).exitStatus, 1);
}

} // namespace
} // namespace tv::test
