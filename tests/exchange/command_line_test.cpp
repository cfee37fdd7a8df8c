/*
 * Runs the built program as a child process and checks what a user of the command line gets: the
 * exit code, both output streams and the bytes of the season files. The fixture owns two temporary
 * folders, one that is the program's working directory and holds the season, one for input files,
 * exports and backups. run() starts the program and returns what it said, and dataFiles() turns
 * the season into one byte array to compare before and after. Steps within a test build on each
 * other, because a first schedule import creates the season that later commands work on. Refused
 * command lines share one parameterised body at the end.
 */
#include "exchange_test_support.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// The outcome of one finished run. The default of -1 lies outside the 0 to 255 a normal exit can
// give on Unix, so an unfilled value cannot pass for a real one.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program itself, in a data folder of its own, with no display of any kind to use.
class CommandLineTest : public ::testing::Test {
protected:
    // Without --data-dir among the arguments the program uses the season in its working directory,
    // which is why m_data is set as that. A test can pass another program to put a wrapper in
    // front of the real one.
    ProgramRun run(const QStringList& arguments, const QString& program = QStringLiteral(TV_PROGRAM))
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A display inherited from the developer's session would hide an attempt to open a window,
        // and QT_QPA_PLATFORM could pick a Qt platform that needs no display.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(variable));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_data.path());
        process.start(program, arguments);
        // A program that could not be started fails here too, since the wait then returns false.
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QString dataFile(const char* name) const { return m_data.filePath(QLatin1String(name)); }
    QString scratch(const char* name) const { return m_scratch.filePath(QLatin1String(name)); }

    // The season files joined in a fixed order, so that one comparison covers them all. A file
    // that cannot be opened counts as a marker text, so its vanishing changes the result as well.
    QByteArray dataFiles() const
    {
        QByteArray all;
        for (const char* name : {"tv.db", "Teamhist.db", "GTL.tv"}) {
            QFile file(dataFile(name));
            all += file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        }
        return all;
    }

    // Both folders are made anew for each test and removed with it. Input and output stay out of
    // the season's folder, so they cannot be mistaken for season data.
    QTemporaryDir m_data;
    QTemporaryDir m_scratch;
};

TEST_F(CommandLineTest, TheFiveActionsEachSayWhatTheyDidInOneLine)
{
    // The folder is empty at this point, so the message has to announce a new season before it
    // counts the games.
    const ProgramRun schedule = run({"--import-schedule", test::season1997Path()});
    EXPECT_EQ(schedule.exitCode, 0) << schedule.err.toStdString();
    EXPECT_EQ(schedule.out, QStringLiteral("Created a new season in %1. Imported the schedule of weeks 1 to 17: 240 "
                                           "games.\n")
                                .arg(m_data.path()));
    EXPECT_EQ(schedule.err, QString());

    ASSERT_TRUE(test::writeFile(scratch("results.csv"), test::results1997()));
    const ProgramRun results = run({"--import-results", scratch("results.csv"), "--blank-as-zero"});
    EXPECT_EQ(results.exitCode, 0) << results.err.toStdString();
    EXPECT_EQ(results.out, QStringLiteral("Posted 240 results, week 1, game 1 to week 17, game 15; the next game to "
                                          "enter is week 19, game 1.\n"));

    const ProgramRun exported = run({"--export-csv", scratch("export")});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.startsWith(QStringLiteral("Exported the season to ")));
    // The end of the line is left open, but exactly one newline shows that the export reported in
    // a single line.
    EXPECT_EQ(exported.out.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(QFile::exists(QDir(scratch("export")).filePath(QStringLiteral("history.csv"))));

    // Taken before the backup, so the comparison at the end of the test covers the way out and the
    // way back.
    const QByteArray season = dataFiles();
    const ProgramRun backup = run({"--backup", scratch("backups")});
    EXPECT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    const QStringList made = QDir(scratch("backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The program picks the name of the backup folder, so the test finds it by listing. This must
    // stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(made.size(), 1);
    const QString folder = QDir(scratch("backups")).filePath(made.front());
    EXPECT_EQ(backup.out, QStringLiteral("Backed up the season to %1.\n").arg(folder));

    // Comes between backup and restore so that the restore acts on a season imported over since.
    // It needs --yes because weeks 1 to 17 already hold games.
    ASSERT_EQ(run({"--import-schedule", test::season1997Path(), "--yes"}).exitCode, 0);
    const ProgramRun restore = run({"--restore", folder, "--yes"});
    EXPECT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    EXPECT_TRUE(restore.out.startsWith(QStringLiteral("Restored the season from %1;").arg(folder)));
    EXPECT_EQ(dataFiles(), season);
}

TEST_F(CommandLineTest, AScheduleImportWithYesMovesNoPostedGame)
{
    ASSERT_EQ(run({"--import-schedule", test::season1997Path()}).exitCode, 0);
    const QList<QByteArray> lines = test::results1997().split('\n');
    // Only the first lines of the results are posted, which leaves a season with week 1, game 1
    // posted and most games still open.
    ASSERT_TRUE(test::writeFile(scratch("results.csv"), lines.mid(0, 4).join('\n')));
    ASSERT_EQ(run({"--import-results", scratch("results.csv")}).exitCode, 0);
    // Jaguars at Ravens is posted as game 1 of week 1. This file lists Vikings at Bills first, so
    // Jaguars at Ravens would become game 2, and the refusal names just that move.
    ASSERT_TRUE(test::writeFile(scratch("week1.csv"), "week,away,home\n1,Vikings,Bills\n1,Jaguars,Ravens\n"
                                                      "1,Redskins,Panthers\n"));
    const QByteArray before = dataFiles();

    // The option --yes answers the question about weeks that already hold games, but it does not
    // override the refusal to move a posted game.
    const ProgramRun refused = run({"--import-schedule", scratch("week1.csv"), "--yes"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, QString());
    EXPECT_TRUE(refused.err.startsWith(
        QStringLiteral("Week 1, game 1 (Jacksonville Jaguars at Baltimore Ravens) has been posted, and the file moves "
                       "it to game 2.")))
        << refused.err.toStdString();
    EXPECT_EQ(dataFiles(), before);
}

// The real file of nine seasons: refused in one line, the new season it would have made taken
// away again; with --season, that season's games alone.
TEST_F(CommandLineTest, AFileOfSeveralSeasonsIsImportedOneSeasonAtATime)
{
    const QString nine =
        QDir(QStringLiteral(TV_EXCHANGE_DATA)).filePath(QStringLiteral("forecast-train-2002-2010.csv"));
    // Only a path so far: nothing creates the folder before the program does, so the check after
    // the refusal can ask that it does not exist at all.
    const QString folder = scratch("current");

    const ProgramRun refused = run({"--data-dir", folder, "--league", "current", "--import-schedule", nine});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, QString());
    EXPECT_EQ(refused.err,
              QStringLiteral("The file holds the games of 9 seasons, 2002 to 2010 (its column \"season\"): "
                             "import one season at a time, picking it with --season YEAR.\n"));
    EXPECT_FALSE(QDir(folder).exists());

    // The same folder is used again, so the words about a new season also show that the refused
    // run left none behind.
    const ProgramRun picked =
        run({"--data-dir", folder, "--league", "current", "--import-schedule", nine, "--season", "2005"});
    EXPECT_EQ(picked.exitCode, 0) << picked.err.toStdString();
    EXPECT_EQ(picked.out, QStringLiteral("Created a new season in %1. Imported the schedule of weeks 1 to 17: 256 "
                                         "games.\n")
                              .arg(folder));
}

// A season in a folder its user may read but not write: another user than the files' owner,
// where the test runs as root and can become one.
TEST_F(CommandLineTest, ASeasonInAnUnwritableFolderOpensReadOnlyForTheDataCommands)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // Only root may switch to another user id, so elsewhere the test is skipped rather than
    // failed.
    if (::geteuid() != 0 || setpriv.isEmpty())
        GTEST_SKIP() << "running as another user needs root and setpriv";
    ASSERT_EQ(run({"--import-schedule", test::season1997Path()}).exitCode, 0);
    // Mode 0755. QTemporaryDir makes its folders for their owner alone, so without this the other
    // user could not even enter them, and the test would meet a different error than a folder that
    // cannot be written.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(m_data.path(), open) && QFile::setPermissions(m_scratch.path(), open));
    const QString out = scratch("out");
    // The export needs a place where the other user can write, so this one folder also gets write
    // permission for others.
    ASSERT_TRUE(QDir().mkdir(out) && QFile::setPermissions(out, open | QFile::WriteOther));
    const QByteArray before = dataFiles();
    const auto asNobody = [&](const QStringList& arguments) {
        // setpriv takes the program as its first argument after its own options and hands the rest
        // on. Clearing the supplementary groups keeps root's group memberships from granting
        // access.
        return run(QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", QStringLiteral(TV_PROGRAM)} +
                       arguments,
                   setpriv);
    };

    // Exporting only reads the season, so it succeeds where the import below is refused even with
    // --yes.
    const ProgramRun exported = asNobody({"--data-dir", m_data.path(), "--export-csv", QDir(out).filePath("csv")});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const ProgramRun refused =
        asNobody({"--data-dir", m_data.path(), "--import-schedule", test::season1997Path(), "--yes"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.startsWith(
        QStringLiteral("The data files in %1 are open read-only: the folder cannot be written").arg(m_data.path())))
        << refused.err.toStdString();
    EXPECT_EQ(dataFiles(), before);
}

// One command line that must be refused. The exit code comes last so that rows expecting 2 can
// leave it out.
struct Refusal {
    const char* name;
    QStringList arguments; // %1 stands for the scratch folder, %2 the 1997 file, %3 a backup
    const char* firstError;
    int exitCode = 2; // a refusal; a command line given wrongly ends with 1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineRefusalTest : public CommandLineTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CommandLineRefusalTest, PrintsEveryProblemExitsTwoAndWritesNothing)
{
    ASSERT_EQ(run({"--import-schedule", test::season1997Path()}).exitCode, 0);
    ASSERT_TRUE(test::writeFile(scratch("bad.csv"), "week,away,home\n1,Jetz,Ravens\n30,Jets,Bills\n"));
    // Made for every row, though only those using %3 need it, so that the final listing of the
    // scratch folder is the same for all.
    ASSERT_EQ(run({"--backup", scratch("bk")}).exitCode, 0);
    const QString backup =
        QDir(scratch("bk")).filePath(QDir(scratch("bk")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).front());
    const QByteArray before = dataFiles();

    // Plain replacement instead of QString::arg, which fills the lowest marker present: for a text
    // holding only "%2" it would insert the scratch folder in place of the 1997 file.
    const auto fill = [&](QString text) {
        return text.replace(QStringLiteral("%1"), m_scratch.path())
            .replace(QStringLiteral("%2"), test::season1997Path())
            .replace(QStringLiteral("%3"), backup);
    };
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments << fill(argument);
    const ProgramRun refused = run(arguments);
    EXPECT_EQ(refused.exitCode, GetParam().exitCode);
    EXPECT_EQ(refused.out, QString());
    // Only the beginning is compared, but the expected text may run over several lines, as in
    // BadSchedule, where it fixes the order of two problems.
    EXPECT_TRUE(refused.err.startsWith(fill(QString::fromUtf8(GetParam().firstError)))) << refused.err.toStdString();
    EXPECT_EQ(dataFiles(), before);
    // Nothing was made in the scratch folder beyond what the set-up put there.
    EXPECT_EQ(QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"bad.csv", "bk"}));
}

// Rows whose error begins with the program's name are command lines given wrongly and expect 1;
// the others are understood but refused and expect 2. Each name becomes part of a test name, so it
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, CommandLineRefusalTest,
    ::testing::Values(Refusal{"BadSchedule",
                              {"--import-schedule", "%1/bad.csv"},
                              "line 2, column 2: no team of the league is called \"Jetz\".\nline 3, column 1: the "
                              "week \"30\" is not a week"},
                      // The season it would have made there is taken away again.
                      Refusal{"BadScheduleIntoAnEmptyFolder",
                              {"--data-dir", "%1/new", "--import-schedule", "%1/bad.csv"},
                              "line 2, column 2: no team of the league is called \"Jetz\"."},
                      Refusal{"WeeksHoldingGamesWithoutYes",
                              {"--import-schedule", "%2"},
                              "Import the schedule of weeks 1 to 17: 240 games? Weeks 1 to 17 already hold games."},
                      Refusal{"RestoreWithoutYes", {"--restore", "%3"}, "Replace the season in "},
                      Refusal{"RestoreOfNoFolder", {"--restore", "%1/none", "--yes"}, "There is no folder"},
                      Refusal{"MissingFile", {"--import-results", "%1/missing.csv"}, "%1/missing.csv does not exist."},
                      Refusal{"FolderHoldingNoSeason",
                              {"--data-dir", "%1", "--export-csv", "%1/export"},
                              "The folder %1 holds no season: there is no tv.db or Teamhist.db in it. Nothing has "
                              "been made there"},
                      Refusal{"FolderThatIsNotThere",
                              {"--data-dir", "%1/none", "--backup", "%1"},
                              "The folder %1/none holds no season"},
                      Refusal{"EmptyDataDir",
                              {"--data-dir", "", "--backup", "%1"},
                              "tallyvane: --data-dir needs a folder; it was given an empty one.",
                              1},
                      Refusal{"OptionGivenAsAFolder",
                              {"--export-csv", "--yes"},
                              "tallyvane: --export-csv needs a folder, but was given the option --yes",
                              1},
                      Refusal{"TwoActions", {"--backup", "%1", "--export-csv", "%1"}, "tallyvane: give one of", 1},
                      Refusal{"YesWithoutACommand", {"--yes"}, "tallyvane: --blank-as-zero and --yes go with", 1},
                      Refusal{"SeasonWithoutAnImport",
                              {"--season", "2005", "--backup", "%1"},
                              "tallyvane: --season goes with --import-schedule or --import-results.",
                              1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
